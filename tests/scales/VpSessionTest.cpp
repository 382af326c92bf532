/*
 * Checks how VpSession turns a deal count and an IMP difference into the winner's and loser's VP
 * texts, the rows of the printed scale and the command-line listing lines. Each test sets deals
 * and IMPs through setters that report whether the value was taken, then reads the texts in the
 * French format. The scale test checks every report row against a second session set to that row's
 * difference, so the printed scale and the window can never disagree.
 */
#include <gtest/gtest.h>

#include <climits>

#include "scales/ScaleListings.h"
#include "scales/VpSession.h"

namespace ked {
namespace {

// One French locale is shared by every test, which is why each expected text uses a decimal comma.
const LocaleFormat kFrench = LocaleFormat::French();

// With no difference, both sides get half of the 20,00 that a match shares out.
TEST(VpSession, StartsAtFourteenDealsAndNoDifference) {
  const VpSession session;
  EXPECT_EQ(session.Deals(), 14);
  EXPECT_EQ(session.Imps(), 0);
  EXPECT_EQ(session.WinnerText(kFrench), "10,00");
  EXPECT_EQ(session.LoserText(kFrench), "10,00");
}

// A number outside its range is refused and changes nothing.
TEST(VpSession, NumbersOutsideTheirRangesAreRefused) {
  // The cases set the accepted ranges: 2 to 48 deals and 0 to 999 IMPs. Each range is probed just
  // inside and just outside its ends, and with negatives and the int extremes.
  const struct {
    bool deals;  // else the IMPs
    int value;
    bool taken;
  } cases[] = {
      {true, 1, false},  {true, 2, true},   {true, 48, true},      {true, 49, false},
      {true, 0, false},  {true, -14, false}, {true, INT_MAX, false}, {false, -1, false},
      {false, 0, true},  {false, 999, true}, {false, 1000, false},   {false, INT_MIN, false},
  };
  for (const auto& c : cases) {
    VpSession session;
    // 16 deals and 20 IMPs match neither the defaults nor any case value, so a refused call that
    // changed something would show.
    session.SetDeals(16);
    session.SetImps(20);
    const bool taken = c.deals ? session.SetDeals(c.value) : session.SetImps(c.value);
    EXPECT_EQ(taken, c.taken) << (c.deals ? "donnes " : "IMPs ") << c.value;
    // Only the setter that was called may change its value, and only when it was taken. For
    // example, {true, 49, false} must leave 16 deals and 20 IMPs.
    EXPECT_EQ(session.Deals(), c.deals && c.taken ? c.value : 16) << c.value;
    EXPECT_EQ(session.Imps(), !c.deals && c.taken ? c.value : 20) << c.value;
  }
}

TEST(VpSession, TheWinnersAndTheLosersVp) {
  // In every case the two texts add up to 20,00. More deals need a bigger difference for the same
  // share: 50 IMPs gives 17,51 at 32 deals, while 60 IMPs already gives 20,00 at 16 deals.
  const struct {
    int deals, imps;
    const char* winner;
    const char* loser;
  } cases[] = {
      {2, 1, "10,86", "9,14"},   {14, 5, "11,58", "8,42"},  {16, 20, "15,00", "5,00"},
      {16, 60, "20,00", "0,00"}, {32, 50, "17,51", "2,49"}, {48, 10, "11,70", "8,30"},
      {32, 0, "10,00", "10,00"}, {14, 95, "20,00", "0,00"}, {2, 999, "20,00", "0,00"},
      {48, 104, "20,00", "0,00"},
  };
  for (const auto& c : cases) {
    VpSession session;
    ASSERT_TRUE(session.SetDeals(c.deals));
    ASSERT_TRUE(session.SetImps(c.imps));
    EXPECT_EQ(session.WinnerText(kFrench), c.winner) << c.deals << " donnes, " << c.imps;
    EXPECT_EQ(session.LoserText(kFrench), c.loser) << c.deals << " donnes, " << c.imps;
  }
}

// The printed scale is that of the deals on screen, whatever the difference
// on screen: its row i gives what the window shows for i IMPs.
TEST(VpSession, TheScaleRowsAreWhatTheWindowShowsForEachDifference) {
  // The IMPs on screen are set to deals % 7, that is 2, 0, 6 and 6. This shows that the difference
  // entered has no effect on the printed scale.
  for (const int deals : {2, 14, 34, 48}) {
    VpSession printed;
    printed.SetDeals(deals);
    printed.SetImps(deals % 7);
    EXPECT_EQ(printed.ReportValue("Nbr_Donnes", 0, kFrench),
              "BAREME POUR MATCHS DE " + std::to_string(deals) + " DONNES");
    for (int row = 0; row < kVpScaleRows; ++row) {
      VpSession shown;
      shown.SetDeals(deals);
      // The reference session holds the row number as its difference, so row i of the report must
      // match what the window shows for i IMPs.
      shown.SetImps(row);
      EXPECT_EQ(printed.ReportValue("d_i", row, kFrench), std::to_string(row));
      EXPECT_EQ(printed.ReportValue("d_PvG", row, kFrench), shown.WinnerText(kFrench)) << row;
      EXPECT_EQ(printed.ReportValue("d_PvP", row, kFrench), shown.LoserText(kFrench)) << row;
    }
  }
}

TEST(VpSession, TheReportAnswersOnlyItsNamesAndItsRows) {
  VpSession session;
  session.SetDeals(34);
  // Row 87 is still a scale row, and at 34 deals it is not yet capped at 20,00.
  EXPECT_EQ(session.ReportValue("d_PvG", 87, kFrench), "19,98");
  EXPECT_EQ(session.ReportValue("d_PvP", 87, kFrench), "0,02");
  // The title belongs to no row.
  EXPECT_EQ(session.ReportValue("Nbr_Donnes", -1, kFrench), "BAREME POUR MATCHS DE 34 DONNES");
  // The names that depend on a row answer nothing for a row below 0 or at kVpScaleRows and beyond.
  for (const int row : {-1, kVpScaleRows, 255, 256})
    for (const char* name : {"d_i", "d_PvG", "d_PvP"})
      EXPECT_EQ(session.ReportValue(name, row, kFrench), std::nullopt) << name << " " << row;
  // The names must match exactly: a change of case, an unknown name, an empty name or a trailing
  // space answers nothing.
  for (const char* other : {"nbr_donnes", "D_i", "Titre", "", "d_PvG "})
    EXPECT_EQ(session.ReportValue(other, 5, kFrench), std::nullopt) << other;
  for (const std::string& name : VpSession::ReportVariables())
    EXPECT_NE(session.ReportValue(name, 5, kFrench), std::nullopt) << name;
}

// ked-cli's lines are read from a session: outside the window's ranges there
// is nothing to print.
TEST(VpSession, TheListingsAreTheSessions) {
  VpSession session;
  session.SetDeals(32);
  session.SetImps(30);
  // A listing line is the winner's text, one space, then the loser's text. The overloads that take
  // numbers must give the same line as a session holding those numbers.
  EXPECT_EQ(VpLine(session, kFrench), session.WinnerText(kFrench) + " " + session.LoserText(kFrench));
  EXPECT_EQ(VpLine(32, 30, kFrench), VpLine(session, kFrench));
  EXPECT_EQ(VpScaleListing(32, kFrench), VpScaleListing(session, kFrench));
  // Values the setters would refuse (1 deal, 1000 IMPs, 49 deals) give an empty string instead of
  // a line.
  EXPECT_EQ(VpLine(1, 30, kFrench), "");
  EXPECT_EQ(VpLine(14, 1000, kFrench), "");
  EXPECT_EQ(VpScaleListing(49, kFrench), "");
}

}  // namespace
}  // namespace ked
