#include "balancing/SeatingWalk.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "balancing/BalancingSearch.h"

namespace ked {

// Why the result does not depend on how the walk is split or timed.
//
// Results are ordered by ComesBefore: lower deviation first, then the earlier
// seating in lexicographic order, the starting seating before any tested
// seating of its deviation. The plain search (every seating in lexicographic
// order, the first strictly better one kept) ends with the least element s* of
// {start} and all seatings in that order: s* is strictly better than every
// seating before it and not beaten by any after it. If s* is a seating, it is
// also the earliest of its images (below), which all score alike.
//
// Each group of images has members that are canonical (Canonical); let s0 be
// one. A walker skips a subtree holding s0 only if (a) its bound says every
// deviation there is above the best known — impossible, the best known is a
// real result that s* does not come after; or (b) every deviation there is at
// least the best's and no image of any of its seatings comes before the best
// seating — impossible too: when the best has s*'s deviation, it is a seating
// no earlier than s*, and s* is an image of s0 (if it is the best itself, it is
// already found). So s0 is reached, its leaf offers its earliest image, s*, and
// the shared best, which keeps the least of all offers, ends with s*. Nothing
// here depends on the number of threads, on which thread takes which subtree,
// or on when a walker sees another's result: the end is s* every time.

bool SharedBest::Offer(const RankedSeating& candidate) {
  std::lock_guard lock(mutex_);
  if (!ComesBefore(candidate, best_, n_)) return false;
  best_ = candidate;
  version_.fetch_add(1, std::memory_order_release);
  return true;
}

SharedBest::Snapshot SharedBest::Get() const {
  std::lock_guard lock(mutex_);
  return {best_, version_.load(std::memory_order_relaxed)};
}

std::vector<SeatingPrefix> SeatingPrefixes(int tableCount, int length) {
  std::vector<SeatingPrefix> prefixes;
  SeatingPrefix prefix;
  auto extend = [&](auto&& self, uint32_t used) -> void {
    if (static_cast<int>(prefix.size()) == length) {
      prefixes.push_back(prefix);
      return;
    }
    for (int t = 2; t <= tableCount; ++t) {
      if (used & (1u << t)) continue;
      prefix.push_back(static_cast<int8_t>(t));
      self(self, used | (1u << t));
      prefix.pop_back();
    }
  };
  extend(extend, 0);
  return prefixes;
}

namespace {

constexpr uint64_t Factorial(int f) {
  uint64_t v = 1;
  for (int i = 2; i <= f; ++i) v *= static_cast<uint64_t>(i);
  return v;
}

// Below this many free tables the bounds cost more than the walk they save.
constexpr int kBoundFreeTables = 3;
// Below this many the spectral bound is not worth its cost.
constexpr int kSpectralFreeTables = 5;

// The least sum of squares of `count` integers y[i] within [low[i], high[i]]
// that add up to `total`: raise every y to a common level, clamped to its
// limits, as far as the total allows, then the remainder one unit at a time at
// that level. (Convexity: moving a unit from a larger y to a smaller one never
// raises the sum of squares, so the evenest vector within the limits is least.)
int64_t Fill(const int32_t* low, const int32_t* high, int count, int64_t total) {
  int64_t lowSum = 0, highSum = 0;
  int32_t level = INT32_MAX, top = INT32_MIN;
  for (int i = 0; i < count; ++i) {
    lowSum += low[i];
    highSum += high[i];
    level = std::min(level, low[i]);
    top = std::max(top, high[i]);
  }
  if (total < lowSum || total > highSum) return INT64_MAX;  // no seating reaches it
  auto filled = [&](int32_t l) {
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) sum += std::clamp(l, low[i], high[i]);
    return sum;
  };
  while (level < top) {
    const int32_t middle = level + (top - level + 1) / 2;
    if (filled(middle) <= total)
      level = middle;
    else
      top = middle - 1;
  }
  int64_t squares = 0, used = 0;
  for (int i = 0; i < count; ++i) {
    const int64_t y = std::clamp(level, low[i], high[i]);
    squares += y * y;
    used += y;
  }
  return squares + (total - used) * (2 * int64_t{level} + 1);
}

// Sum of the integers a..b-1.
constexpr int32_t Run(int32_t a, int32_t b) { return (b * (b - 1) - a * (a - 1)) / 2; }

}  // namespace

