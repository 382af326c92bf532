#include "balancing/SeatingDescent.h"

#include <algorithm>
#include <random>

namespace ked {

namespace {

// Exchanges pairs of tables (2..N) while some exchange lowers the sum of
// squares; returns the sum of squares reached.
int64_t Descend(const SeatingModel& model, Seating& seating) {
  const int n = model.n;
  std::array<int64_t, kMaxBalancingTables + 1> m{}, delta{};
  for (int t = 1; t <= n; ++t)
    for (const SeatingModel::Feed& f : model.feeds[t]) m[f.sum] += int64_t{f.weight} * seating[t];
  int64_t squares = 0;
  for (int k = 1; k <= n; ++k) squares += m[k] * m[k];
  for (bool improved = true; improved;) {
    improved = false;
    for (int t = 2; t <= n; ++t)
      for (int u = t + 1; u <= n; ++u) {
        const int64_t d = seating[u] - seating[t];
        for (const SeatingModel::Feed& f : model.feeds[t]) delta[f.sum] += f.weight * d;
        for (const SeatingModel::Feed& f : model.feeds[u]) delta[f.sum] -= f.weight * d;
        int64_t change = 0;
        for (int k = 1; k <= n; ++k) change += delta[k] * (2 * m[k] + delta[k]);
        if (change < 0) {
          for (int k = 1; k <= n; ++k) m[k] += delta[k];
          squares += change;
          std::swap(seating[t], seating[u]);
          improved = true;
        }
        std::fill(delta.begin(), delta.end(), 0);
      }
  }
  return squares;
}

}  // namespace

Seating DescentSeating(const SeatingModel& model, int starts) {
  const int n = model.n;
  std::mt19937 random(20261212);
  Seating best = SerpentineOrder(n);
  int64_t bestSquares = Descend(model, best);
  for (int i = 0; i < starts; ++i) {
    Seating seating{};
    for (int t = 1; t <= n; ++t) seating[t] = t;
    std::shuffle(seating.begin() + 2, seating.begin() + n + 1, random);
    const int64_t squares = Descend(model, seating);
    if (squares < bestSquares) {
      best = seating;
      bestSquares = squares;
    }
  }
  return best;
}

}  // namespace ked
