// The organisation window's session without the window: what each panel holds
// after what is typed, ticked or chosen, and that what it shows is what the
// calculators give for what it holds.
#include "organisation/OrganisationSession.h"

#include <gtest/gtest.h>

#include <functional>

#include "organisation/PattonBonus.h"
#include "platform/DateTime.h"
#include "support/FakePlatform.h"

namespace ked::orga {
namespace {

const LocaleFormat fr = LocaleFormat::French();

std::vector<std::string> Messages(const test::FakePlatform& platform) {
  std::vector<std::string> texts;
  for (const test::Call& c : platform.CallsOf("ShowMessage")) texts.push_back(c.text);
  return texts;
}

// The lines shown are those the timetable gives for the input held.
void ExpectLinesOfInput(const TimetableSession& session) {
  const TimetableResult r = BuildTimetable(session.Input(), fr);
  const TimetableLines& lines = session.Lines();
  ASSERT_FALSE(r.failure);
  EXPECT_EQ(lines.sessions, r.sessions);
  EXPECT_EQ(lines.length, r.lengthText);
  for (int n = 0; n < r.sessions; ++n) {
    EXPECT_EQ(lines.start[n], r.startText[n]) << n;
    EXPECT_EQ(lines.end[n], r.endText[n]) << n;
  }
  EXPECT_EQ(lines.sentence, r.sentence);
  EXPECT_EQ(lines.timetable, r.timetable);
  EXPECT_EQ(lines.modalities, r.modalities);
}

class TimetableSessionTest : public ::testing::Test {
 protected:
  TimetableSessionTest() { platform.today = DayNumberFromCivil({2011, 10, 15}); }
  test::FakePlatform platform;
};

TEST_F(TimetableSessionTest, CreatedOnTodayWithoutTypeAndComputed) {
  TimetableSession session(platform, fr);
  const TimetableInput& in = session.Input();
  EXPECT_EQ(in.type, CompetitionType::None);
  EXPECT_EQ(in.date, platform.today);
  EXPECT_EQ(in.start, "14:00");
  EXPECT_EQ(session.StartMinutes(), 14 * 60);
  EXPECT_EQ(in.sessions, 2);
  EXPECT_EQ(in.deals, 27);
  EXPECT_FALSE(in.screens);
  EXPECT_EQ(session.Participants(), "22");
  EXPECT_EQ(session.ParticipantsLabel(), "de paires");
  EXPECT_FALSE(session.FieldsOpen());
  for (int n = 0; n < kGapCount; ++n) {
    EXPECT_FALSE(session.PauseOpen(n)) << n;
    EXPECT_FALSE(session.MealOpen(n)) << n;
  }
  EXPECT_EQ(session.StartPreset(), -1);
  ExpectLinesOfInput(session);
  EXPECT_TRUE(Messages(platform).empty());
}

// Every change of what the timetable reads computes it again.
TEST_F(TimetableSessionTest, EveryChangeComputesTheLinesOfWhatIsHeld) {
  const struct {
    const char* what;
    std::function<void(TimetableSession&)> act;
    std::function<void(const TimetableSession&, const TimetableInput& before)> expect;
  } cases[] = {
      {"date", [](TimetableSession& s) { s.SetDate(DayNumberFromCivil({2011, 10, 16})); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().date, DayNumberFromCivil({2011, 10, 16})); }},
      {"start", [](TimetableSession& s) { s.SetStart(15 * 60 + 5); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().start, "15:05"); }},
      {"start preset 09h30", [](TimetableSession& s) { s.ChooseStart(0); },
       [](const TimetableSession& s, const TimetableInput&) {
         EXPECT_EQ(s.Input().start, "09:30");
         EXPECT_EQ(s.StartPreset(), 0);
       }},
      {"start preset 13h30", [](TimetableSession& s) { s.ChooseStart(1); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().start, "13:30"); }},
      {"sessions", [](TimetableSession& s) { s.SetSessions(5); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Lines().sessions, 5); }},
      {"sessions past the field", [](TimetableSession& s) { s.SetSessions(9); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().sessions, kMaxSessions); }},
      {"deals", [](TimetableSession& s) { s.SetDeals(30); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().deals, 30); }},
      {"deals below the field", [](TimetableSession& s) { s.SetDeals(1); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().deals, kMinDeals); }},
      {"screens", [](TimetableSession& s) { s.SetScreens(true); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_TRUE(s.Input().screens); }},
      {"gap", [](TimetableSession& s) { s.SetGap(0, 33); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().gap[0], 33); }},
      {"gap past the field", [](TimetableSession& s) { s.SetGap(0, 500); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().gap[0], kMaxGap); }},
      {"no such gap", [](TimetableSession& s) { s.SetGap(kGapCount, 33); },
       [](const TimetableSession& s, const TimetableInput& before) { EXPECT_EQ(s.Input().gap, before.gap); }},
      {"a day past midnight", [](TimetableSession& s) { s.SetStart(24 * 60 + 30); },
       [](const TimetableSession& s, const TimetableInput&) { EXPECT_EQ(s.Input().start, "23:59"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TimetableSession session(platform, fr);
    session.SelectType(CompetitionType::Paires);
    const TimetableInput before = session.Input();
    c.act(session);
    c.expect(session, before);
    ExpectLinesOfInput(session);
  }
  EXPECT_TRUE(Messages(platform).empty());
}

TEST_F(TimetableSessionTest, EachTypeSetsItsPresetsAndOpensTheFields) {
  const struct {
    CompetitionType type;
    int sessions, deals;
    const char *label, *participants;
    int firstGap, otherGaps;
  } cases[] = {
      {CompetitionType::Paires, 2, 26, "de paires", "36", 20, 20},
      {CompetitionType::Suisse, 3, 16, "d'équipes", "18", 10, 15},
      {CompetitionType::Poule, 4, 12, "d'équipes", "12", 10, 10},
  };
  TimetableSession session(platform, fr);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    session.SelectType(c.type);
    const TimetableInput& in = session.Input();
    EXPECT_EQ(in.type, c.type);
    EXPECT_EQ(in.sessions, c.sessions);
    EXPECT_EQ(in.deals, c.deals);
    EXPECT_EQ(session.ParticipantsLabel(), c.label);
    EXPECT_EQ(session.Participants(), c.participants);
    EXPECT_EQ(in.gap[0], c.firstGap);
    for (int n = 1; n < kGapCount; ++n) EXPECT_EQ(in.gap[n], c.otherGaps) << n;
    EXPECT_TRUE(session.FieldsOpen());
    ExpectLinesOfInput(session);
  }
}