SeatingWalker::SeatingWalker(Shared shared)
    : shared_(shared), model_(shared.model), n_(shared.model.n) {}

SeatingWalker::~SeatingWalker() { Flush(); }

void SeatingWalker::Enter(const SeatingPrefix& prefix) {
  seating_.fill(0);
  rankTable_.fill(0);
  partial_.fill(0);
  openWeight_.fill(0);
  for (auto& slots : openSlots_) slots.fill(0);
  freeTables_ = ((2u << n_) - 1) & ~1u;
  for (int t = 1; t <= n_; ++t)
    for (const SeatingModel::Feed& f : model_.feeds[t]) {
      openWeight_[f.sum] += f.weight;
      ++openSlots_[f.sum][f.weight];
    }
  seatedFeed_.fill(0);
  openFeed_.fill(0);
  seatedSquares_ = seatedOpen_ = openSquares_ = 0;
  for (int k = 1; k <= n_; ++k) openSquares_ += int64_t{openWeight_[k]} * openWeight_[k];
  for (int t = 1; t <= n_; ++t)
    for (const SeatingModel::Feed& f : model_.feeds[t]) openFeed_[t] += f.weight * openWeight_[f.sum];
  Place(1, 1);
  Refresh();
  for (size_t d = 1; d <= prefix.size(); ++d) Place(prefix[d - 1], model_.rankOrder[d]);
}

int64_t SeatingWalker::LowerBound(const SeatingPrefix& prefix) {
  Enter(prefix);
  const int depth = static_cast<int>(prefix.size());
  const int lo = 2 + depth / 2, hi = n_ - (depth + 1) / 2;
  const int freeCount = n_ - 1 - depth;
  const Expanded expanded = Expansion(lo, hi);
  int64_t bound = std::max(CoupledBound(expanded, freeCount), SpreadBound(lo, hi));
  if (freeCount >= 2) bound = std::max(bound, SpectralBound(expanded, freeCount, INT64_MAX / 8));
  if (model_.classCount > 0) bound = std::max(bound, ClassBound(lo, hi));
  return bound;
}

bool SeatingWalker::Walk(const SeatingPrefix& prefix) {
  Enter(prefix);
  const int depth = static_cast<int>(prefix.size());
  rootDepth_ = depth;
  const int freeCount = n_ - 1 - depth;
  if (freeCount == 0)
    Leaf();
  else if (Skippable(depth))
    Count(Factorial(freeCount));
  else
    Descend(depth);
  Flush();
  return !stopped_;
}

void SeatingWalker::Place(int table, int rank) {
  seating_[table] = rank;
  freeTables_ &= ~(1u << table);
  rankTable_[rank] = table;
  Move(table, rank, 1);
}

void SeatingWalker::Unplace(int table, int rank) {
  seating_[table] = 0;
  rankTable_[rank] = 0;
  freeTables_ |= 1u << table;
  Move(table, rank, -1);
}

// Seats (sign 1) or frees (sign -1) `rank` at `table` in the sums. With
// a = sign w rank and b = -sign w for each sum k the table feeds with weight w:
//   sum of (p + a)^2 - p^2             = 2 sign rank seatedFeed + rank^2 overlap(t, t),
//   sum of (p + a)(o + b) - p o        = sign rank openFeed - sign seatedFeed - rank overlap(t, t),
//   sum of (o + b)^2 - o^2             = -2 sign openFeed + overlap(t, t).
void SeatingWalker::Move(int table, int rank, int sign) {
  const int64_t own = model_.overlap[table][table], seated = seatedFeed_[table], open = openFeed_[table];
  seatedSquares_ += 2 * sign * rank * seated + int64_t{rank} * rank * own;
  seatedOpen_ += sign * rank * open - sign * seated - rank * own;
  openSquares_ += -2 * sign * open + own;
  // Whole rows, added or taken off: no product, no branch, no scattered store.
  const auto& overlap = model_.overlap[table];
  const auto& seatedOverlap = model_.rankOverlap[rank][table];
  const auto& feed = model_.feedRow[table];
  const auto& seatedFeed = model_.rankFeedRow[rank][table];
  const auto& slots = model_.slotRow[table];
  if (sign > 0) {
    for (int u = 0; u <= kMaxBalancingTables; ++u) {
      seatedFeed_[u] += seatedOverlap[u];
      openFeed_[u] -= overlap[u];
      partial_[u] += seatedFeed[u];
      openWeight_[u] -= feed[u];
    }
    for (int k = 0; k <= kMaxBalancingTables; ++k)
      for (int w = 0; w < 4; ++w) openSlots_[k][w] -= slots[k][w];
  } else {
    for (int u = 0; u <= kMaxBalancingTables; ++u) {
      seatedFeed_[u] -= seatedOverlap[u];
      openFeed_[u] += overlap[u];
      partial_[u] -= seatedFeed[u];
      openWeight_[u] += feed[u];
    }
    for (int k = 0; k <= kMaxBalancingTables; ++k)
      for (int w = 0; w < 4; ++w) openSlots_[k][w] += slots[k][w];
  }
}

