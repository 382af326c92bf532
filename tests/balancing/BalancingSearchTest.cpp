#include "balancing/BalancingSearch.h"
#include "balancing/BalancingMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace ked {
namespace {

// The plain search, as the command is described: the walk over free ranks,
// every seating scored from scratch, the first strictly better one kept.
struct PlainResult {
  BalancingStudy best;
  uint64_t tests = 0;
  std::vector<std::string> improvements;  // seatings that became the best, in order
};

PlainResult PlainSearch(const BalancingStudy& start) {
  PlainResult result{start, 0, {}};
  BalancingStudy study = start;
  const int n = study.tableCount;
  std::array<int, kMaxBalancingTables + 2> seating{};
  auto used = [&](int rank, int level) {
    for (int t = 1; t < level; ++t)
      if (seating[t] == rank) return true;
    return false;
  };
  seating[1] = 1;
  int level = 2;
  while (level > 1) {
    int v = 1;
    while (v <= n && used(v, level)) ++v;
    if (v <= n) {
      seating[level++] = v;
      if (level > n) {
        for (int t = 1; t <= n; ++t) study.at(t).E = seating[t];
        ScoreStudy(study);
        if (result.best.standardDeviation > study.standardDeviation) {
          result.best = study;
          result.improvements.push_back(InitialOrderText(study.Ranks(), n));
        }
        ++result.tests;
      }
    } else {
      level -= 2;
      while (level >= 2) {
        int w = seating[level] + 1;
        while (w <= n && used(w, level)) ++w;
        if (w <= n) {
          seating[level++] = w;
          break;
        }
        --level;
      }
    }
  }
  return result;
}

BalancingStudy DefaultStudy() {
  BalancingStudy study;
  ResetStudy(study);
  return study;
}

std::vector<int> MRow(const BalancingStudy& study) {
  std::vector<int> m;
  for (int t = 1; t <= study.tableCount; ++t) m.push_back(study.at(t).M);
  return m;
}

TEST(SeatingCountTest, IsNMinusOneFactorial) {
  EXPECT_EQ(SeatingCount(3), 2u);
  EXPECT_EQ(SeatingCount(10), 362880u);
  EXPECT_EQ(SeatingCount(13), 479001600u);
  EXPECT_EQ(SeatingCount(17), 20922789888000u);
}

TEST(ProgressShiftTest, BringsTheTotalIntoThirtyTwoBits) {
  EXPECT_EQ(ProgressShift(SeatingCount(13)), 0);
  EXPECT_EQ(ProgressShift(uint64_t{INT_MAX}), 0);
  EXPECT_EQ(ProgressShift(uint64_t{INT_MAX} + 1), 1);
  EXPECT_EQ(ProgressShift(SeatingCount(14)), 2);
  EXPECT_EQ(ProgressShift(SeatingCount(17)), 14);
}

// The counters of the window: grouped by thousands with the locale's own
// separator, and read back by that locale.
TEST(SearchCountTextTest, GroupsThousandsAsTheLocaleDoes) {
  LocaleFormat french = LocaleFormat::French();
  EXPECT_EQ(SearchCountText(0, french), "0");
  EXPECT_EQ(SearchCountText(999, french), "999");
  EXPECT_EQ(SearchCountText(362880, french), "362\u00A0880");
  EXPECT_EQ(SearchCountText(1307674368000ull, french), "1\u00A0307\u00A0674\u00A0368\u00A0000");
  EXPECT_EQ(SearchCountText(UINT64_MAX, french).size(), 20u + 6 * 2);
  LocaleFormat english;
  english.thousandsSeparator = ",";
  english.decimalSeparator = ".";
  EXPECT_EQ(SearchCountText(1000, english), "1,000");
  LocaleFormat narrow = french;
  narrow.thousandsSeparator = "\u202F";  // Qt's French
  std::mt19937_64 draw(22);
  for (const LocaleFormat& locale : {french, english, narrow})
    for (int i = 0; i < 200; ++i) {
      const uint64_t count = draw() >> (11 + i % 50);  // exact in a double
      const auto back = ParseGroupedFloat(SearchCountText(count, locale), locale);
      ASSERT_TRUE(back.has_value()) << SearchCountText(count, locale);
      EXPECT_EQ(static_cast<uint64_t>(*back), count);
    }
}

TEST(DeviationOfSumsTest, AgreesWithScoreStudy) {
  std::mt19937 random(17);
  for (int i = 0; i < 5000; ++i) {
    BalancingStudy study;
    study.tableCount = kMinBalancingTables + static_cast<int>(random() % 15);
    study.sessionCount = 3;
    for (int s = 1; s <= 3; ++s)
      for (int t = 1; t <= study.tableCount; ++t) study.SetFlag(s, t, random() % 3 == 0);
    Seating e{};
    for (int t = 1; t <= study.tableCount; ++t) e[t] = t;
    std::shuffle(e.begin() + 1, e.begin() + study.tableCount + 1, random);
    study.SetRanks(e);
    ScoreStudy(study);
    int64_t sum = 0, squares = 0;
    for (int t = 1; t <= study.tableCount; ++t) {
      sum += study.at(t).M;
      squares += int64_t{study.at(t).M} * study.at(t).M;
    }
    ASSERT_EQ(DeviationOfSums(sum, squares, study.tableCount), study.standardDeviation);
  }
}

TEST(SearchBestSeatingTest, TwoSessionsOfTenTables) {
  BalancingStudy study = DefaultStudy();
  study.sessionCount = 2;
  ScoreStudy(study);
  ASSERT_EQ(study.standardDeviation.raw, 34928);
  std::vector<uint64_t> reported;
  const uint64_t tests =
      SearchBestSeating(study, {[&](uint64_t t) { reported.push_back(t); }, nullptr});
  EXPECT_EQ(tests, 362880u);
  EXPECT_EQ(InitialOrderText(study.Ranks(), 10), "1-9-3-7-5-6-4-8-2-10-");
  EXPECT_EQ(MRow(study), (std::vector<int>{11, 10, 12, 10, 12, 11, 10, 12, 10, 12}));
  EXPECT_EQ(study.mean.raw, 110000);
  EXPECT_EQ(study.standardDeviation.raw, 8944);
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 362880u / 128 * 128);
  for (size_t i = 0; i < reported.size(); ++i) {
    EXPECT_EQ(reported[i] % 128, 0u);
    if (i > 0) {
      EXPECT_GT(reported[i], reported[i - 1]);
    }
  }
}