// Fields typed to the next type's presets: the type alone changes, and the
// lines say so.
TEST_F(TimetableSessionTest, ATypeWhosePresetsAreAlreadyTypedStillComputes) {
  TimetableSession session(platform, fr);
  session.SelectType(CompetitionType::Paires);
  session.SetSessions(3);
  session.SetDeals(16);
  session.SetGap(0, 10);
  for (int n = 1; n < kGapCount; ++n) session.SetGap(n, 15);
  ASSERT_EQ(session.Lines().modalities, "3 Séances de 16 donnes sans écran");
  session.SelectType(CompetitionType::Suisse);
  EXPECT_EQ(session.Lines().modalities, "3 Matchs de 16 donnes sans écran");
  ExpectLinesOfInput(session);
}

TEST_F(TimetableSessionTest, TheSameTypeChangesNothingAndNoTypeComputesNothing) {
  TimetableSession session(platform, fr);
  session.SelectType(CompetitionType::Paires);
  session.SetDeals(30);
  session.TickPause(0, true);
  const TimetableInput before = session.Input();
  session.SelectType(CompetitionType::Paires);
  EXPECT_EQ(session.Input().deals, before.deals);
  EXPECT_TRUE(session.Input().pause[0]);

  const TimetableLines lines = session.Lines();
  session.SelectType(CompetitionType::None);
  EXPECT_EQ(session.Input().type, CompetitionType::None);
  EXPECT_TRUE(session.FieldsOpen());
  EXPECT_TRUE(session.Input().pause[0]);
  EXPECT_EQ(session.Lines().sentence, lines.sentence);
  session.SetDeals(27);
  EXPECT_EQ(session.Lines().modalities, "2 Indéfinis de 27 donnes sans écran");
}

TEST_F(TimetableSessionTest, ATypeChangeUnticksEveryBox) {
  TimetableSession session(platform, fr);
  session.SelectType(CompetitionType::Paires);
  session.TickPause(0, true);
  session.TickMeal(1, true);
  session.TickMeal(4, true);
  session.SelectType(CompetitionType::Suisse);
  for (int n = 0; n < kGapCount; ++n) {
    EXPECT_FALSE(session.Input().pause[n]) << n;
    EXPECT_FALSE(session.Input().meal[n]) << n;
    EXPECT_TRUE(session.PauseOpen(n)) << n;
    EXPECT_TRUE(session.MealOpen(n)) << n;
  }
  EXPECT_EQ(session.Input().gap[0], 10);
  EXPECT_EQ(session.Input().gap[1], 15);
}

