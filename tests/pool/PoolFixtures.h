#pragma once
// Small pools for the round-order tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GeneratedPools.h"
#include "pool/Utildec.h"

namespace ked::test {

// "v h (p)" for each table of a round, as the examples are written.
inline std::string RoundText(const RoundTable& table, int round, int tables) {
  std::string text;
  for (int t = 1; t <= tables; ++t) {
    const MatchCell& c = table.at(round, t);
    if (t > 1) text += ", ";
    text += std::to_string(c.visitor) + " v " + std::to_string(c.home) + " (" +
            std::to_string(c.priority) + ")";
  }
  return text;
}

// Every cell filled, every pair once, every team once per round, the ghost at
// the last table, and no match outside the pool's rounds and tables.
inline void ExpectRoundRobin(const RoundTable& t, int n, uint8_t ghost) {
  for (int r = 1; r <= kPoolMaxRounds; ++r)
    for (int j = 1; j <= kPoolMaxTables; ++j) {
      if (r > n - 1 || j > n / 2) {
        ASSERT_EQ(t.at(r, j), MatchCell{}) << "round " << r << " table " << j;
      }
    }
  std::set<std::pair<int, int>> met;
  for (int r = 1; r <= n - 1; ++r) {
    std::set<int> seen;
    for (int j = 1; j <= n / 2; ++j) {
      const MatchCell& c = t.at(r, j);
      ASSERT_NE(c.priority, 0) << "round " << r << " table " << j;
      EXPECT_TRUE(seen.insert(c.home).second);
      EXPECT_TRUE(seen.insert(c.visitor).second);
      EXPECT_TRUE(met.insert({std::min(c.home, c.visitor), std::max(c.home, c.visitor)}).second);
      if (ghost != 0 && (c.home == ghost || c.visitor == ghost)) {
        EXPECT_EQ(j, n / 2);
      }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(n));
  }
  EXPECT_EQ(met.size(), static_cast<size_t>(n * (n - 1) / 2));
}

}  // namespace ked::test
