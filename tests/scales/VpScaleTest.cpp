#include <gtest/gtest.h>

#include "scales/VpScale.h"

namespace ked {
namespace {

std::string Pair(int deals, int imps) {
  const LocaleFormat fr = LocaleFormat::French();
  const int margin = VpMargin(static_cast<uint8_t>(deals), static_cast<uint8_t>(imps));
  return WinnerVp(margin, fr) + "/" + LoserVp(margin, fr);
}

// Winner/loser at 1, 5, 10, 20, 30 and 50 IMPs.
TEST(VpScale, TellingValues) {
  const int imps[] = {1, 5, 10, 20, 30, 50};
  const struct {
    int deals;
    const char* vp[6];
  } rows[] = {
      // clang-format off
      {2,  {"10,86/9,14", "13,78/6,22", "16,46/3,54", "19,73/0,27", "20,00/0,00", "20,00/0,00"}},
      {14, {"10,33/9,67", "11,58/8,42", "12,97/7,03", "15,26/4,74", "17,04/2,96", "19,47/0,53"}},
      {16, {"10,31/9,69", "11,48/8,52", "12,80/7,20", "15,00/5,00", "16,73/3,27", "19,16/0,84"}},
      {32, {"10,22/9,78", "11,07/8,93", "12,05/7,95", "13,78/6,22", "15,24/4,76", "17,51/2,49"}},
      {48, {"10,18/9,82", "10,88/9,12", "11,70/8,30", "13,18/6,82", "14,46/5,54", "16,55/3,45"}},
      // clang-format on
  };
  for (const auto& row : rows)
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(Pair(row.deals, imps[k]), row.vp[k])
          << row.deals << " donnes, " << imps[k] << " IMPs";
  // The cap reached exactly (x = 3), and the last printed rows of long matches.
  EXPECT_EQ(Pair(16, 60), "20,00/0,00");
  EXPECT_EQ(Pair(34, 87), "19,98/0,02");
  EXPECT_EQ(Pair(48, 87), "19,19/0,81");
}

TEST(VpScale, FirstDifferenceAtTwentyThenStaysThere) {
  const struct { int deals, first; } cases[] = {{2, 22}, {14, 57}, {16, 60}, {32, 85}, {48, 104}};
  for (const auto& c : cases) {
    int first = -1;
    for (int m = 0; m <= 255; ++m) {
      const int margin = VpMargin(static_cast<uint8_t>(c.deals), static_cast<uint8_t>(m));
      if (first < 0 && margin == 1000) first = m;
      if (first >= 0) {
        EXPECT_EQ(margin, 1000) << c.deals << " donnes, " << m << " IMPs";
      }
    }
    EXPECT_EQ(first, c.first) << c.deals << " donnes";
  }
}

TEST(VpScale, MarginGrowsFromZeroAndBothSidesAddUpToTwenty) {
  const LocaleFormat fr = LocaleFormat::French();
  for (int n = 2; n <= 48; ++n) {
    EXPECT_EQ(VpMargin(static_cast<uint8_t>(n), 0), 0);
    int previous = 0;
    for (int m = 1; m <= 90; ++m) {
      const int margin = VpMargin(static_cast<uint8_t>(n), static_cast<uint8_t>(m));
      EXPECT_GE(margin, previous) << n << " donnes, " << m << " IMPs";
      EXPECT_LE(margin, 1000);
      previous = margin;
      const double total =
          *ParseFloat(WinnerVp(margin, fr), fr) + *ParseFloat(LoserVp(margin, fr), fr);
      EXPECT_NEAR(total, 20.0, 1e-9);
    }
  }
}

// Cells where plain rounding lets an IMP gain more than the one before, and
// cells that stay as rounded: the formula's hundredths, then the scale's.
TEST(VpScale, PublishedCorrectionRaisesSomeRoundedCellsByOneHundredth) {
  const struct {
    int deals, imps, rounded, published;
  } cells[] = {
      {32, 30, 523, 524}, {32, 50, 750, 751}, {48, 87, 918, 919}, {14, 8, 243, 244},
      {14, 9, 271, 271},  {16, 20, 500, 500}, {34, 87, 998, 998}, {16, 60, 1000, 1000},
      {2, 1, 86, 86},
  };
  for (const auto& c : cells) {
    const auto deals = static_cast<uint8_t>(c.deals), imps = static_cast<uint8_t>(c.imps);
    EXPECT_EQ(RoundedVpMargin(deals, imps), c.rounded) << c.deals << " donnes, " << c.imps << " IMPs";
    EXPECT_EQ(VpMargin(deals, imps), c.published) << c.deals << " donnes, " << c.imps << " IMPs";
  }
  // 14 deals, 7 to 9 IMPs: gains of 0,28 and 0,27 once mended (0,27 then 0,28 as rounded).
  EXPECT_EQ(Pair(14, 7), "12,16/7,84");
  EXPECT_EQ(Pair(14, 8), "12,44/7,56");
  EXPECT_EQ(Pair(14, 9), "12,71/7,29");
}

// Over every printed cell, and on to where the scale reaches 20,00: never a
// gain greater than the one before, never below the rounded formula, and
// raised only where a lower value would break that.
TEST(VpScale, EachImpIsWorthNoMoreThanTheOneBefore) {
  int changed = 0;
  for (int n = kVpMinDeals; n <= kVpMaxDeals; ++n) {
    const auto deals = static_cast<uint8_t>(n);
    auto margin = [&](int m) { return VpMargin(deals, static_cast<uint8_t>(m)); };
    for (int m = 0; m < kVpScaleRows; ++m)
      changed += margin(m) != RoundedVpMargin(deals, static_cast<uint8_t>(m));
    for (int m = 1; m < 255 && margin(m) < 1000; ++m) {
      SCOPED_TRACE(std::to_string(n) + " donnes, " + std::to_string(m) + " IMPs");
      const int gain = margin(m) - margin(m - 1), next = margin(m + 1) - margin(m);
      EXPECT_LE(next, gain);
      EXPECT_GE(next, 0);
      const int rounded = RoundedVpMargin(deals, static_cast<uint8_t>(m));
      EXPECT_GE(margin(m), rounded);
      if (margin(m) > rounded) {
        EXPECT_GT(next + 1, gain - 1) << "raised without need";
      }
    }
  }
  // As counted on the published scales: 620 of the 4,136 printed cells.
  EXPECT_EQ(changed, 620);
}

TEST(VpScale, NoDealsGivesTheWholeMarginInsteadOfDividingByZero) {
  EXPECT_EQ(VpMargin(0, 0), 0);
  EXPECT_EQ(VpMargin(0, 5), 1000);
}

TEST(VpScale, TitleAndTextsFollowTheLocale) {
  EXPECT_EQ(VpScaleTitle(14), "BAREME POUR MATCHS DE 14 DONNES");
  LocaleFormat english = LocaleFormat::French();
  english.decimalSeparator = ".";
  EXPECT_EQ(WinnerVp(526, english), "15.26");
  EXPECT_EQ(LoserVp(526, english), "4.74");
  EXPECT_EQ(WinnerVp(0, LocaleFormat::French()), "10,00");
}

}  // namespace
}  // namespace ked