TEST_F(TimetableSessionTest, APauseAndAMealCloseEachOtherAndSetTheGap) {
  const struct {
    CompetitionType type;
    std::string participants;
    int pauseGap;  // the participants' pause, within the field
  } cases[] = {
      {CompetitionType::Paires, "36", PauseLength(CompetitionType::Paires, 36)},
      {CompetitionType::Suisse, "18", PauseLength(CompetitionType::Suisse, 18)},
      {CompetitionType::Suisse, "60", kMaxGap},  // beyond the field: its highest
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.participants);
    TimetableSession session(platform, fr);
    session.SelectType(c.type);
    session.SetParticipants(c.participants);
    const int first = session.Input().gap[0];
    session.TickPause(0, true);
    EXPECT_EQ(session.Input().gap[0], c.pauseGap);
    EXPECT_FALSE(session.MealOpen(0));
    EXPECT_TRUE(session.PauseOpen(0));
    EXPECT_NE(session.Lines().timetable.find("+Pause+"), std::string::npos);
    ExpectLinesOfInput(session);
    session.TickPause(0, false);
    EXPECT_EQ(session.Input().gap[0], first);
    EXPECT_TRUE(session.MealOpen(0));

    session.TickMeal(0, true);
    EXPECT_EQ(session.Input().gap[0], kMealLength);
    EXPECT_FALSE(session.PauseOpen(0));
    EXPECT_NE(session.Lines().timetable.find("+Repas+"), std::string::npos);
    ExpectLinesOfInput(session);
    session.TickMeal(0, false);
    EXPECT_EQ(session.Input().gap[0], first);
    ExpectLinesOfInput(session);
  }
}

TEST_F(TimetableSessionTest, ParticipantsResizeTheTickedPausesOnce) {
  TimetableSession session(platform, fr);
  session.SelectType(CompetitionType::Suisse);
  session.TickPause(1, true);
  session.TickPause(2, true);
  session.SetParticipants("20");
  EXPECT_EQ(session.Input().gap[0], 10);
  EXPECT_EQ(session.Input().gap[1], PauseLength(CompetitionType::Suisse, 20));
  EXPECT_EQ(session.Input().gap[2], PauseLength(CompetitionType::Suisse, 20));
  ExpectLinesOfInput(session);
  // A text that does not read: one message, every gap kept; empty: waits.
  const TimetableInput before = session.Input();
  session.SetParticipants("2x");
  EXPECT_EQ(Messages(platform), std::vector<std::string>{"'2x' n'est pas une valeur entière correcte"});
  EXPECT_EQ(session.Input().gap, before.gap);
  session.SetParticipants("");
  EXPECT_EQ(Messages(platform).size(), 1u);
  EXPECT_EQ(session.Participants(), "");
  // Ticked while they do not read: ticked all the same, the gap kept.
  session.SetParticipants("x");
  platform.Clear();
  session.TickPause(3, true);
  EXPECT_EQ(Messages(platform).size(), 1u);
  EXPECT_TRUE(session.Input().pause[3]);
  EXPECT_EQ(session.Input().gap[3], before.gap[3]);
  ExpectLinesOfInput(session);
}

TEST_F(TimetableSessionTest, CopyingGivesTheThreeLines) {
  TimetableSession session(platform, fr);
  session.SelectType(CompetitionType::Paires);
  session.CopyLines();
  const auto copies = platform.CallsOf("CopyToClipboard");
  ASSERT_EQ(copies.size(), 1u);
  const TimetableLines& lines = session.Lines();
  EXPECT_EQ(copies[0].text, lines.sentence + "\n" + lines.timetable + "\n" + lines.modalities + "\n");
}

TEST(StartFieldText, TwoDigitHoursAndMinutes) {
  const struct {
    int minutes;
    const char* text;
  } cases[] = {{0, "00:00"}, {9 * 60 + 5, "09:05"}, {14 * 60, "14:00"}, {23 * 60 + 59, "23:59"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StartFieldText(c.minutes), c.text);
    EXPECT_EQ(ParseHourMinutes(c.text), c.minutes);
  }
}

TEST(PattonSession, TheBonusAndAdviceOfTheCountsHeld) {
  const struct {
    int teams, rounds;
    int heldTeams, heldRounds;
  } cases[] = {
      {18, 6, 18, 6}, {11, 5, 11, 5}, {30, 8, 30, 8}, {25, 6, 25, 6},
      {10, 6, 11, 6},  // below the fields: their lowest, no division by zero
      {1, 3, 11, 5},   {99, 99, 30, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.teams) + " équipes, " + std::to_string(c.rounds) + " tours");
    PattonSession session(fr);
    session.SetTeams(c.teams);
    session.SetRounds(c.rounds);
    EXPECT_EQ(session.Teams(), c.heldTeams);
    EXPECT_EQ(session.Rounds(), c.heldRounds);
    EXPECT_EQ(session.Bonus(), BonusText(PattonBonus(c.heldTeams, c.heldRounds), fr));
    const auto advice = AdviceFor(c.heldTeams, c.heldRounds);
    ASSERT_TRUE(advice);
    EXPECT_EQ(session.Colour(), AdviceColour(*advice));
    EXPECT_EQ(session.Advice(), AdviceText(*advice));
  }
  PattonSession created(fr);
  EXPECT_EQ(created.Teams(), 18);
  EXPECT_EQ(created.Rounds(), 6);
  EXPECT_EQ(created.Bonus(), BonusText(PattonBonus(18, 6), fr));
}

