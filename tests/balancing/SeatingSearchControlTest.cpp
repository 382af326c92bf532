// The search's bounds, its stop and what a window reads while it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stop_token>

#include "balancing/BalancingMemory.h"
#include "balancing/BalancingSearch.h"
#include "balancing/SeatingModel.h"
#include "balancing/SeatingWalk.h"
#include "support/SearchPace.h"

namespace ked {
namespace {

// Builds a scored study: rows[s - 1] lists the flagged tables of session s, the ranks follow
// SerpentineOrder(tables), and ScoreStudy fills the scores the tests compare.
BalancingStudy Study(int tables, std::vector<std::vector<int>> rows) {
  BalancingStudy study;
  study.tableCount = tables;
  study.sessionCount = static_cast<int>(rows.size());
  for (int s = 1; s <= study.sessionCount; ++s)
    for (int t : rows[s - 1]) study.SetFlag(s, t, true);
  study.SetRanks(SerpentineOrder(tables));
  ScoreStudy(study);
  return study;
}

// Sixteen tables, flags spread: thousands of subtrees, stopped at the 200th.
BalancingStudy LongStudy() { return Study(16, {{5}, {2, 3}, {7, 16}}); }

// A stopped search must leave the study scored for the seating it holds: scoring a copy again has
// to give the same standard deviation and the same M at every table.
void ExpectScored(const BalancingStudy& study) {
  BalancingStudy again = study;
  ScoreStudy(again);
  EXPECT_EQ(again.standardDeviation, study.standardDeviation);
  for (int t = 1; t <= study.tableCount; ++t) EXPECT_EQ(again.at(t).M, study.at(t).M);
  EXPECT_EQ(study.at(1).E, 1);
}

// Whatever the seated ranks, no completion goes below the bound: each of the
// bounds, since it is their greatest.
TEST(SeatingBoundTest, NoCompletionGoesBelowTheBound) {
  // A fixed seed, so the 1200 rounds draw the same studies and prefixes on every run.
  std::mt19937 random(7);
  for (int round = 0; round < 1200; ++round) {
    const int size = 5 + round % 6;  // 5 to 10 tables
    const int sparseness = 2 + round / 6 % 4;  // a flag in 2, 3, 4 or 5
    BalancingStudy study;
    study.tableCount = size;
    study.sessionCount = 1 + static_cast<int>(random() % 3);
    for (int s = 1; s <= study.sessionCount; ++s)
      for (int t = 1; t <= size; ++t) study.SetFlag(s, t, random() % sparseness == 0);
    // Every tenth study has its tables in classes.
    if (round % 10 == 9) {
      // Each entry pairs by index with tableCounts, and the study built from it replaces the
      // random one for that round.
      const std::vector<std::vector<int>> inClasses[] = {{{3, 5, 7}}, {{1, 3, 5, 7}}, {{4, 7}},
                                                         {{3, 5, 7, 9}}};
      const int tableCounts[] = {8, 8, 9, 10};
      const int pick = static_cast<int>(random() % 4);
      study = Study(tableCounts[pick], inClasses[pick]);
    }
    const int n = study.tableCount;
    const SeatingModel model(study);
    std::vector<int> tables;
    // Table 1 keeps rank 1, so only tables 2 to n are shuffled; their first depth tables form the
    // prefix, and depth runs from 0 to n - 2, so at least one table stays free.
    for (int t = 2; t <= n; ++t) tables.push_back(t);
    std::shuffle(tables.begin(), tables.end(), random);
    const int depth = static_cast<int>(random() % (n - 1));
    SeatingPrefix prefix(tables.begin(), tables.begin() + depth);

    Seating seating{};
    seating[1] = 1;
    // The d-th table of the prefix takes model.rankOrder[d], the rank the walk seats at that
    // depth.
    for (int d = 1; d <= depth; ++d) seating[prefix[d - 1]] = model.rankOrder[d];
    std::vector<int> freeTables(tables.begin() + depth, tables.end()), freeRanks;
    // The free ranks are sorted so that next_permutation walks every assignment of them to the
    // free tables once; with 6 tables and depth 2 that is 3 tables and 6 completions.
    for (int d = depth + 1; d < n; ++d) freeRanks.push_back(model.rankOrder[d]);
    std::sort(freeRanks.begin(), freeRanks.end());
    int64_t least = INT64_MAX;
    // Brute force: least ends as the smallest sum of squares over all completions of the prefix.
    do {
      for (size_t i = 0; i < freeTables.size(); ++i) seating[freeTables[i]] = freeRanks[i];
      least = std::min(least, model.SumOfSquares(seating));
    } while (std::next_permutation(freeRanks.begin(), freeRanks.end()));

    // A start no seating reaches: every part of the bound is worked out.
    const RankedSeating start{Decimal4::FromInt(1'000'000), 0, SerpentineOrder(n), true};
    // The walker shares the best seating, a test counter and a stop flag; only its LowerBound is
    // called here.
    SharedBest best(n, start);
    std::atomic<uint64_t> tests{0};
    std::atomic<bool> stop{false};
    SeatingWalker walker({model, best, tests, stop});
    ASSERT_LE(walker.LowerBound(prefix), least) << StudyKey(study) << " depth " << depth;
  }
}

// The studies whose tables fall into classes, every order within a class
// scoring alike, are told apart from the rest.
TEST(SeatingModelTest, FindsTablesInClasses) {
  struct Case {
    int tables;
    std::vector<std::vector<int>> rows;
    int classes;
  };
  const Case cases[] = {
      {14, {{5, 9, 11, 13}}, 2},  // within each class of 7, a difference set
      {14, {{5, 13}, {9, 11}}, 2},
      {15, {{4, 7, 10, 13}}, 3},
      {16, {{5, 9, 13}}, 4},
      {8, {{1, 3, 5, 7}}, 2},
      {14, {{5, 9, 11}}, 2},      // another difference set of 7
      {14, {{5, 9}}, 0},          // in classes, but the order within them counts
      {10, {{6}, {5}}, 0},
      {7, {{1, 2, 4}}, 0},        // every seating alike: nothing to tell apart
  };
  for (const Case& c : cases) {
    // Study is called again in the message only to print the key of the failing case.
    const SeatingModel model(Study(c.tables, c.rows));
    EXPECT_EQ(model.classCount, c.classes) << StudyKey(Study(c.tables, c.rows));
  }
}

TEST(SeatingPrefixesTest, CoverEverySeatingOnce) {
  // Lengths run from 0 to n - 2, since table 1 is fixed and the last free table has no choice
  // left.
  for (int n = 3; n <= 8; ++n)
    for (int length = 0; length <= n - 2; ++length) {
      const auto prefixes = SeatingPrefixes(n, length);
      uint64_t subtrees = 1;
      // The count is (n - 1)(n - 2)... over length factors, e.g. n = 5, length 2 gives 4 * 3 = 12,
      // and length 0 gives the single empty prefix; sorted with no equal neighbours means each
      // prefix is distinct.
      for (int i = 0; i < length; ++i) subtrees *= static_cast<uint64_t>(n - 1 - i);
      EXPECT_EQ(prefixes.size(), subtrees);
      EXPECT_TRUE(std::is_sorted(prefixes.begin(), prefixes.end()));
      EXPECT_EQ(std::adjacent_find(prefixes.begin(), prefixes.end()), prefixes.end());
    }
}

TEST(RunSeatingSearchTest, AStopRequestEndsTheSearchWithTheBestSoFar) {
  // Both one and two threads must notice the stop token.
  for (int threads : {1, 2}) {
    BalancingStudy study = LongStudy();
    const Decimal4 start = study.standardDeviation;
    std::stop_source stop;
    SearchOptions options;
    options.threads = threads;
    options.stop = stop.get_token();
    // The pace hook is called with the count taken; at 200 the stop is requested, well before the
    // 16-table search could finish.
    const test::SearchPaceScope pace([&](uint64_t taken) {
      if (taken == 200) stop.request_stop();
    });
    const SearchOutcome outcome = RunSeatingSearch(study, options);
    EXPECT_FALSE(outcome.proven);
    EXPECT_LT(outcome.tests, SeatingCount(16));
    EXPECT_LE(study.standardDeviation, start);
    ExpectScored(study);
  }
}

// The same stop through an atomic flag instead of a stop token, as a signal handler would set it.
TEST(RunSeatingSearchTest, AFlagSetAsBySignalHandlerStopsItToo) {
  BalancingStudy study = LongStudy();
  std::atomic<bool> interrupted{false};
  SearchOptions options;
  options.stopFlag = &interrupted;
  const test::SearchPaceScope pace([&](uint64_t taken) {
    if (taken == 200) interrupted.store(true);
  });
  const SearchOutcome outcome = RunSeatingSearch(study, options);
  EXPECT_FALSE(outcome.proven);
  EXPECT_LT(outcome.tests, SeatingCount(16));
  ExpectScored(study);
}

// A stop already requested before the call: not one seating is tested, yet the study stays scored.
TEST(RunSeatingSearchTest, StoppedBeforeItStartsItTestsNothing) {
  BalancingStudy study = LongStudy();
  std::stop_source stop;
  stop.request_stop();
  SearchOptions options;
  options.stop = stop.get_token();
  const SearchOutcome outcome = RunSeatingSearch(study, options);
  EXPECT_FALSE(outcome.proven);
  EXPECT_EQ(outcome.tests, 0u);
  ExpectScored(study);
}

TEST(RunSeatingSearchTest, TheMonitorShowsTheCountsAndTheBest) {
  // Ten tables with table 1 fixed give 9! = 362880 seatings, the monitor's total and its final
  // test count.
  BalancingStudy study = Study(10, {{6}, {5}});
  SearchMonitor monitor;
  SearchOptions options;
  options.monitor = &monitor;
  bool sawRunning = false;
  // Runs during the search: the monitor must report it running, and its test count must never lag
  // the count the callback receives.
  options.callbacks.progress = [&](uint64_t tests) {
    sawRunning = sawRunning || monitor.Running();
    EXPECT_EQ(monitor.Total(), 362880u);
    EXPECT_LE(tests, monitor.Tests());
  };
  const SearchOutcome outcome = RunSeatingSearch(study, options);
  EXPECT_TRUE(outcome.proven);
  EXPECT_TRUE(sawRunning);
  EXPECT_FALSE(monitor.Running());
  EXPECT_EQ(monitor.Tests(), 362880u);
  EXPECT_GE(monitor.BestVersion(), 2u);  // the start, then at least one better seating
  const BalancingStudy best = monitor.Best();
  EXPECT_EQ(InitialOrderText(best.Ranks(), 10), "1-9-3-7-5-6-4-8-2-10-");
  EXPECT_EQ(best.standardDeviation.raw, 8944);
}

}  // namespace
}  // namespace ked
