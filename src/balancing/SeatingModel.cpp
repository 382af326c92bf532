#include "balancing/SeatingModel.h"

#include <algorithm>

#include "balancing/BalancingSearch.h"

namespace ked {

int64_t SquaresThreshold(Decimal4 deviation, int64_t total, int tableCount) {
  // The deviation never falls as the sum of squares grows (the sum fixed), so
  // the first sum of squares that reaches it is found by halving.
  int64_t low = 0, high = total * total + 1;
  if (DeviationOfSums(total, high, tableCount) < deviation) return high + 1;
  while (low < high) {
    const int64_t middle = low + (high - low) / 2;
    if (DeviationOfSums(total, middle, tableCount) < deviation)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

SeatingModel::SeatingModel(const BalancingStudy& study) : n(study.tableCount) {
  weights = PositionWeights(study);
  int64_t weightSum = 0;
  for (int j = 1; j <= n; ++j) {
    if (weights[j] == 0) continue;
    weightSum += weights[j];
    for (int k = 1; k <= n; ++k) {
      int table = j + k - 1;
      if (table > n) table -= n;
      feeds[table].push_back({static_cast<int8_t>(k), static_cast<int8_t>(weights[j])});
    }
  }
  totalSum = weightSum * n * (n + 1) / 2;
  for (int i = 1, low = 2, high = n; i < n; ++i) rankOrder[i] = i % 2 == 1 ? high-- : low++;
  for (int d = 0; d < n; ++d)
    for (int j = 1; j <= n; ++j) autocorrelation[d] += weights[j] * weights[(j - 1 + d) % n + 1];
  // sum(M^2) = A(0) sum(E^2) + sum over d != 0 of A(d) sum over t of E[t] E[t + d],
  // and the inner sums over every d != 0 add up to the same total for every
  // seating: with A flat off 0, every seating has the same sum of squares.
  allAlike = std::all_of(autocorrelation.begin() + 1, autocorrelation.begin() + n,
                         [&](int64_t a) { return a == autocorrelation[1]; });
}

int64_t SeatingModel::SumOfSquares(const Seating& seating) const {
  std::array<int64_t, kMaxBalancingTables + 1> m{};
  for (int t = 1; t <= n; ++t)
    for (const Feed& f : feeds[t]) m[f.sum] += int64_t{f.weight} * seating[t];
  int64_t squares = 0;
  for (int k = 1; k <= n; ++k) squares += m[k] * m[k];
  return squares;
}

bool ComesBefore(const RankedSeating& a, const RankedSeating& b, int tableCount) {
  if (a.deviation != b.deviation) return a.deviation < b.deviation;
  if (a.isStart || b.isStart) return a.isStart && !b.isStart;
  for (int t = 2; t <= tableCount; ++t)
    if (a.seating[t] != b.seating[t]) return a.seating[t] < b.seating[t];
  return false;
}

}  // namespace ked