// Places rankOrder[depth + 1] at each free table in turn (depth ranks placed
// after rank 1).
void SeatingWalker::Descend(int depth) {
  const int rank = model_.rankOrder[depth + 1];
  const int freeAfter = n_ - 2 - depth;
  for (uint32_t free = freeTables_; free != 0 && !stopped_; free &= free - 1) {
    const int table = std::countr_zero(free);
    Place(table, rank);
    if (freeAfter == 0)
      Leaf();
    else if (Skippable(depth + 1))
      Count(Factorial(freeAfter));
    else
      Descend(depth + 1);
    Unplace(table, rank);
  }
}

void SeatingWalker::Leaf() {
  Count(1);
  const int64_t squares = seatedSquares_;
  if (squares >= looseThreshold_) return;
  RankedSeating candidate;
  candidate.squares = squares;
  candidate.deviation = DeviationOfSums(model_.totalSum, squares, n_);
  candidate.seating = FirstImage();
  if (!ComesBefore(candidate, best_, n_)) return;
  shared_.best.Offer(candidate);
  Refresh();
}

void SeatingWalker::Refresh() {
  if (shared_.best.Version() == bestVersion_) return;
  const SharedBest::Snapshot snapshot = shared_.best.Get();
  bestVersion_ = snapshot.version;
  best_ = snapshot.best;
  strictThreshold_ = SquaresThreshold(best_.deviation, model_.totalSum, n_);
  looseThreshold_ =
      SquaresThreshold(Decimal4::FromRaw(best_.deviation.raw + 1), model_.totalSum, n_);
}

// Whether every seating of the subtree comes after the best result known, or
// is not the canonical one among the seatings that score as it does.
bool SeatingWalker::Skippable(int depth) {
  Refresh();
  const int freeCount = n_ - 1 - depth;
  if (freeCount < kBoundFreeTables) return false;
  // The triple is known from depth 3 on: deeper nodes below a canonical one are.
  if ((depth <= 3 || depth == rootDepth_) && !Canonical(depth)) return true;
  const int lo = 2 + depth / 2, hi = n_ - (depth + 1) / 2;
  int64_t bound = model_.classCount > 0 ? ClassBound(lo, hi) : 0;
  if (bound < looseThreshold_) {
    const Expanded expanded = Expansion(lo, hi);
    bound = std::max(bound, CoupledBound(expanded, freeCount));
    if (bound < looseThreshold_ && freeCount >= kSpectralFreeTables)
      bound = std::max(bound, SpectralBound(expanded, freeCount, looseThreshold_));
  }
  if (bound < looseThreshold_) bound = std::max(bound, SpreadBound(lo, hi));
  if (bound >= looseThreshold_) return true;  // every deviation above the best
  // Every deviation at least the best's: only an earlier seating could win,
  // and the seating offered for a leaf is the earliest of its images.
  return bound >= strictThreshold_ && (best_.isStart || NoImageBeforeBest(depth));
}