TEST(SearchBestSeatingTest, EqualDeviationsKeepTheStartingSeating) {
  BalancingStudy study = DefaultStudy();
  ScoreStudy(study);
  int improvements = 0;
  EXPECT_EQ(SearchBestSeating(study, {nullptr, [&](const BalancingStudy&) { ++improvements; }}),
            362880u);
  EXPECT_EQ(InitialOrderText(study.Ranks(), 10), "1-7-8-2-6-9-3-5-10-4-");
  EXPECT_EQ(improvements, 0);
}

TEST(SearchBestSeatingTest, ThreeTablesTestTwoSeatingsAndSmallStudiesReportNoProgress) {
  for (int n = 3; n <= 6; ++n) {
    BalancingStudy study = DefaultStudy();
    study.tableCount = n;
    study.SetRanks(SerpentineOrder(n));
    study.at(2).S = 1;
    ScoreStudy(study);
    int progress = 0;
    EXPECT_EQ(SearchBestSeating(study, {[&](uint64_t) { ++progress; }, nullptr}), SeatingCount(n));
    EXPECT_EQ(progress, 0) << n;
  }
}

// A study of random shape and starting seating (rank 1 anywhere: a typed order).
BalancingStudy RandomStudy(std::mt19937& random, int n) {
  BalancingStudy study;
  study.tableCount = n;
  study.sessionCount = 1 + static_cast<int>(random() % 3);
  const int density = 2 + static_cast<int>(random() % 5);
  for (int s = 1; s <= 3; ++s)
    for (int t = 1; t <= kMaxBalancingTables; ++t) study.SetFlag(s, t, random() % density == 0);
  Seating e{};
  for (int t = 1; t <= n; ++t) e[t] = t;
  std::shuffle(e.begin() + 1, e.begin() + n + 1, random);
  study.SetRanks(e);
  ScoreStudy(study);
  return study;
}

// Runs the search on `threads` threads; the improvements it reports must each
// come before the one before (a lower deviation, or the same deviation and an
// earlier seating), the first strictly better than the start, the last one the
// answer.
SearchOutcome Search(BalancingStudy& study, int threads) {
  const int n = study.tableCount;
  std::vector<BalancingStudy> improvements;
  SearchOptions options;
  options.threads = threads;
  options.callbacks.improved = [&](const BalancingStudy& s) { improvements.push_back(s); };
  const Decimal4 start = study.standardDeviation;
  const SearchOutcome outcome = RunSeatingSearch(study, options);
  for (size_t i = 0; i < improvements.size(); ++i) {
    const BalancingStudy& s = improvements[i];
    if (i == 0) {
      EXPECT_LT(s.standardDeviation, start);
    } else {
      const BalancingStudy& before = improvements[i - 1];
      EXPECT_TRUE(s.standardDeviation < before.standardDeviation ||
                  (s.standardDeviation == before.standardDeviation &&
                   s.Ranks() < before.Ranks()));
    }
  }
  if (!improvements.empty()) {
    EXPECT_EQ(InitialOrderText(improvements.back().Ranks(), n), InitialOrderText(study.Ranks(), n));
  }
  return outcome;
}

void ExpectSameStudy(const BalancingStudy& actual, const BalancingStudy& expected) {
  const int n = expected.tableCount;
  EXPECT_EQ(InitialOrderText(actual.Ranks(), n), InitialOrderText(expected.Ranks(), n));
  EXPECT_EQ(MRow(actual), MRow(expected));
  EXPECT_EQ(actual.mean, expected.mean);
  EXPECT_EQ(actual.standardDeviation, expected.standardDeviation);
}

