#include "LiteralOptimised.h"

#include <bitset>
#include <cstdint>
#include <utility>

#include "pool/Serpentine.h"

namespace ked::test {

namespace {

using Edges = std::bitset<kPoolMaxTeams * kPoolMaxTeams>;
using Pairs = std::vector<std::pair<int, int>>;

size_t EdgeIndex(int a, int b) {
  if (a > b) std::swap(a, b);
  return static_cast<size_t>((a - 1) * kPoolMaxTeams + b - 1);
}

// The candidate list: n team numbers per candidate, in list order.
struct CandidateList {
  int n = 0;
  std::vector<uint8_t> orders;
  std::vector<uint8_t> marks;
  size_t Count() const { return marks.size(); }
  const uint8_t* Order(size_t i) const { return &orders[i * n]; }
  bool HasPair(size_t i, int a, int b) const {
    const uint8_t* o = Order(i);
    for (int k = 0; k < n; k += 2)
      if ((o[k] == a && o[k + 1] == b) || (o[k] == b && o[k + 1] == a)) return true;
    return false;
  }
  // Deletion that keeps the order of the others.
  template <class Keep>
  void KeepIf(Keep keep) {
    size_t out = 0;
    for (size_t i = 0; i < Count(); ++i) {
      if (!keep(i)) continue;
      std::copy(Order(i), Order(i) + n, orders.begin() + static_cast<long>(out * n));
      marks[out++] = marks[i];
    }
    orders.resize(out * n);
    marks.resize(out);
  }
};

void Enumerate(CandidateList& list) {
  const int n = list.n;
  std::vector<int> s(n + 1, 0);
  int i = 1;
  while (i != 0) {
    int v = s[i] + 1;
    auto used = [&](int x) {
      for (int k = 1; k < i; ++k)
        if (s[k] == x) return true;
      return false;
    };
    while (v <= n && used(v)) ++v;
    if (v <= n) {
      s[i] = v;
      if (i == n) {
        for (int k = 1; k <= n; ++k) list.orders.push_back(static_cast<uint8_t>(s[k]));
        list.marks.push_back(0);
      } else {
        ++i;
      }
    } else {
      s[i] = 0;
      s[i - 1] = 0;
      i -= 2;
    }
  }
}

uint64_t Binomial(uint64_t n, uint64_t k) {
  if (k > n) return 0;
  long double c = 1;
  for (uint64_t i = 1; i <= k; ++i) c = c * static_cast<long double>(n - k + i) / i;
  return static_cast<uint64_t>(c + 0.5L);
}

void Filter(CandidateList& list, const std::vector<MatchCell>& matches, size_t q) {
  Edges remaining;
  for (const MatchCell& m : matches) remaining.set(EdgeIndex(m.home, m.visitor));
  std::vector<Edges> pairs(list.Count());
  for (size_t i = 0; i < list.Count(); ++i)
    for (int k = 0; k < list.n; k += 2)
      pairs[i].set(EdgeIndex(list.Order(i)[k], list.Order(i)[k + 1]));
  // Every combination of q list positions, in lexicographic order.
  std::vector<size_t> pick(q);
  std::vector<Edges> unionUpTo(q + 1);
  auto walk = [&](auto& self, size_t depth, size_t from) -> void {
    if (depth == q) {
      if ((remaining & ~unionUpTo[q]).none())
        for (size_t p : pick) list.marks[p] = 1;
      return;
    }
    for (size_t i = from; i + (q - depth) <= list.Count(); ++i) {
      pick[depth] = i;
      unionUpTo[depth + 1] = unionUpTo[depth] | pairs[i];
      self(self, depth + 1, i + 1);
    }
  };
  walk(walk, 0, 0);
  list.KeepIf([&](size_t i) { return list.marks[i] != 0; });
}

// What is left while the rounds are built.
struct Remaining {
  std::vector<MatchCell> matches;  // by decreasing priority
  CandidateList list;
};

Remaining Start(const Pool& pool, const RoundTable& serpentine) {
  Remaining left;
  std::vector<MatchCell>& matches = left.matches;
  for (int r = 1; r <= kPoolMaxRounds; ++r)
    for (int t = 1; t <= kPoolMaxTables; ++t)
      if (serpentine.at(r, t).priority != 0) matches.push_back(serpentine.at(r, t));
  for (size_t i = 0; i < matches.size(); ++i)
    for (size_t j = 0; j < matches.size(); ++j)
      if (matches[i].priority > matches[j].priority) std::swap(matches[i], matches[j]);
  left.list.n = pool.count;
  Enumerate(left.list);
  return left;
}

// Up to h matches sharing no team, in list order.
Pairs Greedy(const std::vector<MatchCell>& matches, int h) {
  Pairs p;
  size_t scan = 0;
  for (int slot = 0; slot < h; ++slot) {
    bool found = false;
    for (; scan < matches.size(); ++scan) {
      const MatchCell& m = matches[scan];
      bool free = true;
      for (auto [a, b] : p)
        if (a == m.home || b == m.home || a == m.visitor || b == m.visitor) free = false;
      if (free) {
        p.emplace_back(m.visitor, m.home);
        ++scan;
        found = true;
        break;
      }
    }
    if (!found) break;
  }
  return p;
}

// The candidates in the order of preference, each with the number of greedy
// pairs it keeps: all greedy pairs held, else all but the last, and so on;
// list order within each. Stops when `visit` returns true.
template <class Visit>
bool InPreference(const CandidateList& list, const Pairs& p, Visit visit) {
  for (size_t l = p.size() + 1; l-- > 0;)
    for (size_t i = 0; i < list.Count(); ++i) {
      size_t held = 0;
      while (held < p.size() && list.HasPair(i, p[held].first, p[held].second)) ++held;
      if (held == l && visit(i, l)) return true;
    }
  return false;
}

// The first l greedy pairs, then the candidate's other pairs.
Pairs RoundFrom(Pairs p, size_t l, const uint8_t* o, int n) {
  if (l == static_cast<size_t>(n / 2)) return p;
  p.resize(l);
  for (int k = 0; k < n; k += 2) {
    bool inP = false;
    for (auto [a, b] : p)
      if ((a == o[k] && b == o[k + 1]) || (a == o[k + 1] && b == o[k])) inP = true;
    if (!inP) p.emplace_back(o[k], o[k + 1]);
  }
  return p;
}

// The round's matches into round r of the table; struck out of what is left.
OptimiseRoundTrace Play(const Pool& pool, const Pairs& p, int r, Remaining& left,
                        RoundTable& table) {
  const int h = pool.count / 2;
  std::vector<MatchCell> played;
  for (auto [a, b] : p) {
    for (size_t e = 0; e < left.matches.size(); ++e) {
      const MatchCell& m = left.matches[e];
      if ((m.home == a && m.visitor == b) || (m.home == b && m.visitor == a)) {
        played.push_back(m);
        left.matches.erase(left.matches.begin() + static_cast<long>(e));
        break;
      }
    }
  }
  for (size_t j = 0; j < played.size(); ++j) table.at(r, static_cast<int>(j) + 1) = played[j];
  MoveGhostTable(table, r, h, pool.ghost);
  CandidateList& list = left.list;
  for (size_t i = 0; i < list.Count(); ++i) list.marks[i] = 0;
  list.KeepIf([&](size_t i) {
    for (const MatchCell& m : played)
      if (list.HasPair(i, m.home, m.visitor)) return false;
    return true;
  });
  OptimiseRoundTrace step;
  step.afterDeletion = list.Count();
  const size_t q = left.matches.size() / h;
  if (list.Count() > 0 && list.Count() < 511 && Binomial(list.Count(), q) < 5000000) {
    Filter(list, left.matches, q);
    step.filtered = true;
  }
  step.afterFilter = list.Count();
  return step;
}

bool Extend(const Pool& pool, int r, const Remaining& left, RoundTable& table) {
  if (r == pool.count) return true;
  const Pairs p = Greedy(left.matches, pool.count / 2);
  return InPreference(left.list, p, [&](size_t at, size_t l) {
    Remaining next = left;
    Play(pool, RoundFrom(p, l, left.list.Order(at), pool.count), r, next, table);
    if (Extend(pool, r + 1, next, table)) return true;
    for (int j = 1; j <= kPoolMaxTables; ++j) table.at(r, j) = MatchCell{};
    return false;
  });
}

}  // namespace

RoundTable LiteralBuildOptimised(const Pool& pool, const RoundTable& serpentine,
                                 std::vector<OptimiseRoundTrace>* trace) {
  RoundTable table;
  const int n = pool.count;
  if (n < 2) return table;
  Remaining left = Start(pool, serpentine);
  for (int r = 1; r <= n - 1 && left.list.Count() > 0; ++r) {
    const Pairs p = Greedy(left.matches, n / 2);
    Pairs round;
    InPreference(left.list, p, [&](size_t at, size_t l) {
      round = RoundFrom(p, l, left.list.Order(at), n);
      return true;
    });
    const OptimiseRoundTrace step = Play(pool, round, r, left, table);
    if (trace) trace->push_back(step);
  }
  return table;
}

RoundTable BacktrackingBuildOptimised(const Pool& pool, const RoundTable& serpentine) {
  RoundTable table;
  if (pool.count < 2) return table;
  Extend(pool, 1, Start(pool, serpentine), table);
  return table;
}

}  // namespace ked::test