// The seatings that score as E does, each with rank 1 at table 1:
//   image g: E_g[t] = phi_g(E[sigma_g(t)]), for g =
//   0 E itself;
//   1 the mirror, table t takes the rank of table 2 - t round the section (the
//     weights' autocorrelation is symmetric, so sum(M^2) stays);
//   2 the complement N + 1 - E, turned so that its rank 1 (the former rank N,
//     at table p) sits at table 1 (each sum becomes (N + 1) times the weight
//     sum less a former sum: the same sum of squares);
//   3 both.
// Seen on the round section, turning, reflecting and complementing form a
// group in which the turns are normal: the seatings with rank 1 at table 1
// that any chain of these gives are exactly these four. So the earliest image
// of any of them is the earliest of the four: what a leaf offers.
int SeatingWalker::ImageSource(int image, int t) const {
  const int p = rankTable_[n_];
  switch (image) {
    case 1: return t == 1 ? 1 : n_ + 2 - t;
    case 2: return (p - 1 + t - 1) % n_ + 1;
    case 3: return ((p - 1 - (t - 1)) % n_ + n_) % n_ + 1;
    default: return t;
  }
}

// The table of the image that takes the rank of table `table` (sigma reversed).
int SeatingWalker::ImageTarget(int image, int table) const {
  if (image == 2) return ((table - 1 - (rankTable_[n_] - 1)) % n_ + n_) % n_ + 1;
  return ImageSource(image, table);  // the others are their own reverse
}

Seating SeatingWalker::FirstImage() const {
  Seating first = seating_;
  for (int image = 1; image <= 3; ++image) {
    Seating other{};
    for (int t = 1; t <= n_; ++t) {
      const int rank = seating_[ImageSource(image, t)];
      other[t] = image >= 2 ? n_ + 1 - rank : rank;
    }
    if (std::lexicographical_compare(other.begin() + 2, other.begin() + n_ + 1, first.begin() + 2,
                                     first.begin() + n_ + 1))
      first = other;
  }
  return first;
}

// Canonical seatings: the tables of ranks N, 2 and N - 1 (the first three
// placed), read as a triple, come no later than those of any image. Every
// group of images keeps its member(s) with the least triple, so skipping the
// others loses no score; the earliest image is offered at the leaf.
bool SeatingWalker::Canonical(int depth) const {
  if (depth < 1 || n_ < 5) return true;
  const int keyRanks[3] = {model_.rankOrder[1], model_.rankOrder[2], model_.rankOrder[3]};
  for (int image = 1; image <= 3; ++image) {
    for (int i = 0; i < 3; ++i) {
      const int own = rankTable_[keyRanks[i]];
      // The image's rank r sits where E holds phi(r), moved by sigma reversed.
      const int source = rankTable_[image >= 2 ? n_ + 1 - keyRanks[i] : keyRanks[i]];
      if (own == 0 || source == 0) break;  // not known yet
      const int theirs = ImageTarget(image, source);
      if (theirs < own) return false;
      if (theirs > own) break;
    }
  }
  return true;
}

// Whether no image of any seating of the subtree comes before the best
// seating. Each image's earliest seating has the ranks known where its source
// table is seated, and the free ranks (through phi) in increasing order
// elsewhere: any way of giving the free ranks to the free tables is possible.
bool SeatingWalker::NoImageBeforeBest(int depth) const {
  const int lo = 2 + depth / 2, hi = n_ - (depth + 1) / 2;
  for (int image = 0; image <= 3; ++image) {
    const bool complement = image >= 2;
    int next = complement ? n_ + 1 - hi : lo;
    for (int t = 2; t <= n_; ++t) {
      const int source = seating_[ImageSource(image, t)];
      const int rank = source ? (complement ? n_ + 1 - source : source) : next++;
      if (rank != best_.seating[t]) {
        if (rank < best_.seating[t]) return false;
        break;
      }
    }
  }
  return true;
}

