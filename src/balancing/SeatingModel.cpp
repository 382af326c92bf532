#include "balancing/SeatingModel.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "balancing/BalancingSearch.h"
#include "balancing/SymmetricEigen.h"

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
  for (int t = 1; t <= n; ++t)
    for (int u = 1; u <= n; ++u)
      for (const Feed& f : feeds[t])
        for (const Feed& g : feeds[u])
          if (f.sum == g.sum) overlap[t][u] += f.weight * g.weight;
  for (int t = 1; t <= n; ++t)
    for (const Feed& f : feeds[t]) {
      feedRow[t][f.sum] += f.weight;
      ++slotRow[t][f.sum][f.weight];
    }
  for (int r = 1; r <= n; ++r)
    for (int t = 1; t <= n; ++t)
      for (int u = 1; u <= n; ++u) {
        rankOverlap[r][t][u] = r * overlap[t][u];
        rankFeedRow[r][t][u] = r * feedRow[t][u];
      }
  for (int i = 1, low = 2, high = n; i < n; ++i) rankOrder[i] = i % 2 == 1 ? high-- : low++;
  for (int d = 0; d < n; ++d)
    for (int j = 1; j <= n; ++j) autocorrelation[d] += weights[j] * weights[(j - 1 + d) % n + 1];
  // sum(M^2) = A(0) sum(E^2) + sum over d != 0 of A(d) sum over t of E[t] E[t + d],
  // and the inner sums over every d != 0 add up to the same total for every
  // seating: with A flat off 0, every seating has the same sum of squares.
  allAlike = std::all_of(autocorrelation.begin() + 1, autocorrelation.begin() + n,
                         [&](int64_t a) { return a == autocorrelation[1]; });
  for (int g = 2; g < n && !allAlike && classCount == 0; ++g) {
    if (n % g != 0) continue;
    bool classes = autocorrelation[g] != 0;
    for (int d = 1; d < n && classes; ++d)
      classes = autocorrelation[d] == (d % g == 0 ? autocorrelation[g] : 0);
    if (classes) {
      classCount = g;
      classFactor = autocorrelation[g];
    }
  }
  const size_t sets = size_t{1} << (n - 1);
  spectra_ = std::make_unique<std::atomic<FreeSetSpectrum*>[]>(sets);
  for (size_t i = 0; i < sets; ++i) spectra_[i].store(nullptr, std::memory_order_relaxed);
}

SeatingModel::~SeatingModel() {
  if (!spectra_) return;
  for (size_t i = 0, sets = size_t{1} << (n - 1); i < sets; ++i) delete spectra_[i].load();
}

const SeatingModel::FreeSetSpectrum& SeatingModel::Spectrum(uint32_t freeTables) const {
  std::atomic<FreeSetSpectrum*>& cached = spectra_[freeTables >> 2];
  if (const FreeSetSpectrum* known = cached.load(std::memory_order_acquire)) return *known;
  std::array<int, kMaxBalancingTables> tables{};
  int f = 0;
  for (uint32_t free = freeTables; free != 0; free &= free - 1) tables[f++] = std::countr_zero(free);
  auto spectrum = std::make_unique<FreeSetSpectrum>();
  if (f >= 2) {
    // Q projected off the constant direction, which is lifted above all the
    // rest (|A(d)| <= A(0)): the eigenpairs left, all but the last, are those
    // across the sum-zero vectors.
    std::vector<double> a(static_cast<size_t>(f * f)), rowSums(f, 0);
    double total = 0, lift = 1;
    for (int u = 0; u < f; ++u)
      for (int v = 0; v < f; ++v) {
        const int d = ((tables[v] - tables[u]) % n + n) % n;
        a[u * f + v] = static_cast<double>(autocorrelation[d]);
        rowSums[u] += a[u * f + v];
      }
    for (int u = 0; u < f; ++u) {
      total += rowSums[u];
      lift += std::abs(a[u * f + u]) * f;
    }
    std::vector<double> p(a.size());
    for (int u = 0; u < f; ++u)
      for (int v = 0; v < f; ++v)
        p[u * f + v] = a[u * f + v] - (rowSums[u] + rowSums[v]) / f + total / (double{1.0} * f * f) +
                       lift / f;
    EigenPairs eigen = SymmetricEigen(std::move(p), f);
    spectrum->pairs = f - 1;
    spectrum->leastFactor = std::max(0.0, eigen.values[0] - 1e-9 * lift);
    eigen.vectors.resize(static_cast<size_t>((f - 1) * f));
    std::vector<double> sorted(f);
    for (int i = 0; i < f - 1; ++i) {
      spectrum->values[i] = eigen.values[i];
      // Rearrangement: q'z is largest with both in increasing order.
      std::copy_n(eigen.vectors.begin() + i * f, f, sorted.begin());
      std::sort(sorted.begin(), sorted.end());
      double most = 0;
      for (int u = 0; u < f; ++u) most += sorted[u] * (2 * u - (f - 1));
      spectrum->caps[i] = most * (1 + 1e-9) + 1e-9;
    }
    spectrum->vectors = std::move(eigen.vectors);
  }
  FreeSetSpectrum* expected = nullptr;
  if (cached.compare_exchange_strong(expected, spectrum.get(), std::memory_order_acq_rel))
    return *spectrum.release();
  return *expected;  // another thread was first: the same numbers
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
