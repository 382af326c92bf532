// ked-cli patton and timetable as installed: they take what the window takes.
#include <gtest/gtest.h>

#include <string>

#include "organisation/PattonBonus.h"
#include "support/KedCli.h"

namespace ked::orga {
namespace {

using OrganisationCli = test::KedCliTest;
using test::RunKedCli;

// The window's ranges, bound for bound: inside computed, outside refused naming the range.
TEST_F(OrganisationCli, PattonTakesTheWindowsRanges) {
  const std::string rounds = std::to_string(kPattonRounds.low);
  const std::string teams = std::to_string(kPattonTeams.low);
  const struct {
    std::string arguments;
    bool taken;
  } cases[] = {
      {std::to_string(kPattonTeams.low) + " " + rounds, true},
      {std::to_string(kPattonTeams.high) + " " + rounds, true},
      {std::to_string(kPattonTeams.low - 1) + " " + rounds, false},
      {std::to_string(kPattonTeams.high + 1) + " " + rounds, false},
      {teams + " " + std::to_string(kPattonRounds.high), true},
      {teams + " " + std::to_string(kPattonRounds.low - 1), false},
      {teams + " " + std::to_string(kPattonRounds.high + 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CommandRun run = RunKedCli("patton " + c.arguments);
    EXPECT_EQ(run.exitCode, c.taken ? 0 : 64) << run.output;
    EXPECT_EQ(run.output.find("Division par zéro"), std::string::npos) << run.output;
    if (!c.taken) EXPECT_NE(run.output.find(" à "), std::string::npos) << run.output;
  }
}

TEST_F(OrganisationCli, TimetableStartsAsTheWindowTakesThem) {
  const std::string day = "timetable --type Paires --date 2011-10-15 --sessions 1 --deals 26 --start ";
  for (const char* start : {"14:00", "1400", "14:00:00", "14h00"}) {
    const CommandRun run = RunKedCli(day + start);
    EXPECT_EQ(run.exitCode, 0) << start << "\n" << run.output;
    EXPECT_NE(run.output.find("Horraire: Samedi :14h00 - Fin vers 17h25"), std::string::npos)
        << start << "\n" << run.output;
  }
  for (const char* start : {"14:00:30", "24:00", "14", "midi"}) {
    const CommandRun run = RunKedCli(day + start);
    EXPECT_EQ(run.exitCode, 64) << start << "\n" << run.output;
    EXPECT_NE(run.output.find("n'est pas une heure"), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace ked::orga
