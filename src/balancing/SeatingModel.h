#pragma once
// What the search needs to know of a study, worked out once: which table feeds
// which sum with which weight, the order in which ranks are placed, and the
// order on results that decides which seating the search keeps.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "balancing/BalancingStudy.h"

namespace ked {

// The least sum of squares whose deviation (as ScoreStudy rounds it) is not
// below `deviation`, for N sums adding up to `total`.
int64_t SquaresThreshold(Decimal4 deviation, int64_t total, int tableCount);

struct SeatingModel {
  struct Feed {
    int8_t sum;     // k: table t adds weight * E[t] to M[k]
    int8_t weight;  // sessions in which position t - k + 1 is not played
  };

  explicit SeatingModel(const BalancingStudy& study);

  int n = 0;
  std::array<int, kMaxBalancingTables + 1> weights{};  // by position
  std::array<std::vector<Feed>, kMaxBalancingTables + 1> feeds;  // by table
  int64_t totalSum = 0;  // of the M row, the same for every seating
  // Ranks in the order the walk places them after rank 1: N, 2, N - 1, 3, ...
  // The extreme ranks weigh most on the spread of the sums, and the ranks still
  // to place always form one run lo..hi.
  std::array<int, kMaxBalancingTables> rankOrder{};
  // Every seating scores alike (no position, or positions whose weights have a
  // flat autocorrelation): nothing can beat the starting seating.
  bool allAlike = false;
  // sum(M^2) = sum over tables t, u of A(u - t) E[t] E[u]: the weights' round
  // autocorrelation, by distance.
  std::array<int64_t, kMaxBalancingTables> autocorrelation{};
  // When the autocorrelation is 0 between tables of different classes (their
  // numbers modulo classCount) and classFactor between any two tables of one
  // class,
  //   sum(M^2) = (A(0) - classFactor) sum(E^2) + classFactor sum over classes
  //              of (the sum of its ranks)^2,
  // whatever the order of the ranks within each class: countless seatings
  // then score alike, which only a bound on the class sums tells apart.
  // 0: not so.
  int classCount = 0;
  int64_t classFactor = 0;

  // By tables t, u: sum over the sums k of the weight of t in k times that of
  // u in k. Seating rank r at t adds r times this to what u's sums hold.
  using Row = std::array<int32_t, kMaxBalancingTables + 1>;  // by table or by sum
  std::array<Row, kMaxBalancingTables + 1> overlap{};
  // By rank r, by table t: r times overlap[t], so that seating r at t is a sum
  // of rows, not a product per table.
  std::array<std::array<Row, kMaxBalancingTables + 1>, kMaxBalancingTables + 1> rankOverlap{};
  // The feeds again, as rows over the sums: by table t, the weight of t in
  // each sum; by rank r and table t, r times that; by table, a 1 for each sum
  // and the weight it is fed with.
  using SlotRow = std::array<std::array<int8_t, 4>, kMaxBalancingTables + 1>;
  std::array<Row, kMaxBalancingTables + 1> feedRow{};
  std::array<std::array<Row, kMaxBalancingTables + 1>, kMaxBalancingTables + 1> rankFeedRow{};
  std::array<SlotRow, kMaxBalancingTables + 1> slotRow{};

  // sum(M^2) of a whole seating.
  int64_t SumOfSquares(const Seating& seating) const;

  // The weights' autocorrelation Q between a set of free tables (bits 2..N),
  // across the vectors z that add up to 0 over them: its eigenpairs, and for
  // each eigenvector q the most q'z reaches when z spreads the free ranks over
  // those tables. Worked out once per set, by any thread.
  struct FreeSetSpectrum {
    int pairs = 0;  // the free tables less one
    // The least of z'Qz / z'z, a little less so that rounding never raises
    // it; at least 0.
    double leastFactor = 0;
    std::array<double, kMaxBalancingTables> values{};  // increasing
    // Each at least the most |q'z| over every way of giving the values
    // -(f - 1), -(f - 3), ..., f - 1 to the f free tables.
    std::array<double, kMaxBalancingTables> caps{};
    std::vector<double> vectors;  // row i: the unit eigenvector of values[i], by free table
  };
  const FreeSetSpectrum& Spectrum(uint32_t freeTables) const;
  double LeastSpreadFactor(uint32_t freeTables) const { return Spectrum(freeTables).leastFactor; }

  SeatingModel(const SeatingModel&) = delete;
  SeatingModel& operator=(const SeatingModel&) = delete;
  ~SeatingModel();

 private:
  // By freeTables >> 2; null: not yet.
  std::unique_ptr<std::atomic<FreeSetSpectrum*>[]> spectra_;
};

// A seating with its score, ordered as the search keeps results: the lower
// deviation first, then the earlier seating in the walk (lexicographic order
// of tables 2..N). The starting seating comes before every seating of equal
// deviation: a tested seating must be strictly better to replace it.
struct RankedSeating {
  Decimal4 deviation;
  int64_t squares = 0;
  Seating seating{};
  bool isStart = false;
};
// Whether a comes strictly before b.
bool ComesBefore(const RankedSeating& a, const RankedSeating& b, int tableCount);

}  // namespace ked
