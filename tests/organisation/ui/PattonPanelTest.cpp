// The Swiss Patton panel of the organisation window.
#include <QFontInfo>

#include "OrgaWindowFixture.h"
#include "organisation/PattonBonus.h"
#include "support/ui/TypingSupport.h"

namespace ked::test {
namespace {

const QColor kRed(255, 0, 0), kOrange(255, 128, 0), kYellow(255, 255, 0), kGreen(0, 255, 0);

TEST_F(OrgaWindowTest, PattonStartsAtEighteenTeamsAndSixRounds) {
  EXPECT_EQ(Text("NbEq"), "18");
  EXPECT_EQ(Text("NbTr"), "6");
  EXPECT_EQ(Text("Bonus"), "0,18");
  EXPECT_EQ(Background("Bonus"), kGreen);
  EXPECT_EQ(Text("Information"), "Recommandé");
  EXPECT_TRUE(Find<QLabel>("Information")->font().fixedPitch());
}

TEST_F(OrgaWindowTest, PattonBonusColourAndAdviceFollowTheFields) {
  struct Case { int teams, rounds; const char* bonus; QColor colour; const char* advice; } cases[] = {
      {11, 5, "0,25", kOrange, " Jouable  "}, {14, 5, "0,19", kYellow, "Recommandé"},
      {25, 6, "0,12", kRed, " Interdit "},    {16, 7, "0,18", kRed, " Interdit "},
      {20, 7, "0,14", kYellow, "Recommandé"}, {30, 8, "0,08", kGreen, "Recommandé"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.teams) + " teams, " + std::to_string(c.rounds) + " rounds");
    Typed("NbEq")->setValue(c.teams);
    Typed("NbTr")->setValue(c.rounds);
    EXPECT_EQ(Text("Bonus"), c.bonus);
    EXPECT_EQ(Background("Bonus"), c.colour);
    EXPECT_EQ(Text("Information"), c.advice);
  }
}

// Typed as the director types: the bonus follows a count once it is typed
// whole, never its first digit, and a count outside the range is refused.
TEST_F(OrgaWindowTest, PattonTakesEachCountAsTypedOrRefusesIt) {
  for (const char* name : {"NbEq", "NbTr"}) {
    ExpectTypedCases(Typed(name), RangeCases(Typed(name)->range()), platform, [&] {
      const int teams = Typed("NbEq")->value(), rounds = Typed("NbTr")->value();
      EXPECT_EQ(Text("Bonus").toStdString(),
                orga::BonusText(orga::PattonBonus(teams, rounds), context.locale));
      EXPECT_EQ(Text("Information").toStdString(),
                orga::AdviceText(*orga::AdviceFor(teams, rounds)));
    });
  }
  EXPECT_EQ(Typed("NbEq")->range().low, orga::kPattonTeams.low);
  EXPECT_EQ(Typed("NbEq")->range().high, orga::kPattonTeams.high);
}

// "10" teams: no division by zero at the first key, no 110, no 30 after Tab.
TEST_F(OrgaWindowTest, PattonTenTeamsIsRefusedWithTheRangeAndNothingElseMoves) {
  TypeInto(Typed("NbEq"), "1", Qt::Key_unknown);
  EXPECT_EQ(Text("Bonus"), "0,18");  // nothing computed while typing
  QTest::keyClicks(Typed("NbEq"), "0");
  EXPECT_EQ(Text("NbEq"), "10");
  QTest::keyClick(Typed("NbEq"), Qt::Key_Tab);
  EXPECT_EQ(Boxes(platform), 0u);
  EXPECT_EQ(Text("NbEq"), "18");
  EXPECT_EQ(Typed("NbEq")->refusal().toStdString(),
            "Nombre d'équipe : un nombre de 11 à 30 est attendu (« 10 » tapé)");
  EXPECT_EQ(Text("Bonus"), "0,18");
  EXPECT_EQ(Text("NbTr"), "6");
  TypeInto(Typed("NbEq"), "12", Qt::Key_Tab);
  EXPECT_EQ(Text("Bonus"), "0,27");
  EXPECT_EQ(Text("Information"), " Interdit ");
  EXPECT_TRUE(Typed("NbEq")->refusal().isEmpty());
}

}  // namespace
}  // namespace ked::test
