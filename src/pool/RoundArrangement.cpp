#include "pool/RoundArrangement.h"

#include <bit>

namespace ked {

namespace {

int Lowest(uint32_t set) { return std::countr_zero(set); }
uint32_t Bit(int team) { return uint32_t{1} << team; }

// The teams on s's side of a minimum cut between s and t, each match a
// capacity of one either way (augmenting paths, breadth first).
uint32_t MinimumCutSide(const Opponents& matches, int teams, int s, int t) {
  std::array<std::array<int8_t, kPoolMaxTeams>, kPoolMaxTeams> capacity{};
  Opponents open = matches;  // per team, the teams it can still send flow to
  for (int u = 0; u < teams; ++u)
    for (uint32_t o = matches[u]; o != 0; o &= o - 1) capacity[u][Lowest(o)] = 1;
  for (;;) {
    std::array<int8_t, kPoolMaxTeams> from{};
    uint32_t reached = Bit(s), frontier = Bit(s);
    while (frontier != 0 && !(reached & Bit(t))) {
      uint32_t next = 0;
      for (uint32_t f = frontier; f != 0; f &= f - 1) {
        const int u = Lowest(f);
        for (uint32_t o = open[u] & ~reached & ~next; o != 0; o &= o - 1) {
          from[Lowest(o)] = static_cast<int8_t>(u);
          next |= Bit(Lowest(o));
        }
      }
      reached |= next;
      frontier = next;
    }
    if (!(reached & Bit(t))) return reached;
    for (int v = t; v != s; v = from[v]) {
      const int u = from[v];
      if (--capacity[u][v] == 0) open[u] &= ~Bit(v);
      if (++capacity[v][u] > 0) open[v] |= Bit(u);
    }
  }
}

}  // namespace

Opponents OpponentsOf(const MatchSet& matches, int teams) {
  Opponents opponents{};
  for (int a = 1; a <= teams; ++a)
    for (int b = a + 1; b <= teams; ++b)
      if (matches.Has(a, b)) {
        opponents[a - 1] |= Bit(b - 1);
        opponents[b - 1] |= Bit(a - 1);
      }
  return opponents;
}

// Among the groups of an odd number of teams, one with the fewest matches
// leaving it is cut off by an edge of a tree of minimum cuts (Gomory and Hu's
// tree, here built by Gusfield's method; Padberg and Rao): n - 1 maximum flows
// instead of every group.
int FewestLeavingOddGroup(const Opponents& matches, int teams) {
  std::array<int, kPoolMaxTeams> parent{};  // the tree, rooted at index 0
  for (int s = 1; s < teams; ++s) {
    const int t = parent[s];
    const uint32_t side = MinimumCutSide(matches, teams, s, t);
    for (int v = 0; v < teams; ++v)
      if (v != s && (side & Bit(v)) && parent[v] == t) parent[v] = s;
    if (side & Bit(parent[t])) {
      parent[s] = parent[t];
      parent[t] = s;
    }
  }
  // Each tree edge cuts off the subtree below it. Its leaving matches are
  // counted in the matches themselves: whatever the tree, a group reported is
  // a real one.
  int fewest = teams * teams;
  for (int s = 1; s < teams; ++s) {
    uint32_t group = 0;
    for (int v = 0; v < teams; ++v) {
      int up = v;
      for (int steps = 0; up != s && up != 0 && steps < teams; ++steps) up = parent[up];
      if (up == s) group |= Bit(v);
    }
    if (std::popcount(group) % 2 == 0) continue;
    int leaving = 0;
    for (uint32_t g = group; g != 0; g &= g - 1) leaving += std::popcount(matches[Lowest(g)] & ~group);
    fewest = std::min(fewest, leaving);
  }
  return fewest;
}

size_t RoundArrangement::OpponentsHash::operator()(const Opponents& a) const {
  uint64_t h = 0x9E3779B97F4A7C15u;
  for (uint32_t row : a) h = (h ^ row) * 0xFF51AFD7ED558CCDu;
  return static_cast<size_t>(h ^ (h >> 29));
}

bool RoundArrangement::Possible(const MatchSet& remaining) {
  Opponents left = OpponentsOf(remaining, n_);
  const int degree = n_ > 0 ? std::popcount(left[0]) : 0;
  for (int t = 1; t < n_; ++t)
    if (std::popcount(left[t]) != degree) return false;
  return Arrange(left, degree);
}

// Every round holds exactly one of the first team's matches: the rounds are
// sought as the round holding its first match, then the rest, one match fewer
// per team.
bool RoundArrangement::Arrange(Opponents& left, int degree) {
  if (degree <= 1) return true;  // one round left is the remaining matches themselves
  // A group of an odd number of teams cannot play a full round by itself;
  // with two matches per team left, each group is a cycle and this is all.
  if (!ComponentsEven(left)) return false;
  if (degree == 2) return true;
  if (impossible_.count(left)) return false;
  RoundSearch search{degree};
  const int other = Lowest(left[0]);
  search.pairs[0] = {0, other};
  const uint32_t all = (uint32_t{1} << n_) - 1;
  const bool found = TryRounds(left, all & ~Bit(0) & ~Bit(other), 1, search);
  if (!found) impossible_.insert(left);
  return found;
}

bool RoundArrangement::TryRounds(Opponents& left, uint32_t unpaired, int paired,
                                 RoundSearch& search) {
  if (unpaired == 0) {
    for (int k = 0; k < paired; ++k) {
      const auto [a, b] = search.pairs[k];
      left[a] &= ~Bit(b);
      left[b] &= ~Bit(a);
    }
    const bool ok = Arrange(left, search.degree - 1);
    for (int k = 0; k < paired; ++k) {
      const auto [a, b] = search.pairs[k];
      left[a] |= Bit(b);
      left[b] |= Bit(a);
    }
    // Each round needs at least one match leaving an odd group (see
    // FewestLeavingOddGroup), so a group with fewer leaving matches than
    // rounds left makes every round fail: checked once, when a first one does.
    // Only a group of more than `degree` teams, with more than `degree` teams
    // outside it, can have so few.
    if (!ok && !search.failedOnce) {
      search.failedOnce = true;
      search.hopeless = 2 * search.degree < n_ && FewestLeavingOddGroup(left, n_) < search.degree;
    }
    return ok;
  }
  // The team with the fewest opponents left among the unpaired ones.
  int team = -1, fewest = kPoolMaxTeams + 1;
  for (uint32_t u = unpaired; u != 0; u &= u - 1) {
    const int t = Lowest(u);
    const int options = std::popcount(left[t] & unpaired);
    if (options < fewest) {
      team = t;
      fewest = options;
    }
  }
  for (uint32_t o = left[team] & unpaired; o != 0; o &= o - 1) {
    const int other = Lowest(o);
    search.pairs[paired] = {team, other};
    if (TryRounds(left, unpaired & ~Bit(team) & ~Bit(other), paired + 1, search)) return true;
    if (search.hopeless) return false;
  }
  return false;
}

bool RoundArrangement::ComponentsEven(const Opponents& left) const {
  const uint32_t all = (uint32_t{1} << n_) - 1;
  uint32_t seen = 0;
  while (seen != all) {
    uint32_t group = Bit(Lowest(all & ~seen)), frontier = group;
    while (frontier != 0) {
      uint32_t next = 0;
      for (uint32_t f = frontier; f != 0; f &= f - 1) next |= left[Lowest(f)];
      frontier = next & ~group;
      group |= frontier;
    }
    if (std::popcount(group) % 2 != 0) return false;
    seen |= group;
  }
  return true;
}

}  // namespace ked