class DistributionSessionTest : public ::testing::Test {
 protected:
  // The figures of the centres shown, as the calculator gives them.
  void ExpectFiguresOf(int qualified, int exOfficio, const std::vector<int>& entries) {
    const auto shares = DistributePlaces(qualified - exOfficio, entries);
    for (size_t n = 0; n < entries.size(); ++n) {
      SCOPED_TRACE("centre " + std::to_string(n + 1));
      const CentreFigures& figures = session.Figures(static_cast<int>(n));
      EXPECT_EQ(figures.share, ShareText(shares[n].share, fr));
      EXPECT_EQ(figures.colour, shares[n].nearHalf ? kShareRed : kShareGreen);
      EXPECT_EQ(figures.places, std::to_string(shares[n].places));
    }
  }

  test::FakePlatform platform;
  DistributionSession session{platform, fr};
};

TEST_F(DistributionSessionTest, NothingIsComputedAtCreation) {
  EXPECT_EQ(session.Centres(), 2);
  EXPECT_EQ(session.Qualified().Value(), 3);
  EXPECT_EQ(session.ExOfficio().Value(), 0);
  EXPECT_EQ(session.Entries(0).Value(), 1);
  for (int n = 0; n < kMaxCentres; ++n) {
    EXPECT_EQ(session.RowShown(n), n < 2) << n;
    EXPECT_EQ(session.Figures(n).share, "0,0") << n;
    EXPECT_FALSE(session.Figures(n).colour) << n;
    EXPECT_EQ(session.Figures(n).places, "0") << n;
  }
}

TEST_F(DistributionSessionTest, EachTypedTextComputesTheCentresShown) {
  session.TypeEntries(1, "1");
  ExpectFiguresOf(3, 0, {1, 1});
  session.SetCentres(3);
  ExpectFiguresOf(3, 0, {1, 1});  // the centres alone compute nothing
  EXPECT_EQ(session.Figures(2).share, "0,0");
  session.TypeEntries(2, "2");
  ExpectFiguresOf(3, 0, {1, 1, 2});
  session.TypeQualified("10");
  session.TypeExOfficio("1");
  ExpectFiguresOf(10, 1, {1, 1, 2});
  // A hidden centre takes no part.
  session.TypeEntries(4, "50");
  ExpectFiguresOf(10, 1, {1, 1, 2});
  // Fewer centres: the rows hidden keep their figures.
  const CentreFigures third = session.Figures(2);
  session.SetCentres(2);
  session.TypeEntries(0, "3");
  ExpectFiguresOf(10, 1, {3, 1});
  EXPECT_EQ(session.Figures(2).share, third.share);
  EXPECT_FALSE(session.RowShown(2));
  EXPECT_TRUE(Messages(platform).empty());
}

TEST_F(DistributionSessionTest, TextsReadAsTheRuntimesSpinFieldReadsThem) {
  const struct {
    const char* typed;
    int entries;  // of the first centre, as read
  } cases[] = {{"7", 7}, {"-", 1}, {"+", 1}, {"250", 250}, {"-5", -5}};
  session.TypeEntries(1, "2");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    session.TypeEntries(0, c.typed);
    EXPECT_EQ(session.Entries(0).text, c.typed);
    EXPECT_EQ(session.Entries(0).Value(), c.entries);
    if (c.entries + 2 != 0) ExpectFiguresOf(3, 0, {c.entries, 2});
  }
  // Empty: waits with the figures as they were.
  session.TypeEntries(0, "4");
  session.TypeEntries(1, "");
  EXPECT_EQ(session.Entries(1).Value(), 0);
  ExpectFiguresOf(3, 0, {4, 2});
}

TEST_F(DistributionSessionTest, NoEntriesIsToldAndChangesNothing) {
  session.TypeEntries(1, "0");
  ExpectFiguresOf(3, 0, {1, 0});
  session.TypeEntries(0, "0");
  EXPECT_EQ(Messages(platform), std::vector<std::string>{"Opération en virgule flottante incorrecte"});
  ExpectFiguresOf(3, 0, {1, 0});
  EXPECT_EQ(session.Entries(0).text, "0");
}

}  // namespace
}  // namespace ked::orga
