#pragma once
// One thread's share of the search: the walk over a subtree of seatings, with
// the bounds that let it skip what cannot come before the best result known.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

#include "balancing/SeatingModel.h"

namespace ked {

// The best result any walker has found, starting from the starting seating.
// Walkers read its version on every step and copy it only when it moved.
class SharedBest {
 public:
  // A best and the version it was kept at, read together: a version read apart
  // from its seating may belong to a later one, which would then be seen twice.
  struct Snapshot {
    RankedSeating best;
    uint64_t version = 0;
  };

  SharedBest(int tableCount, const RankedSeating& start) : n_(tableCount), best_(start) {}
  // Keeps `candidate` if it comes before the best; true then.
  bool Offer(const RankedSeating& candidate);
  Snapshot Get() const;
  // Cheap test of whether the best moved since a snapshot.
  uint64_t Version() const { return version_.load(std::memory_order_acquire); }

 private:
  const int n_;
  mutable std::mutex mutex_;
  RankedSeating best_;
  std::atomic<uint64_t> version_{0};
};

// A subtree of the walk: rank 1 at table 1, then the ranks rankOrder[1..]
// at these tables, in turn.
using SeatingPrefix = std::vector<int8_t>;

// Every prefix of `length` placements, each subtree once: together they cover
// every seating exactly once.
std::vector<SeatingPrefix> SeatingPrefixes(int tableCount, int length);

class SeatingWalker {
 public:
  struct Shared {
    const SeatingModel& model;
    SharedBest& best;
    std::atomic<uint64_t>& tests;     // seatings tested or skipped, by every walker
    const std::atomic<bool>& stop;    // set: walks return at once
    const std::atomic<bool>* interrupted = nullptr;  // the same, set by a signal handler
  };
  explicit SeatingWalker(Shared shared);
  ~SeatingWalker();

  // Tests or skips every seating of the subtree; false if stopped first.
  bool Walk(const SeatingPrefix& prefix);
  // The least sum of squares the bounds grant the seatings of the subtree.
  int64_t LowerBound(const SeatingPrefix& prefix);

 private:
  void Enter(const SeatingPrefix& prefix);
  void Place(int table, int rank);
  void Unplace(int table, int rank);
  void Move(int table, int rank, int sign);
  void Descend(int depth);
  void Leaf();
  bool Skippable(int depth);
  int ImageSource(int image, int t) const;
  int ImageTarget(int image, int table) const;
  Seating FirstImage() const;
  bool Canonical(int depth) const;
  bool NoImageBeforeBest(int depth) const;
  int64_t SpreadBound(int lo, int hi) const;
  int64_t ClassBound(int lo, int hi) const;
  // 4 sum(M^2) = squares + 2 g'z + z'Qz over the free tables (see Expansion).
  struct Expanded {
    int64_t squares = 0;
    std::array<int64_t, kMaxBalancingTables + 1> g{};  // by free table, in increasing order
  };
  Expanded Expansion(int lo, int hi) const;
  int64_t CoupledBound(const Expanded& expanded, int freeCount) const;
  // `enough`: a bound this high skips the subtree, no need to go higher.
  int64_t SpectralBound(const Expanded& expanded, int freeCount, int64_t enough) const;
  void Count(uint64_t seatings);
  void Flush();
  void Refresh();

  Shared shared_;
  const SeatingModel& model_;
  const int n_;
  std::array<int32_t, kMaxBalancingTables + 1> seating_{};  // 0: table free
  std::array<int32_t, kMaxBalancingTables + 1> partial_{};  // by sum: what the seated ranks give
  std::array<int32_t, kMaxBalancingTables + 1> openWeight_{};  // by sum: weight of its free tables
  std::array<std::array<int8_t, 4>, kMaxBalancingTables + 1> openSlots_{};  // by sum, by weight
  // Kept along with partial_ and openWeight_ so that a bound costs no pass
  // over the feeds: by table, its weights times the seated part of its sums
  // and times their open weight; over the sums, partial^2, partial times open
  // weight, open weight^2.
  std::array<int32_t, kMaxBalancingTables + 1> seatedFeed_{}, openFeed_{};
  int64_t seatedSquares_ = 0, seatedOpen_ = 0, openSquares_ = 0;
  uint32_t freeTables_ = 0;
  int rootDepth_ = 0;  // of the subtree being walked
  std::array<int32_t, kMaxBalancingTables + 1> rankTable_{};  // by rank; 0: not placed
  RankedSeating best_;
  uint64_t bestVersion_ = ~uint64_t{0};
  int64_t strictThreshold_ = 0;  // below: a lower deviation than the best
  int64_t looseThreshold_ = 0;   // below: a deviation no higher than the best
  uint64_t pending_ = 0;
  uint32_t countsSinceFlush_ = 0;
  bool stopped_ = false;
};

}  // namespace ked