// Each sum alone: its free tables take free ranks; the least it can get pairs
// its heaviest weights with the smallest ranks, the most with the largest. The
// sums together add up to the fixed total, and Fill gives the least sum of
// squares of such a row.
int64_t SeatingWalker::SpreadBound(int lo, int hi) const {
  std::array<int32_t, kMaxBalancingTables + 1> low{}, high{};
  for (int k = 1; k <= n_; ++k) {
    const auto& slots = openSlots_[k];
    const int32_t c3 = slots[3], c2 = slots[2], c1 = slots[1];
    // sum over the slots, heaviest first, of weight times its place 0, 1, ...
    const int32_t offset = 3 * Run(0, c3) + 2 * Run(c3, c3 + c2) + Run(c3 + c2, c3 + c2 + c1);
    low[k] = partial_[k] + openWeight_[k] * lo + offset;
    high[k] = partial_[k] + openWeight_[k] * hi - offset;
  }
  return Fill(low.data() + 1, high.data() + 1, n_, model_.totalSum);
}

// Tables in classes (SeatingModel::classCount): sum(M^2) is a constant plus
// classFactor times the sum of the squares of the class sums. A class with k
// free tables adds k of the free ranks lo..hi to what it holds, at least the k
// smallest, at most the k largest; the class sums add up to the sum of every
// rank, and Fill gives the least sum of squares of such a row.
int64_t SeatingWalker::ClassBound(int lo, int hi) const {
  const int classes = model_.classCount;
  std::array<int32_t, kMaxBalancingTables> low{}, high{}, open{};
  for (int t = 1; t <= n_; ++t) {
    const int c = (t - 1) % classes;
    low[c] += seating_[t];
    if (seating_[t] == 0) ++open[c];
  }
  for (int c = 0; c < classes; ++c) {
    high[c] = low[c] + Run(hi + 1 - open[c], hi + 1);
    low[c] += Run(lo, lo + open[c]);
  }
  const int64_t n = n_;
  const int64_t fill = Fill(low.data(), high.data(), classes, n * (n + 1) / 2);
  if (fill == INT64_MAX) return INT64_MAX;
  return (model_.autocorrelation[0] - model_.classFactor) * (n * (n + 1) * (2 * n + 1) / 6) +
         model_.classFactor * fill;
}

// The sums together. Write each free rank r = c + z / 2 with c = (lo + hi) / 2,
// so that z runs over -(f - 1), -(f - 3), ..., f - 1 (f free tables). Then
//   2 M[k] = G[k] + L[k](z), G[k] = 2 partial[k] + (lo + hi) open weight[k],
//   L[k](z) = sum over free tables u of c(k, u) z[u],
//   4 sum(M^2) = sum(G^2) + 2 sum over u of g[u] z[u] + sum(L^2),
// with g[u] = sum over k of c(k, u) G[k], and sum(L^2) = z'Qz, Q the weights'
// autocorrelation between the free tables. All in integers: sum(G^2) and g.
SeatingWalker::Expanded SeatingWalker::Expansion(int lo, int hi) const {
  Expanded expanded;
  // G[k] = 2 partial[k] + c2 open[k] with c2 = lo + hi, expanded over what Move keeps.
  const int64_t c2 = lo + hi;
  int count = 0;
  for (uint32_t free = freeTables_; free != 0; free &= free - 1) {
    const int table = std::countr_zero(free);
    expanded.g[count++] = 2 * int64_t{seatedFeed_[table]} + c2 * openFeed_[table];
  }
  expanded.squares = 4 * seatedSquares_ + 4 * c2 * seatedOpen_ + c2 * c2 * openSquares_;
  return expanded;
}

// sum(L^2) >= 0, and the least of the linear part over every way of giving the
// z to the free tables pairs the largest g with the smallest z
// (rearrangement); z'Qz is at least the least factor of Q across sum-zero
// vectors times |z|^2 = f (f^2 - 1) / 3, whatever the order of the z.
int64_t SeatingWalker::CoupledBound(const Expanded& expanded, int freeCount) const {
  const auto& g = expanded.g;
  // Sorted decreasing, the sum of g[i] (2 i - (f - 1)) is minus the sum of
  // |g[u] - g[v]| over the pairs: no sort, no branch.
  int64_t linear = 0;
  for (int u = 0; u < freeCount; ++u)
    for (int v = u + 1; v < freeCount; ++v) linear -= std::abs(g[u] - g[v]);
  int64_t four = expanded.squares + 2 * linear;
  if ((four + 3) / 4 < looseThreshold_) {
    const double spread = model_.LeastSpreadFactor(freeTables_) *
                          (double{1.0} * freeCount * (freeCount * freeCount - 1) / 3);
    four += static_cast<int64_t>(std::floor(spread * (1 - 1e-12)));
  }
  return four <= 0 ? 0 : (four + 3) / 4;
}

