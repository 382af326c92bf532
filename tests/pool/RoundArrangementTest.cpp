// Whether the remaining matches can still be played in full rounds, against a
// plain search, and the odd-group count against every group.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>

#include "pool/RoundArrangement.h"

namespace ked {
namespace {

uint32_t Bit(int team) { return uint32_t{1} << team; }

void Link(Opponents& o, int a, int b) {
  o[a] |= Bit(b);
  o[b] |= Bit(a);
}
void Unlink(Opponents& o, int a, int b) {
  o[a] &= ~Bit(b);
  o[b] &= ~Bit(a);
}

// Teams numbered from 1, as in a pool.
Opponents FromPairs(const std::vector<std::pair<int, int>>& pairs) {
  Opponents o{};
  for (auto [a, b] : pairs) Link(o, a - 1, b - 1);
  return o;
}

MatchSet ToMatchSet(const Opponents& o, int n) {
  MatchSet set;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      if (o[a] & Bit(b)) set.Add(a + 1, b + 1);
  return set;
}

// Every group of an odd number of teams, counted plainly.
int PlainFewestLeaving(const Opponents& o, int n) {
  int fewest = n * n;
  for (uint32_t group = 1; group < Bit(n); ++group) {
    if (std::popcount(group) % 2 == 0) continue;
    int leaving = 0;
    for (int v = 0; v < n; ++v)
      if (group & Bit(v)) leaving += std::popcount(o[v] & ~group);
    fewest = std::min(fewest, leaving);
  }
  return fewest;
}

// Every round holding the first remaining match tried, then the rest, without
// any shortcut.
bool PlainArrangeable(const Opponents& o, int n) {
  int first = 0;
  while (first < n && o[first] == 0) ++first;
  if (first == n) return true;
  const int second = std::countr_zero(o[first]);
  std::vector<std::pair<int, int>> round{{first, second}};
  auto build = [&](auto& self, uint32_t unpaired) -> bool {
    if (unpaired == 0) {
      Opponents rest = o;
      for (auto [a, b] : round) Unlink(rest, a, b);
      return PlainArrangeable(rest, n);
    }
    const int t = std::countr_zero(unpaired);
    for (uint32_t options = o[t] & unpaired; options != 0; options &= options - 1) {
      const int u = std::countr_zero(options);
      round.emplace_back(t, u);
      if (self(self, unpaired & ~Bit(t) & ~Bit(u))) return true;
      round.pop_back();
    }
    return false;
  };
  return build(build, (Bit(n) - 1) & ~Bit(first) & ~Bit(second));
}

int RandomMember(std::mt19937& random, uint32_t set) {
  for (int skip = static_cast<int>(random() % std::popcount(set)); skip > 0; --skip) set &= set - 1;
  return std::countr_zero(set);
}

// `degree` rounds of a round robin (the circle method: team n fixed, the
// others turned), then random exchanges (ab and cd become ac and bd) that keep
// every team's number of matches but may leave no arrangement.
Opponents RandomRegular(std::mt19937& random, int n, int degree) {
  Opponents o{};
  for (int r = 0; r < degree; ++r) {
    Link(o, r, n - 1);
    for (int i = 1; i < n / 2; ++i) Link(o, (r + i) % (n - 1), (r - i + n - 1) % (n - 1));
  }
  std::uniform_int_distribution<int> team(0, n - 1);
  for (int exchange = 0; exchange < 4 * n * degree && degree > 0; ++exchange) {
    const int a = team(random), c = team(random);
    const int b = RandomMember(random, o[a]), d = RandomMember(random, o[c]);
    if (a == c || a == d || b == c || b == d || (o[a] & Bit(c)) || (o[b] & Bit(d))) continue;
    Unlink(o, a, b);
    Unlink(o, c, d);
    Link(o, a, c);
    Link(o, b, d);
  }
  return o;
}

TEST(FewestLeavingOddGroup, AgreesWithEveryGroup) {
  std::mt19937 random(71);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = trial % 20 == 0 ? 18 : 2 * (1 + trial % 8);
    std::bernoulli_distribution linked((trial / 8 % 10) / 10.0);
    Opponents o{};
    for (int a = 0; a < n; ++a)
      for (int b = a + 1; b < n; ++b)
        if (linked(random)) Link(o, a, b);
    ASSERT_EQ(FewestLeavingOddGroup(o, n), PlainFewestLeaving(o, n)) << "n=" << n << " trial " << trial;
  }
}

TEST(RoundArrangement, AgreesWithAPlainSearch) {
  std::mt19937 random(72);
  int impossible = 0;
  for (int n : {4, 6, 8, 10, 12}) {
    for (int degree = 1; degree < n; ++degree) {
      for (int trial = 0; trial < (n <= 10 ? 60 : 20); ++trial) {
        const Opponents o = RandomRegular(random, n, degree);
        const bool plain = PlainArrangeable(o, n);
        impossible += !plain;
        EXPECT_EQ(RoundArrangement(n).Possible(ToMatchSet(o, n)), plain)
            << "n=" << n << " degree " << degree << " trial " << trial;
      }
    }
  }
  EXPECT_GT(impossible, 20);  // the exchanges did make some
}

TEST(RoundArrangement, ShapesThatCannotBePlayed) {
  // Two groups of five teams, each playing all its own matches: no round at all.
  std::vector<std::pair<int, int>> twoFives;
  for (int base : {0, 5})
    for (int a = 1; a <= 5; ++a)
      for (int b = a + 1; b <= 5; ++b) twoFives.emplace_back(base + a, base + b);
  // The Petersen graph: rounds exist, but no three cover it, and no odd group
  // shows it (every odd group has at least three matches leaving).
  const std::vector<std::pair<int, int>> petersen = {
      {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {1, 6}, {2, 7}, {3, 8},
      {4, 9}, {5, 10}, {6, 8}, {8, 10}, {10, 7}, {7, 9}, {9, 6}};
  // Seven teams with one match out of their group (a dead end of a 16-team pool).
  const std::vector<std::pair<int, int>> bridged = {
      {1, 13}, {1, 14}, {1, 16}, {2, 12}, {2, 14}, {2, 16}, {3, 5},  {3, 12},
      {3, 14}, {4, 8},  {4, 10}, {4, 15}, {5, 8},  {5, 9},  {6, 7},  {6, 8},
      {6, 9},  {7, 10}, {7, 15}, {9, 11}, {10, 11}, {11, 15}, {12, 13}, {13, 16}};
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> matches;
    int teams;
  } cases[] = {{"two fives", twoFives, 10}, {"Petersen", petersen, 10}, {"bridged", bridged, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Opponents o = FromPairs(c.matches);
    EXPECT_FALSE(PlainArrangeable(o, c.teams));
    EXPECT_FALSE(RoundArrangement(c.teams).Possible(ToMatchSet(o, c.teams)));
  }
  EXPECT_EQ(FewestLeavingOddGroup(FromPairs(petersen), 10), 3);
  EXPECT_EQ(FewestLeavingOddGroup(FromPairs(bridged), 16), 1);
}

TEST(RoundArrangement, WholeRoundRobinsAndUnevenCounts) {
  for (int n = 2; n <= 18; n += 2) {
    MatchSet all;
    for (int a = 1; a <= n; ++a)
      for (int b = a + 1; b <= n; ++b) all.Add(a, b);
    EXPECT_TRUE(RoundArrangement(n).Possible(all)) << n;
    EXPECT_TRUE(RoundArrangement(n).Possible(MatchSet{})) << n;
  }
  MatchSet uneven;
  uneven.Add(1, 2);
  uneven.Add(1, 3);
  uneven.Add(2, 4);
  EXPECT_FALSE(RoundArrangement(4).Possible(uneven));
}

}  // namespace
}  // namespace ked
