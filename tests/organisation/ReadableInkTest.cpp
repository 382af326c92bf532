// The ink of the coloured fields reads on every background the windows use.
#include "organisation/ReadableInk.h"

#include <gtest/gtest.h>

#include "organisation/Distribution.h"
#include "organisation/PattonBonus.h"

namespace ked::orga {
namespace {

TEST(ReadableInk, ContrastRatiosOfKnownPairs) {
  EXPECT_NEAR(ContrastRatio(kBlackInk, kWhiteInk), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x777777, 0x777777), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x0000FF, kBlackInk), 5.25, 0.01);  // red
  EXPECT_NEAR(ContrastRatio(0x008000, kBlackInk), 4.09, 0.01);  // green: too little
  EXPECT_NEAR(ContrastRatio(0x008000, kWhiteInk), 5.14, 0.01);
}

// Every background of the organisation window gets an ink of 4.5:1 or better.
TEST(ReadableInk, EveryFieldColourOfTheWindowReads) {
  std::vector<uint32_t> backgrounds = {kShareRed, kShareGreen};
  for (PattonAdvice advice : {PattonAdvice::Red, PattonAdvice::Orange, PattonAdvice::Yellow,
                              PattonAdvice::Green})
    backgrounds.push_back(AdviceColour(advice));
  for (uint32_t background : backgrounds)
    EXPECT_GE(ContrastRatio(background, ReadableInkOn(background)), 4.5) << std::hex << background;
  EXPECT_EQ(ReadableInkOn(kShareGreen), kWhiteInk);
  EXPECT_EQ(ReadableInkOn(kShareRed), kBlackInk);
}

}  // namespace
}  // namespace ked::orga
