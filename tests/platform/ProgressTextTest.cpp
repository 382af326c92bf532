#include "platform/ProgressText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace ked {
namespace {

TEST(ProgressText, CountsAreGroupedAsTheLocaleGroups) {
  LocaleFormat fr = LocaleFormat::French();
  fr.thousandsSeparator = "\xE2\x80\xAF";
  const std::string g = fr.thousandsSeparator;
  EXPECT_EQ(FormatCount(0, fr), "0");
  EXPECT_EQ(FormatCount(999, fr), "999");
  EXPECT_EQ(FormatCount(1000, fr), "1" + g + "000");
  EXPECT_EQ(FormatCount(1307674368000ULL, fr), "1" + g + "307" + g + "674" + g + "368" + g + "000");
  EXPECT_EQ(FormatCount(UINT64_MAX, fr).size(), 20 + 6 * g.size());
  LocaleFormat en = fr;
  en.thousandsSeparator = ",";
  EXPECT_EQ(ProgressText(1234, 34459425, en), "1,234 / 34,459,425");
}

TEST(ProgressText, TheBarMovesFromZeroToItsEndWhateverTheSize) {
  for (uint64_t total : std::initializer_list<uint64_t>{1, 7, 999, 1000, 34459425, 1307674368000ULL, UINT64_MAX}) {
    EXPECT_EQ(ProgressStep(0, total), 0) << total;
    EXPECT_EQ(ProgressStep(total, total), kProgressSteps) << total;
    // Never backwards, never past its end.
    int last = 0;
    for (int i = 0; i <= 200; ++i) {
      const uint64_t done = total / 200 * i + (i == 200 ? total % 200 : 0);
      const int step = ProgressStep(done, total);
      EXPECT_GE(step, last) << total << " " << done;
      EXPECT_LE(step, kProgressSteps);
      last = step;
    }
    EXPECT_EQ(last, kProgressSteps) << total;
  }
  EXPECT_EQ(ProgressStep(0, 0), 0);
}

}  // namespace
}  // namespace ked
