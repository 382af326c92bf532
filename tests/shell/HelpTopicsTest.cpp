// Every help number that F1 may ask for has its own page in the help file.
#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "platform/HelpFile.h"
#include "shell/HelpTopics.h"

namespace ked {
namespace {

TEST(HelpTopics, EveryNumberHasItsOwnPage) {
  const auto content = ReadFileBytes(std::string(KED_SOURCE_DIR) + "/install/Util_Ked.hlp");
  ASSERT_TRUE(content);
  for (const HelpTopic& topic : WindowHelpTopics()) {
    const auto page = FindHelpPage(*content, topic.number);
    ASSERT_TRUE(page) << topic.window << "." << topic.control;
    EXPECT_EQ(page->number, topic.number) << topic.window << "." << topic.control;
    EXPECT_FALSE(page->body.empty()) << topic.number;
  }
}

TEST(HelpTopics, EverySecondaryWindowHasAPage) {
  for (const char* window : {"TUtilFMod", "TUtilGhaF", "TPoulFPrg", "TFUtil_Equilibre",
                             "TApropos", "TOrga_FOrga", "TFMouvChoix", "TUtil_FPV"}) {
    bool found = false;
    for (const HelpTopic& topic : WindowHelpTopics())
      found |= topic.window == window && topic.control.empty();
    EXPECT_TRUE(found) << window;
  }
}

}  // namespace
}  // namespace ked
