#include "balancing/BalancingSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace ked {
namespace {

const LocaleFormat kFrench = LocaleFormat::French();

std::string Text(const BalancingReportValue& value) {
  if (const auto* n = std::get_if<long long>(&value)) return std::to_string(*n);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  return "<none>";
}

std::string Row(const BalancingSession& session, const std::string& row) {
  std::string all;
  for (int t = 1; t <= kMaxBalancingTables; ++t)
    all += Text(session.ReportValue(row + std::to_string(t), kFrench)) + " ";
  return all;
}

TEST(BalancingSessionTest, OpensOnTheDefaultStudyWithNothingScored) {
  const BalancingSession session;
  EXPECT_EQ(session.Study().tableCount, 10);
  EXPECT_EQ(session.InitialOrder(), "1-7-8-2-6-9-3-5-10-4-");
  EXPECT_EQ(session.Study().at(6).S, 1);
  EXPECT_EQ(session.Study().at(5).SS, 1);
  EXPECT_FALSE(session.ScoreShown());
  EXPECT_FALSE(session.OutputsShown());
  EXPECT_EQ(session.MeanCaption(kFrench), "");
  EXPECT_EQ(session.SumText(1), "");
}

TEST(BalancingSessionTest, ScoreShowsCaptionsSumsAndTableOrder) {
  BalancingSession session;
  session.Score();
  EXPECT_EQ(session.MeanCaption(kFrench), "Moyenne = 5,5");
  EXPECT_EQ(session.DeviationCaption(kFrench), "EcartType = 2,8723");
  EXPECT_EQ(session.SumText(1), "9");
  EXPECT_EQ(session.TableOrder(), "1+4+7+10+8+5+2+3+6+9+");
  EXPECT_TRUE(session.OutputsShown());
  EXPECT_EQ(std::get<std::vector<std::string>>(session.SeedingLines({})).size(), 10u);
}

// A score belongs to the study it was made of: any change takes it off, and
// its outputs with it (a seeding file of 17 tables whose first 15 are an
// older seating must never be written).
TEST(BalancingSessionTest, AnyChangeTakesTheScoreOff) {
  const std::pair<const char*, std::function<void(BalancingSession&)>> changes[] = {
      {"table count", [](BalancingSession& s) { s.SetTableCount(11); }},
      {"session count", [](BalancingSession& s) { s.SetSessionCount(2); }},
      {"flag", [](BalancingSession& s) { s.SetFlag(1, 3, true); }},
      {"typed order", [](BalancingSession& s) { ASSERT_TRUE(s.ApplyOrder("1-2-3-4-5-6-7-8-9-10-")); }},
  };
  for (const auto& [name, change] : changes) {
    BalancingSession session;
    session.Score();
    change(session);
    EXPECT_FALSE(session.ScoreShown()) << name;
    EXPECT_EQ(session.DeviationCaption(kFrench), "") << name;
    EXPECT_EQ(session.SumText(1), "") << name;
    EXPECT_EQ(Text(session.ReportValue("M1", kFrench)), "<none>") << name;
    EXPECT_FALSE(session.OutputsShown()) << name;
    EXPECT_EQ(session.TableOrder(), "") << name;
    EXPECT_EQ(session.ScoreKind(), BalancingScoreKind::None) << name;
    const auto lines = session.SeedingLines({});
    ASSERT_TRUE(std::holds_alternative<std::string>(lines)) << name;
    EXPECT_EQ(std::get<std::string>(lines), kScoreNeededMessage) << name;
  }
  BalancingSession session;
  session.Score();
  EXPECT_FALSE(session.ApplyOrder("1-2-2-"));  // refused: nothing changes
  EXPECT_TRUE(session.ScoreShown());
  session.Reset();
  EXPECT_FALSE(session.OutputsShown());
}

// 17 tables over three sessions scored, then back to 10: the report holds the
// 10 tables of the study, one session, and nothing of the earlier one.
TEST(BalancingSessionTest, TheReportShowsTheStudyAndNothingElse) {
  BalancingSession session;
  session.SetTableCount(17);
  session.SetSessionCount(3);
  session.SetFlag(3, 12, true);
  session.Score();
  session.Reset();
  session.Score();
  const std::string none = "<none> ";
  auto tail = [&](std::string first10) {
    for (int t = 11; t <= 17; ++t) first10 += none;
    return first10;
  };
  EXPECT_EQ(Row(session, "T"), tail("1 2 3 4 5 6 7 8 9 10 "));
  EXPECT_EQ(Row(session, "E"), tail("1 7 8 2 6 9 3 5 10 4 "));
  EXPECT_EQ(Row(session, "S"), tail("0 0 0 0 0 1 0 0 0 0 "));
  EXPECT_EQ(Row(session, "M"), tail("9 3 5 10 4 1 7 8 2 6 "));
  std::string noRow;
  for (int t = 1; t <= 17; ++t) noRow += none;
  EXPECT_EQ(Row(session, "SS"), noRow);
  EXPECT_EQ(Row(session, "SSS"), noRow);
  EXPECT_EQ(Text(session.ReportValue("LigneSS", kFrench)), "0");
  EXPECT_EQ(Text(session.ReportValue("Serpent", kFrench)), "1-7-8-2-6-9-3-5-10-4-");
  EXPECT_EQ(Text(session.ReportValue("NbTables", kFrench)), "10");
  EXPECT_EQ(Text(session.ReportValue("NbTours", kFrench)), "9");
  EXPECT_EQ(Text(session.ReportValue("NbSeances", kFrench)), "1");
  EXPECT_EQ(Text(session.ReportValue("Moyen", kFrench)), "Moyenne = 5,5");
  EXPECT_EQ(Text(session.ReportValue("Ecart", kFrench)), "EcartType = 2,8723");

  session.SetSessionCount(3);
  EXPECT_EQ(Text(session.ReportValue("LigneSSS", kFrench)), "1");
  EXPECT_EQ(Text(session.ReportValue("SS5", kFrench)), "1");
  EXPECT_EQ(Text(session.ReportValue("SSS10", kFrench)), "0");
}

// The printout's title says what was computed: a typed seating scored, a
// search's proven best (or the memory's), or the best found before "Arrêter".
TEST(BalancingSessionTest, TheTitleSaysWhatWasComputed) {
  BalancingSession session;
  EXPECT_EQ(Text(session.ReportValue("Resultat", kFrench)), "Placement non calculé");
  session.Score();
  EXPECT_EQ(Text(session.ReportValue("Resultat", kFrench)), "Placement calculé");

  BalancingStudy found = session.Study();
  session.TakeSearched(found);  // the best so far, while the search runs
  EXPECT_FALSE(session.OutputsShown());
  session.EndSearch(true);
  EXPECT_TRUE(session.OutputsShown());
  EXPECT_EQ(Text(session.ReportValue("Resultat", kFrench)), "Serpentin optimisé");

  session.TakeSearched(found);
  session.EndSearch(false);
  EXPECT_EQ(Text(session.ReportValue("Resultat", kFrench)),
            "Meilleur placement trouvé avant l'arrêt de la recherche");

  session.TakeMemorised();
  EXPECT_EQ(Text(session.ReportValue("Resultat", kFrench)), "Serpentin optimisé");
  session.SetFlag(1, 2, true);
  EXPECT_EQ(Text(session.ReportValue("Resultat", kFrench)), "Placement non calculé");
}

// A refused seating says what is expected, for the study's table count.
TEST(BalancingSessionTest, ARefusedSeatingShowsTheExpectedForm) {
  BalancingSession session;
  session.SetTableCount(11);
  EXPECT_FALSE(session.ApplyOrder("1-2-3"));
  EXPECT_EQ(session.InvalidOrderMessage(),
            "La ligne n'est pas valide\rTapez les rangs de 1 à 11, chacun une fois et suivi d'un "
            "tiret, par exemple :\r1-8-9-2-7-10-3-6-11-4-5-");
}

// The list of names is the one the report may ask: a scored study of 17
// tables over three sessions answers every one; no other name is answered.
TEST(BalancingSessionTest, ReportVariablesAreExactlyTheNamesAnswered) {
  BalancingSession session;
  session.SetTableCount(17);
  session.SetSessionCount(3);
  session.Score();
  const auto& names = BalancingSession::ReportVariables();
  EXPECT_EQ(names.size(), 9u + 6 * 17);
  for (const std::string& name : names)
    EXPECT_NE(Text(session.ReportValue(name, kFrench)), "<none>") << name;
  for (const char* other : {"E0", "E18", "E01", "E1x", "X1", "e1", "Moyenne", "", "SSSS1", "T"})
    EXPECT_EQ(Text(session.ReportValue(other, kFrench)), "<none>") << other;
}

}  // namespace
}  // namespace ked
