// ked-cli vp and gana as installed: they take what the windows take.
#include <gtest/gtest.h>

#include <string>

#include "scales/VpScale.h"
#include "support/KedCli.h"

namespace ked {
namespace {

using ScalesCli = test::KedCliTest;
using test::RunKedCli;

// Beyond the scale's top, up to the window's highest difference: 20,00.
TEST_F(ScalesCli, VpTakesTheWindowsDifferences) {
  for (const int imps : {95, 256, kVpMaxImps}) {
    const CommandRun run = RunKedCli("vp 14 " + std::to_string(imps));
    EXPECT_EQ(run.exitCode, 0) << imps;
    EXPECT_EQ(run.output, "20,00 0,00\n") << imps;
  }
  EXPECT_EQ(RunKedCli("vp 14 " + std::to_string(kVpMaxImps + 1)).exitCode, 64);
}

TEST_F(ScalesCli, GanaStartsAsTheWindowTakesThem) {
  for (const char* start : {"15:30", "1530", "15:30:00"}) {
    const CommandRun run = RunKedCli(std::string("gana 14 --start ") + start);
    EXPECT_EQ(run.exitCode, 0) << start;
    EXPECT_NE(run.output.find("15:30:00 17:25:30"), std::string::npos) << start << "\n" << run.output;
  }
  for (const char* start : {"1::", "25:00", "15"}) {
    const CommandRun run = RunKedCli(std::string("gana 14 --start ") + start);
    EXPECT_EQ(run.exitCode, 64) << start;
    EXPECT_NE(run.output.find("n'est pas une heure"), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace ked