// The linear and the quadratic part together, through the eigenpairs (mu_i,
// q_i) of Q across sum-zero vectors. With y_i = q_i'z and b_i = q_i'g (z adds
// up to 0, so only g's part across sum-zero vectors counts):
//   2 g'z + z'Qz = sum over i of mu_i y_i^2 + 2 b_i y_i,
// where sum(y_i^2) = |z|^2 = R = f (f^2 - 1) / 3 and |y_i| <= cap_i, the most
// q_i'z reaches over every order of the z (they are symmetric about 0, so the
// least is -cap_i). For any s, adding s (R - sum(y_i^2)) = 0 and taking each
// term's least over its own range gives
//   2 g'z + z'Qz >= s R + sum over i of min over |y| <= cap_i of (mu_i - s) y^2 + 2 b_i y,
// a bound for every s. Its best s is where sum(y_i(s)^2) = R, y_i(s) the
// term's minimiser, a sum that grows with s: found by halving, stopping early
// once the bound is high enough.
int64_t SeatingWalker::SpectralBound(const Expanded& expanded, int freeCount, int64_t enough) const {
  const SeatingModel::FreeSetSpectrum& spectrum = model_.Spectrum(freeTables_);
  const auto& g = expanded.g;
  const int64_t squares = expanded.squares;
  const int pairs = spectrum.pairs;
  std::array<double, kMaxBalancingTables> b{};
  double bNorm = 0;
  for (int i = 0; i < pairs; ++i) {
    const double* q = spectrum.vectors.data() + i * freeCount;
    double sum = 0;
    for (int u = 0; u < freeCount; ++u) sum += q[u] * static_cast<double>(g[u]);
    b[i] = std::abs(sum);  // y ranges over -cap..cap: only |b| counts
    bNorm += sum * sum;
  }
  const double r = double{1.0} * freeCount * (freeCount * freeCount - 1) / 3;
  // Rounding margin: the eigenpairs and the sums carry relative errors near
  // 1e-15, so 1e-9 of the largest term, and one unit more, covers them.
  const double scale = std::abs(static_cast<double>(squares)) +
                       std::abs(spectrum.values[pairs - 1]) * r + 2 * std::sqrt(bNorm * r);
  const double margin = 1e-9 * scale + 1;
  const double need = static_cast<double>(4 * enough - squares) + margin;
  // value(s) and the sum of the minimisers' squares at s.
  auto at = [&](double s, double& used) {
    double value = s * r;
    used = 0;
    for (int i = 0; i < pairs; ++i) {
      const double a = spectrum.values[i] - s, cap = spectrum.caps[i];
      if (a > 0 && b[i] < a * cap) {
        value -= b[i] * b[i] / a;
        used += b[i] * b[i] / (a * a);
      } else {
        value += a * cap * cap - 2 * b[i] * cap;
        used += cap * cap;
      }
    }
    return value;
  };
  double low = spectrum.values[0] - std::sqrt(bNorm / r) - 1, high = spectrum.values[pairs - 1];
  double best = -HUGE_VAL, used = 0;
  for (int step = 0; step < 24; ++step) {
    const double s = step == 0 ? spectrum.values[0] : (low + high) / 2;
    best = std::max(best, at(s, used));
    if (best >= need) break;
    (used < r ? low : high) = s;
  }
  const double four = static_cast<double>(squares) + best - margin;
  if (!(four > 0)) return 0;
  return static_cast<int64_t>(std::ceil(four / 4));
}

void SeatingWalker::Count(uint64_t seatings) {
  pending_ += seatings;
  if (++countsSinceFlush_ >= 4096) Flush();
  if (shared_.stop.load(std::memory_order_relaxed) ||
      (shared_.interrupted && shared_.interrupted->load(std::memory_order_relaxed)))
    stopped_ = true;
}

void SeatingWalker::Flush() {
  if (pending_ != 0) shared_.tests.fetch_add(pending_, std::memory_order_relaxed);
  pending_ = 0;
  countsSinceFlush_ = 0;
}

}  // namespace ked