void ExpectSameAsPlain(const BalancingStudy& start, std::initializer_list<int> threadCounts = {1, 2}) {
  const PlainResult plain = PlainSearch(start);
  SCOPED_TRACE(StudyLine(start));
  for (int threads : threadCounts) {
    SCOPED_TRACE(threads);
    BalancingStudy fast = start;
    const SearchOutcome outcome = Search(fast, threads);
    EXPECT_TRUE(outcome.proven);
    EXPECT_EQ(outcome.tests, plain.tests);
    ExpectSameStudy(fast, plain.best);
  }
}

TEST(SearchBestSeatingTest, SameResultAsThePlainSearchOnGeneratedStudies) {
  std::mt19937 random(2024);
  for (int round = 0; round < 700; ++round) {
    const int n = 3 + round % 7;  // 3 to 9 tables
    ExpectSameAsPlain(RandomStudy(random, n));
  }
  for (int round = 0; round < 12; ++round) ExpectSameAsPlain(RandomStudy(random, 10), {1, 2, 8});
  for (int round = 0; round < 3; ++round) ExpectSameAsPlain(RandomStudy(random, 11), {2});
}

// One to three positions not played in each session, spread at random (the
// shapes the bounds find hardest), from the serpentine, as the window starts.
BalancingStudy SpreadStudy(std::mt19937& random, int n, int sessions) {
  BalancingStudy study;
  study.tableCount = n;
  study.sessionCount = sessions;
  for (int s = 1; s <= sessions; ++s) {
    const int flags = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < flags; ++i) study.SetFlag(s, 1 + static_cast<int>(random() % n), true);
  }
  study.SetRanks(SerpentineOrder(n));
  ScoreStudy(study);
  return study;
}

TEST(SearchBestSeatingTest, SameResultAsThePlainSearchOnSpreadFlagsFromTheSerpentine) {
  std::mt19937 random(16);
  for (int round = 0; round < 40; ++round)
    ExpectSameAsPlain(SpreadStudy(random, 7 + round % 4, 1 + round % 3), {1, 2, 8});
}

// Beyond what the plain search can test in a unit test: one thread, two and
// eight threads must agree seating for seating.
TEST(SearchBestSeatingTest, SameResultWhateverTheThreadCountOnLargerStudies) {
  std::mt19937 random(1712);
  for (int round = 0; round < 24; ++round) {
    const int n = 11 + round % 3;  // 11 to 13 tables
    BalancingStudy study = SpreadStudy(random, n, 1 + static_cast<int>(random() % 3));
    if (round % 2 == 0) {  // a typed starting seating
      study.SetRanks(RandomStudy(random, n).Ranks());
      ScoreStudy(study);
    }
    SCOPED_TRACE(StudyLine(study));
    BalancingStudy one = study;
    const SearchOutcome reference = Search(one, 1);
    EXPECT_TRUE(reference.proven);
    EXPECT_EQ(reference.tests, SeatingCount(n));
    for (int threads : {2, 8}) {
      BalancingStudy many = study;
      const SearchOutcome outcome = Search(many, threads);
      EXPECT_EQ(outcome.tests, reference.tests);
      ExpectSameStudy(many, one);
    }
  }
}

// Shapes where the shortcuts and the symmetries of the search matter most.
TEST(SearchBestSeatingTest, SameResultAsThePlainSearchOnSpecialShapes) {
  struct Shape {
    int tables;
    std::vector<std::vector<int>> rows;  // positions not played, by session
  };
  const Shape shapes[] = {
      {7, {{1, 2, 4}}},             // a difference set: every seating alike
      {7, {{1, 2, 4}, {3}}},        // nearly so
      {9, {{1, 2, 3, 4, 5, 6, 7, 8, 9}}},  // every position: all sums equal
      {8, {{3}, {3}}},              // one position, twice
      {9, {{2, 9}}},                // mirror pair
      {8, {{1}, {5}}},
      {9, {{1}, {2}, {3}}},
      {10, {{6}, {5}}},
      // Tables in classes, every order within a class alike: the search has
      // to tell the class sums apart.
      {8, {{3, 5, 7}}},
      {10, {{3, 5, 7, 9}}},
      {10, {{3, 7}, {5, 9}}},
      {9, {{4, 7}}},
      {8, {{1, 3, 5, 7}}},
  };
  std::mt19937 random(99);
  for (const Shape& shape : shapes) {
    BalancingStudy study;
    study.tableCount = shape.tables;
    study.sessionCount = static_cast<int>(shape.rows.size());
    for (int s = 1; s <= study.sessionCount; ++s)
      for (int t : shape.rows[s - 1]) study.SetFlag(s, t, true);
    for (int start = 0; start < 2; ++start) {
      Seating e{};
      for (int t = 1; t <= shape.tables; ++t) e[t] = t;
      if (start == 1) std::shuffle(e.begin() + 1, e.begin() + shape.tables + 1, random);
      study.SetRanks(e);
      ScoreStudy(study);
      ExpectSameAsPlain(study, {1, 2, 8});
    }
  }
}

}  // namespace
}  // namespace ked
