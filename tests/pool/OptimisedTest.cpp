#include <gtest/gtest.h>

#include <random>
#include <set>

#include "LiteralOptimised.h"
#include "PoolFixtures.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"

namespace ked {
namespace {

using test::PoolWithEntities;
using test::RoundText;

RoundTable Optimised(const Pool& pool, std::vector<OptimiseRoundTrace>* trace = nullptr) {
  return BuildOptimised(pool, BuildSerpentine(pool), {}, trace);
}

TEST(CountPairings, OddFactorials) {
  const uint64_t expected[] = {1, 1, 3, 15, 105, 945, 10395, 135135, 2027025, 34459425};
  for (int n = 0; n <= 18; n += 2) EXPECT_EQ(CountPairings(n), expected[n / 2]) << n;
}

TEST(BinomialBelow, ExactAtTheLimit) {
  EXPECT_TRUE(BinomialBelow(50, 5, kFilterMaxSets));    // 2,118,760
  EXPECT_FALSE(BinomialBelow(60, 5, kFilterMaxSets));   // 5,461,512
  EXPECT_FALSE(BinomialBelow(60, 6, kFilterMaxSets));   // 50,063,860
  EXPECT_TRUE(BinomialBelow(510, 1, kFilterMaxSets));
  EXPECT_FALSE(BinomialBelow(510, 255, kFilterMaxSets));
  EXPECT_TRUE(BinomialBelow(510, 509, kFilterMaxSets));  // 510
  EXPECT_TRUE(BinomialBelow(3, 5, kFilterMaxSets));     // 0
  EXPECT_TRUE(BinomialBelow(100, 4, 3921226));          // C(100,4) = 3,921,225
  EXPECT_FALSE(BinomialBelow(100, 4, 3921225));
}

TEST(BuildOptimised, SixTeamsOfThreeEntities) {
  const RoundTable t = Optimised(PoolWithEntities({101, 202, 303, 303, 202, 101}));
  EXPECT_EQ(RoundText(t, 1, 3), "1 v 6 (1049), 4 v 3 (1048), 5 v 2 (1048)");
  EXPECT_EQ(RoundText(t, 2, 3), "1 v 2 (49), 6 v 4 (48), 3 v 5 (48)");
  EXPECT_EQ(RoundText(t, 3, 3), "5 v 1 (49), 2 v 4 (47), 6 v 3 (47)");
  EXPECT_EQ(RoundText(t, 4, 3), "1 v 4 (49), 3 v 2 (47), 5 v 6 (47)");
  EXPECT_EQ(RoundText(t, 5, 3), "3 v 1 (49), 2 v 6 (48), 4 v 5 (47)");
  EXPECT_EQ(t.at(6, 1), MatchCell{});
}

TEST(BuildOptimised, EightTeamsAndWhenTheFilterRuns) {
  std::vector<OptimiseRoundTrace> trace;
  const RoundTable t =
      Optimised(PoolWithEntities({101, 101, 102, 205, 205, 301, 302, 401}), &trace);
  EXPECT_EQ(RoundText(t, 1, 4), "1 v 2 (1049), 4 v 5 (1046), 7 v 6 (546), 8 v 3 (47)");
  EXPECT_EQ(RoundText(t, 2, 4), "3 v 1 (549), 7 v 5 (48), 2 v 6 (48), 8 v 4 (48)");
  EXPECT_EQ(RoundText(t, 3, 4), "3 v 2 (546), 1 v 8 (49), 5 v 6 (47), 4 v 7 (47)");
  EXPECT_EQ(RoundText(t, 4, 4), "1 v 6 (49), 4 v 3 (48), 5 v 2 (48), 8 v 7 (46)");
  EXPECT_EQ(RoundText(t, 5, 4), "5 v 1 (49), 6 v 8 (48), 3 v 7 (48), 2 v 4 (46)");
  EXPECT_EQ(RoundText(t, 6, 4), "1 v 4 (49), 7 v 2 (47), 6 v 3 (46), 5 v 8 (46)");
  EXPECT_EQ(RoundText(t, 7, 4), "7 v 1 (49), 3 v 5 (47), 6 v 4 (47), 2 v 8 (47)");
  ASSERT_EQ(trace.size(), 7u);
  EXPECT_EQ(trace[0].afterDeletion, 60u);
  EXPECT_FALSE(trace[0].filtered);
  // After the last round no possible round is left to filter.
  for (size_t r = 1; r + 1 < trace.size(); ++r) EXPECT_TRUE(trace[r].filtered) << r + 1;
  EXPECT_EQ(trace.back().afterDeletion, 0u);
  EXPECT_FALSE(trace.back().filtered);
}

TEST(BuildOptimised, TwoTeamsAndNone) {
  const RoundTable two = Optimised(PoolWithEntities({100, 300}));
  EXPECT_EQ(RoundText(two, 1, 1), "1 v 2 (49)");
  EXPECT_EQ(two.at(2, 1), MatchCell{});
  EXPECT_EQ(Optimised(Pool{}), RoundTable{});
}

// What the progress bar was told.
struct ProgressLog {
  std::vector<std::string> shows;
  uint64_t maximum = 0;
  std::vector<uint64_t> positions;
  OptimiseProgress Sink() {
    return {[this](bool v) { shows.push_back(v ? "show" : "hide"); },
            [this](uint64_t m) { maximum = m; },
            [this](uint64_t p) { positions.push_back(p); },
            {}};
  }
};

TEST(BuildOptimised, ProgressRisesToTheCountAndFallsToZero) {
  std::mt19937 random(3);
  for (int n : {8, 12, 18}) {
    SCOPED_TRACE(n);
    ProgressLog log;
    const Pool pool = test::RandomPool(random, n, false);
    BuildOptimised(pool, BuildSerpentine(pool), log.Sink());
    EXPECT_EQ(log.shows, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(log.maximum, CountPairings(n));
    ASSERT_FALSE(log.positions.empty());
    EXPECT_EQ(log.positions.front(), 0u);
    EXPECT_EQ(log.positions.back(), 0u);
    const auto top = std::max_element(log.positions.begin(), log.positions.end());
    EXPECT_EQ(*top, CountPairings(n) / 20 * 20);
    EXPECT_TRUE(std::is_sorted(log.positions.begin(), top));                 // rises
    EXPECT_TRUE(std::is_sorted(top, log.positions.end(), std::greater<>()));  // then falls
    for (uint64_t p : log.positions) EXPECT_EQ(p % 20, 0u);
    // Often enough to be seen, not so often that drawing costs more than the search.
    EXPECT_GE(log.positions.size(), n == 8 ? 5u : 100u);
    EXPECT_LE(log.positions.size(), 5000u);
  }
}

// "Arrêter" ends the search at its next step with no order at all, never with
// the rounds built so far; a stop never asked changes nothing.
TEST(BuildOptimised, StoppedItGivesNoRound) {
  std::mt19937 random(5);
  const Pool pool = test::RandomPool(random, 12, false);
  const RoundTable serpentine = BuildSerpentine(pool);
  const RoundTable whole = BuildOptimised(pool, serpentine);
  struct Case {
    const char* when;
    size_t roundsBuilt;  // before the stop is seen
  };
  const Case cases[] = {{"before it starts", 0}, {"during the first round", 1}, {"during the third", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    std::stop_source stop;
    std::vector<OptimiseRoundTrace> trace;
    OptimiseProgress progress;
    progress.stop = stop.get_token();
    // The progress falls as a built round strikes out possible rounds, before
    // the round's trace: the stop is asked there.
    uint64_t top = 0;
    progress.setPosition = [&](uint64_t position) {
      if (position < top && trace.size() + 1 == c.roundsBuilt) stop.request_stop();
      top = std::max(top, position);
    };
    if (c.roundsBuilt == 0) stop.request_stop();
    EXPECT_EQ(BuildOptimised(pool, serpentine, progress, &trace), RoundTable{});
    EXPECT_EQ(trace.size(), c.roundsBuilt);
  }
  std::stop_source never;
  OptimiseProgress progress;
  progress.stop = never.get_token();
  EXPECT_EQ(BuildOptimised(pool, serpentine, progress), whole);
  test::ExpectRoundRobin(whole, pool.count, pool.ghost);
}

TEST(BuildOptimised, KeepsTheSerpentineCellsAndTheGhostLast) {
  std::mt19937 random(11);
  for (int n = 4; n <= 18; n += 2) {
    SCOPED_TRACE(n);
    const Pool pool = test::RandomPool(random, n, true);
    const RoundTable serpentine = BuildSerpentine(pool);
    const RoundTable t = BuildOptimised(pool, serpentine);
    test::ExpectRoundRobin(t, pool.count, pool.ghost);
    std::multiset<std::tuple<int, int, int>> before, after;
    for (int r = 1; r <= kPoolMaxRounds; ++r)
      for (int j = 1; j <= kPoolMaxTables; ++j) {
        before.insert({serpentine.at(r, j).priority, serpentine.at(r, j).home, serpentine.at(r, j).visitor});
        after.insert({t.at(r, j).priority, t.at(r, j).home, t.at(r, j).visitor});
      }
    EXPECT_EQ(before, after);
  }
}

bool Complete(const RoundTable& t, int n) {
  for (int r = 1; r <= n - 1; ++r)
    for (int j = 1; j <= n / 2; ++j)
      if (t.at(r, j).priority == 0) return false;
  return true;
}

// The fast search against the plain one. Where the plain round-by-round order
// completes the round robin: every round, table and priority, and the number
// of possible rounds left after each round. Where it ends in a dead end: the
// order of the plain depth-first search over the same rounds.
void ExpectSameAsLiteral(const Pool& pool) {
  const RoundTable serpentine = BuildSerpentine(pool);
  std::vector<OptimiseRoundTrace> fastTrace, literalTrace;
  const RoundTable fast = BuildOptimised(pool, serpentine, {}, &fastTrace);
  const RoundTable literal = test::LiteralBuildOptimised(pool, serpentine, &literalTrace);
  if (!Complete(literal, pool.count)) {
    const RoundTable backtracking = test::BacktrackingBuildOptimised(pool, serpentine);
    for (int r = 1; r <= kPoolMaxRounds; ++r)
      ASSERT_EQ(RoundText(fast, r, kPoolMaxTables), RoundText(backtracking, r, kPoolMaxTables))
          << "round " << r;
    test::ExpectRoundRobin(fast, pool.count, pool.ghost);
    return;
  }
  for (int r = 1; r <= kPoolMaxRounds; ++r)
    ASSERT_EQ(RoundText(fast, r, kPoolMaxTables), RoundText(literal, r, kPoolMaxTables)) << "round " << r;
  ASSERT_EQ(fastTrace.size(), literalTrace.size());
  for (size_t r = 0; r < fastTrace.size(); ++r) {
    EXPECT_EQ(fastTrace[r].afterDeletion, literalTrace[r].afterDeletion) << r + 1;
    EXPECT_EQ(fastTrace[r].filtered, literalTrace[r].filtered) << r + 1;
    EXPECT_EQ(fastTrace[r].afterFilter, literalTrace[r].afterFilter) << r + 1;
  }
}

// Entity codes from few groups make ties and close pairs common; wide codes
// make every priority fall back to the table number.
Pool GeneratedPool(std::mt19937& random, int n, bool ghost) {
  std::uniform_int_distribution<int> kind(0, 2);
  switch (kind(random)) {
    case 0: return test::RandomPool(random, n, ghost);
    case 1: {
      std::uniform_int_distribution<int> code(0, 1999);
      std::vector<int> e(n);
      for (int& x : e) x = code(random) - 1000;
      return PoolWithEntities(e, ghost);
    }
    default: {
      std::uniform_int_distribution<int> code(0, 1);
      std::vector<int> e(n);
      for (int& x : e) x = 100 + code(random);
      return PoolWithEntities(e, ghost);
    }
  }
}

TEST(BuildOptimisedDifferential, SmallAndMediumPools) {
  std::mt19937 random(2024);
  for (int n = 2; n <= 14; n += 2) {
    const int pools = n <= 8 ? 60 : n <= 12 ? 25 : 6;
    for (int k = 0; k < pools; ++k) {
      const bool ghost = k % 2 == 1;
      const Pool pool = GeneratedPool(random, n, ghost);
      SCOPED_TRACE("n=" + std::to_string(n) + " pool " + std::to_string(k));
      ExpectSameAsLiteral(pool);
    }
  }
}

TEST(BuildOptimisedDifferential, TheSixAndEightTeamExamples) {
  ExpectSameAsLiteral(PoolWithEntities({101, 202, 303, 303, 202, 101}));
  ExpectSameAsLiteral(PoolWithEntities({101, 101, 102, 205, 205, 301, 302, 401}));
}

TEST(BuildOptimisedDifferential, FourteenTeamClubPools) {
  std::mt19937 random(14);
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE("pool " + std::to_string(k));
    ExpectSameAsLiteral(test::ClubPool(random, 13 + k % 2));
  }
}

TEST(BuildOptimisedDifferential, SixteenTeams) {
  std::mt19937 random(16);
  for (bool ghost : {false, true}) ExpectSameAsLiteral(GeneratedPool(random, 16, ghost));
}

// The plain list of 18 teams holds 34,459,425 rounds (about 700 MB): run by hand with
//   ked_pool_tests --gtest_also_run_disabled_tests --gtest_filter='*Eighteen*'
TEST(BuildOptimisedDifferential, DISABLED_EighteenTeams) {
  std::mt19937 random(18);
  for (int k = 0; k < 3; ++k) ExpectSameAsLiteral(GeneratedPool(random, 18, k == 1));
}

}  // namespace
}  // namespace ked
