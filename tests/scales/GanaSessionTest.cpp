#include <gtest/gtest.h>

#include <climits>

#include "scales/GanaSession.h"
#include "scales/ScaleListings.h"

namespace ked {
namespace {

const LocaleFormat kFrench = LocaleFormat::French();
const int k14h = 14 * 3600;

std::string Text(const GanaSession& session, const std::string& name,
                 const LocaleFormat& locale = kFrench) {
  const GanaReportValue value = session.ReportValue(name, locale);
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : "<pas un texte>";
}

std::vector<std::string> Times(const GanaSession& session) {
  return {Text(session, "Time1"), Text(session, "Time2"), Text(session, "Time3"),
          Text(session, "Time4")};
}

TEST(GanaSession, StartsWithTheWindowsDefaults) {
  const GanaSession session;
  const struct {
    const char* name;
    const char* text;
  } texts[] = {
      {"EqA", "(8)  Equipe"}, {"EqB", "(11)  Equipe"}, {"EqC", "(14) Equipe "},
      {"Ta1", "B10"},         {"Ta2", "B11"},          {"Ta3", "B12"},
      {"Se1", "1-14"},        {"Se2", "15-28"},        {"Se3", "29-42"},
      {"Time1", "14:00:00"},  {"Time2", "15:55:30"},   {"Time3", "17:51:00"},
      {"Time4", "19:46:30"},
  };
  for (const auto& t : texts) EXPECT_EQ(Text(session, t.name), t.text) << t.name;
  EXPECT_EQ(std::get<long long>(session.ReportValue("NbDo", kFrench)), 14);
  EXPECT_TRUE(std::get<bool>(session.ReportValue("MiTemps", kFrench)));
  EXPECT_TRUE(session.Screens());
  EXPECT_FALSE(session.HalfTime());
  EXPECT_EQ(session.UnsavedWork(), "");
}

// The boards rewrite the series and the ends, whatever was typed there; a
// number outside 1..32 is refused and changes nothing.
TEST(GanaSession, BoardsRewriteTheSeriesAndTheEndsOrAreRefused) {
  const struct {
    int boards;
    bool taken;
    std::array<std::string, 3> series;
    std::vector<std::string> times;
  } cases[] = {
      {1, true, {"1-1", "2-2", "3-3"}, {"14:00:00", "14:08:15", "14:16:30", "14:24:45"}},
      {32, true, {"1-32", "33-64", "65-96"}, {"14:00:00", "18:24:00", "22:48:00", "03:12:00"}},
      {12, true, {"1-12", "13-24", "25-36"}, {"14:00:00", "15:39:00", "17:18:00", "18:57:00"}},
      {0, false, {"à la main", "15-28", "29-42"}, {"14:00:00", "16:00:00", "17:51:00", "19:46:30"}},
      {33, false, {"à la main", "15-28", "29-42"}, {"14:00:00", "16:00:00", "17:51:00", "19:46:30"}},
      {-1, false, {"à la main", "15-28", "29-42"}, {"14:00:00", "16:00:00", "17:51:00", "19:46:30"}},
      {INT_MAX, false, {"à la main", "15-28", "29-42"}, {"14:00:00", "16:00:00", "17:51:00", "19:46:30"}},
  };
  for (const auto& c : cases) {
    GanaSession session;
    session.SetSeries(0, "à la main");
    session.SetEnd(0, 16 * 3600);
    session.SetTeam(1, "Bénézit");
    EXPECT_EQ(session.SetBoards(c.boards), c.taken) << c.boards;
    EXPECT_EQ(session.Boards(), c.taken ? c.boards : 14) << c.boards;
    EXPECT_EQ(session.Series(), c.series) << c.boards;
    EXPECT_EQ(Times(session), c.times) << c.boards;
    EXPECT_EQ(session.Teams()[1], "Bénézit") << c.boards;
  }
}

// The screens and the start rewrite the three ends only; a click on the
// screens already chosen rewrites them too.
TEST(GanaSession, ScreensAndStartRewriteTheEndsOnly) {
  const struct {
    const char* what;
    void (*act)(GanaSession&);
    std::vector<std::string> times;
  } cases[] = {
      {"sans écran", [](GanaSession& s) { s.SetScreens(false); },
       {"14:00:00", "15:45:00", "17:30:00", "19:15:00"}},
      {"avec écrans encore", [](GanaSession& s) { s.SetScreens(true); },
       {"14:00:00", "15:55:30", "17:51:00", "19:46:30"}},
      {"début 9:00", [](GanaSession& s) { s.SetStart(9 * 3600); },
       {"09:00:00", "10:55:30", "12:51:00", "14:46:30"}},
      {"début minuit", [](GanaSession& s) { s.SetStart(0); },
       {"00:00:00", "01:55:30", "03:51:00", "05:46:30"}},
      {"début 23:59:59", [](GanaSession& s) { s.SetStart(86399); },
       {"23:59:59", "01:55:29", "03:50:59", "05:46:29"}},
  };
  for (const auto& c : cases) {
    GanaSession session;
    session.SetSeries(2, "40-50");
    session.SetEnd(2, 20 * 3600);
    c.act(session);
    EXPECT_EQ(Times(session), c.times) << c.what;
    EXPECT_EQ(session.Series()[2], "40-50") << c.what;
  }
}

TEST(GanaSession, TimesOutsideADayAndWrongIndexesAreRefused) {
  GanaSession session;
  const std::vector<std::string> before = Times(session);
  EXPECT_FALSE(session.SetStart(-1));
  EXPECT_FALSE(session.SetStart(86400));
  EXPECT_FALSE(session.SetEnd(0, 86400));
  EXPECT_FALSE(session.SetEnd(-1, 3600));
  EXPECT_FALSE(session.SetEnd(3, 3600));
  EXPECT_FALSE(session.SetTeam(3, "x"));
  EXPECT_FALSE(session.SetTable(-1, "x"));
  EXPECT_FALSE(session.SetSeries(3, "x"));
  EXPECT_EQ(Times(session), before);
  EXPECT_EQ(session.UnsavedWork(), "");
  EXPECT_TRUE(session.SetEnd(2, 0));
  EXPECT_TRUE(session.SetEnd(0, 86399));
  EXPECT_EQ(Times(session), (std::vector<std::string>{"14:00:00", "23:59:59", "17:51:00", "00:00:00"}));
}

// The templates get the first line of each box, the times as shown in the
// window's locale, the boards, and "MiTemps" true when there is no half-time.
TEST(GanaSession, TheReportGetsFirstLinesTimesBoardsAndTheHalfTime) {
  GanaSession session;
  session.SetTable(1, "Salle 2\r\nau fond");
  session.SetTeam(0, "\nBénézit");
  session.SetSeries(2, "29-42\nbis");
  session.SetBoards(12);
  session.SetEnd(1, 18 * 3600);
  const struct {
    const char* name;
    const char* text;
  } texts[] = {
      {"Ta1", "B10"},  {"Ta2", "Salle 2"}, {"Ta3", "B12"},      {"EqA", ""},
      {"Se1", "1-12"}, {"Se3", "25-36"},   {"Time3", "18:00:00"}, {"Time4", "18:57:00"},
  };
  for (const auto& t : texts) EXPECT_EQ(Text(session, t.name), t.text) << t.name;
  EXPECT_EQ(session.Teams()[0], "\nBénézit");  // kept whole: only the printout takes the first line
  session.SetSeries(2, "29-42\nbis");
  EXPECT_EQ(Text(session, "Se3"), "29-42");

  LocaleFormat hours = kFrench;
  hours.longTimeFormat = "H'h'mm";
  EXPECT_EQ(Text(session, "Time1", hours), "14h00");
  EXPECT_EQ(session.TimeText(3, hours), "18h57");

  EXPECT_EQ(std::get<long long>(session.ReportValue("NbDo", kFrench)), 12);
  for (const bool halfTime : {true, false}) {
    session.SetHalfTime(halfTime);
    EXPECT_EQ(std::get<bool>(session.ReportValue("MiTemps", kFrench)), !halfTime);
  }
  for (const char* other : {"ta1", "Time0", "Time5", "Ta4", "EqD", "Se0", "Nbr_Donnes", "", "NbDo "})
    EXPECT_TRUE(std::holds_alternative<std::monostate>(session.ReportValue(other, kFrench))) << other;
  for (const std::string& name : GanaSession::ReportVariables())
    EXPECT_FALSE(std::holds_alternative<std::monostate>(session.ReportValue(name, kFrench))) << name;
}

// Teams and tables live nowhere else: quitting asks while one differs from the
// defaults. Series and times follow the boards: nothing to lose there.
TEST(GanaSession, UnsavedWorkIsATeamOrATableOtherThanTheDefaults) {
  const struct {
    const char* what;
    void (*act)(GanaSession&);
    bool unsaved;
  } cases[] = {
      {"une équipe", [](GanaSession& s) { s.SetTeam(2, "Bénézit"); }, true},
      {"une table", [](GanaSession& s) { s.SetTable(0, "B1"); }, true},
      {"une table vidée", [](GanaSession& s) { s.SetTable(0, ""); }, true},
      {"une équipe remise", [](GanaSession& s) {
         s.SetTeam(0, "X");
         s.SetTeam(0, "(8)  Equipe");
       }, false},
      {"une série", [](GanaSession& s) { s.SetSeries(0, "1-5"); }, false},
      {"les étuis, l'heure, la mi-temps", [](GanaSession& s) {
         s.SetBoards(20);
         s.SetStart(3600);
         s.SetEnd(1, 7200);
         s.SetScreens(false);
         s.SetHalfTime(true);
       }, false},
  };
  for (const auto& c : cases) {
    GanaSession session;
    c.act(session);
    EXPECT_EQ(session.UnsavedWork(), c.unsaved ? kGanaUnsavedWork : "") << c.what;
  }
}

// ked-cli's listing is read from a session: outside the window's ranges there
// is nothing to list.
TEST(GanaSession, TheListingIsTheSessions) {
  GanaSession session;
  session.SetBoards(20);
  session.SetScreens(false);
  session.SetStart(9 * 3600 + 30 * 60);
  EXPECT_EQ(GanaListing(session, kFrench), "1-20 21-40 41-60\n09:30:00 12:00:00 14:30:00 17:00:00\n");
  EXPECT_EQ(GanaListing(20, false, 9 * 3600 + 30 * 60, kFrench), GanaListing(session, kFrench));
  EXPECT_EQ(GanaListing(0, true, k14h, kFrench), "");
  EXPECT_EQ(GanaListing(33, true, k14h, kFrench), "");
  EXPECT_EQ(GanaListing(14, true, 86400, kFrench), "");
}

}  // namespace
}  // namespace ked
