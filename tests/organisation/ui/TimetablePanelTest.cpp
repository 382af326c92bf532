// The timetable panel of the organisation window, and the type presets of the
// main window's commands.
#include <QDateEdit>
#include <QPushButton>

#include "OrgaWindowFixture.h"
#include "organisation/Timetable.h"
#include "support/ui/TypingSupport.h"

namespace ked::test {
namespace {

// Tests of the organisation window's timetable panel. Each test sets a competition type through
// Preset or a click, types into or ticks the fields, then reads the computed texts: the sentence
// ("Phrase"), the short schedule ("Horraire"), the format ("Modalite") and the start and finish of
// each session ("Sc"/"Sf"). The gap fields ("Rp") depend on the pause and meal boxes ("Ps"/"Pp"),
// the type and the participants combo. Refusals stay on the typed field and in Messages();
// Boxes(platform) must stay at zero. Every sentence here begins with Samedi because the fixture's
// day, 15/10/2011, is a Saturday.
const char* const kPairsSentence =
    "Samedi 15/10/2011 (2 Séances de 26 donnes sans écran) : 14h00(17h15) - 17h35(20h50) - Fin "
    "vers 21h00";

TEST_F(OrgaWindowTest, CreatedWithoutTypeOnTodayWithTheFieldsLocked) {
  EXPECT_EQ(window->windowTitle(), "Organisation des Compétitions");
  // An index of -1 means no type is chosen, so the session, deal and gap fields stay locked until
  // a type is set.
  EXPECT_EQ(Group("RgType")->itemIndex(), -1);
  EXPECT_EQ(Find<QDateEdit>("DateComp")->date(), QDate(2011, 10, 15));
  for (const char* name : {"Ecran", "DateComp", "Heure", "NbSe", "NbDo", "Ps1", "Pp1", "Rp1", "Rp5"})
    EXPECT_FALSE(Find<QWidget>(name)->isEnabled()) << name;
  EXPECT_TRUE(Find<QWidget>("Cb_Nb_Part")->isEnabled());
  // Computed at creation: 2 x 27 deals from 14:00, gap 10.
  EXPECT_EQ(Text("Sc0"), "3h22");
  EXPECT_EQ(Text("Sc1"), "14:00");
  EXPECT_EQ(Text("Sc2"), "17h35");
  EXPECT_EQ(Text("Modalite"), "2 Indéfinis de 27 donnes sans écran");
  EXPECT_EQ(Text("Horraire"), "Samedi :14h00 - 17h35 - Fin vers 21h10");
  EXPECT_EQ(Text("Cb_Nb_Part"), "22");
  EXPECT_EQ(Find<QComboBox>("Cb_Nb_Part")->count(), 60);
}

// Each type sets its own session count, deal count, participant label, participant count and gaps.
// Only the first gap differs from the rest, and only for type 1 (10 against 15).
TEST_F(OrgaWindowTest, EachTypeAppliesItsPresets) {
  struct Case {
    int item;
    const char *sessions, *deals, *label, *participants, *firstGap, *otherGaps;
  } cases[] = {
      {0, "2", "26", "de paires", "36", "20", "20"},
      {1, "3", "16", "d'équipes", "18", "10", "15"},
      {2, "4", "12", "d'équipes", "12", "10", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Preset(c.item);
    EXPECT_EQ(Group("RgType")->itemIndex(), c.item);
    // Ps5, Pp5 and Rp5 are unlocked here even though they are hidden with two or three sessions.
    // Enabling and showing are separate.
    for (const char* name : {"Ecran", "DateComp", "Heure", "NbSe", "NbDo", "Ps5", "Pp5", "Rp5"})
      EXPECT_TRUE(Find<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(Text("NbSe"), c.sessions);
    EXPECT_EQ(Text("NbDo"), c.deals);
    EXPECT_EQ(Text("Lb_Part"), c.label);
    EXPECT_EQ(Text("Cb_Nb_Part"), c.participants);
    EXPECT_EQ(Text("Rp1"), c.firstGap);
    for (const char* gap : {"Rp2", "Rp3", "Rp4", "Rp5"}) EXPECT_EQ(Text(gap), c.otherGaps);
  }
}

// With 26 deals a session lasts 3h15: 14h00 to 17h15, then a gap of 20 gives 17h35, which ends at
// 20h50. The end is the last finish plus ten minutes, 21h00.
TEST_F(OrgaWindowTest, PairsPresetGivesTheWorkedExample) {
  Preset(0);
  EXPECT_EQ(Text("Phrase"), kPairsSentence);
  EXPECT_EQ(Text("Horraire"), "Samedi :14h00 - 17h35 - Fin vers 21h00");
  EXPECT_EQ(Text("Modalite"), "2 Séances de 26 donnes sans écran");
  EXPECT_EQ(Text("Sf1"), "17h15");
  EXPECT_EQ(Text("Sf2"), "20h50");
}

// A click on a radio item goes through the same path as Preset and also sets competitionType().
TEST_F(OrgaWindowTest, ClickingATypeAppliesItsPresetsToo) {
  ClickButton(Group("RgType")->item(1));
  EXPECT_EQ(window->competitionType(), 1);
  EXPECT_EQ(Text("NbSe"), "3");
  EXPECT_EQ(Text("Modalite"), "3 Matchs de 16 donnes sans écran");
}

// Preset(-1) only clears the selection. Nothing is recomputed until a field changes, and the next
// computation names the sessions "Indéfinis".
TEST_F(OrgaWindowTest, NoTypeSelectsNothingAndTheNextRecomputationSaysIndefini) {
  Preset(0);
  Preset(-1);
  EXPECT_EQ(Group("RgType")->itemIndex(), -1);
  EXPECT_EQ(Text("Phrase"), kPairsSentence);  // nothing triggered
  EXPECT_TRUE(Find<QWidget>("NbDo")->isEnabled());
  Typed("NbDo")->setValue(27);
  EXPECT_EQ(Text("Modalite"), "2 Indéfinis de 27 donnes sans écran");
  // Without a type, unticking a pause leaves the gap as it was.
  ClickButton(Box("Ps1"));
  EXPECT_EQ(Text("Rp1"), "74");  // 36 counted as teams: 30 + 72 - 28
  ClickButton(Box("Ps1"));
  EXPECT_EQ(Text("Rp1"), "74");
  // Selecting Paires again is a change of type.
  Preset(0);
  EXPECT_EQ(Text("Rp1"), "20");
}

// Presetting the same type again resets nothing: the typed deal count and the ticked pause both
// survive.
TEST_F(OrgaWindowTest, TheSameTypeAgainChangesNothing) {
  Preset(0);
  Typed("NbDo")->setValue(30);
  ClickButton(Box("Ps1"));
  Preset(0);
  EXPECT_EQ(Text("NbDo"), "30");
  EXPECT_TRUE(Box("Ps1")->isChecked());
}

TEST_F(OrgaWindowTest, PauseAndMealExcludeEachOtherAndSetTheGap) {
  Preset(0);
  ClickButton(Box("Ps1"));
  EXPECT_FALSE(Box("Pp1")->isEnabled());
  EXPECT_EQ(Text("Rp1"), "53");  // 36 pairs
  // 17h15 plus 53 is 18h08, rounded up to 18h10. The second session ends at 21h25 and the day at
  // 21h35.
  EXPECT_TRUE(Text("Phrase").endsWith("14h00(17h15) +Pause+ 18h10(21h25) - Fin vers 21h35"));
  EXPECT_EQ(Text("Horraire"), "Samedi :14h00 +Pause+ 18h10 - Fin vers 21h35");
  ClickButton(Box("Ps1"));
  EXPECT_TRUE(Box("Pp1")->isEnabled());
  EXPECT_EQ(Text("Rp1"), "20");
  EXPECT_EQ(Text("Phrase"), kPairsSentence);

  // A meal gives a gap of 90: 17h15 plus 90 is 18h45, that session ends at 22h00, and the day ends
  // at 22h10.
  ClickButton(Box("Pp1"));
  EXPECT_FALSE(Box("Ps1")->isEnabled());
  EXPECT_EQ(Text("Rp1"), "90");
  EXPECT_EQ(Text("Horraire"), "Samedi :14h00 +Repas+ 18h45 - Fin vers 22h10");
  // A disabled box does not take the click.
  ClickButton(Box("Ps1"));
  EXPECT_FALSE(Box("Ps1")->isChecked());
  // Unticking the meal re-enables the pause box and puts back the type's preset gap of 20.
  ClickButton(Box("Pp1"));
  EXPECT_TRUE(Box("Ps1")->isEnabled());
  EXPECT_EQ(Text("Rp1"), "20");
}

// Six sessions with a pause and a meal make the longest day: its sentence is
// shown whole, wrapped in the window's width; "Copier l'horaire" puts the
// three lines on the clipboard; the pause and the meal are ticked beside their
// words, under no session's times.
TEST_F(OrgaWindowTest, TheLongestDayIsShownWholeAndCopied) {
  Preset(0);
  // Tab commits the typed 6 so all six sessions and their five gap rows are built before the boxes
  // are ticked.
  TypeInto(Typed("NbSe"), "6", Qt::Key_Tab);
  ClickButton(Box("Ps1"));
  ClickButton(Box("Pp3"));
  // Shrinking to the minimum size and processing events forces the layout. The wrapped sentence
  // must then still fit its label.
  window->resize(window->minimumSizeHint());
  QApplication::processEvents();
  auto* sentence = Find<QLabel>("Phrase");
  ASSERT_TRUE(Text("Phrase").contains("+Repas+")) << Text("Phrase").toStdString();
  // boundingRect with TextWordWrap gives the height the wrapped text needs inside the label's
  // width. Anything taller would be cut off.
  const QRect needed = sentence->fontMetrics().boundingRect(
      sentence->contentsRect(), Qt::TextWordWrap, sentence->text());
  EXPECT_LE(needed.height(), sentence->contentsRect().height()) << Text("Phrase").toStdString();
  EXPECT_LE(needed.width(), sentence->contentsRect().width());
  EXPECT_LE(sentence->geometry().right(), window->width());

  QTest::mouseClick(Find<QPushButton>("BtCopierHoraires"), Qt::LeftButton);
  // The copy goes through the platform, which records one CopyToClipboard call holding the three
  // texts, each followed by a newline.
  const auto copies = platform.CallsOf("CopyToClipboard");
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].text, (Text("Phrase") + "\n" + Text("Horraire") + "\n" + Text("Modalite") + "\n")
                                .toStdString());

  for (int n = 1; n <= 6; ++n) {
    const QString number = QString::number(n);
    EXPECT_TRUE(Shown("Seance" + number)) << n;
    // Each "SeanceN" heading is centred over its start field "ScN".
    EXPECT_EQ(Find<QLabel>("Seance" + number)->geometry().center().x(),
              Find<QLineEdit>("Sc" + number)->geometry().center().x());
  }
  // The pause label sits level with its box, to the right of the first session's start column and
  // left of the second's, so no session's times sit under it.
  const QRect pause = Find<QLabel>("Pau1")->geometry();
  EXPECT_NEAR(pause.center().y(), Box("Ps1")->geometry().center().y(), 2);
  EXPECT_GT(pause.left(), Find<QLineEdit>("Sc1")->geometry().right());
  EXPECT_LT(Box("Ps1")->geometry().right(), Find<QLineEdit>("Sc2")->geometry().left());
}

TEST_F(OrgaWindowTest, ATypeChangeUnticksEveryBox) {
  Preset(0);
  ClickButton(Box("Ps1"));
  // Pp2 is ticked from code while hidden, to show that a type change unticks hidden boxes too.
  Box("Pp2")->setChecked(true);  // hidden with two sessions: from code
  Preset(1);
  EXPECT_FALSE(Box("Ps1")->isChecked());
  EXPECT_FALSE(Box("Pp2")->isChecked());
  // Unticking frees the partner boxes again, and the gaps go back to type 1's presets of 10 and
  // 15.
  EXPECT_TRUE(Box("Pp1")->isEnabled());
  EXPECT_TRUE(Box("Ps2")->isEnabled());
  EXPECT_EQ(Text("Rp1"), "10");
  EXPECT_EQ(Text("Rp2"), "15");
}

TEST_F(OrgaWindowTest, ParticipantsResizeTheTickedPausesOnly) {
  Preset(1);  // 3 sessions, 18 teams
  ClickButton(Box("Ps2"));
  // Only the ticked pause gap (Rp2) follows the participant count. Rp1, which is not ticked, stays
  // at the type's 10.
  EXPECT_EQ(Text("Rp2"), "38");
  EXPECT_EQ(Text("Rp1"), "10");
  Find<QComboBox>("Cb_Nb_Part")->setEditText("60");
  EXPECT_EQ(Text("Rp2"), "109");  // 122 clamped
  EXPECT_EQ(Text("Rp1"), "10");
  EXPECT_TRUE(Text("Horraire").contains("+Pause+"));
  EXPECT_TRUE(Messages().empty());

  // Text that is not a whole number gives one message and leaves the last computed gap in place.
  Find<QComboBox>("Cb_Nb_Part")->setEditText("ab");
  EXPECT_EQ(Messages(), std::vector<std::string>{"'ab' n'est pas une valeur entière correcte"});
  EXPECT_EQ(Text("Rp2"), "109");
  // An empty text waits for the next one.
  Find<QComboBox>("Cb_Nb_Part")->setEditText("");
  EXPECT_EQ(Messages().size(), 1u);
}

// The box still ticks and locks the meal box, but with unreadable participants the gap cannot be
// sized and keeps its preset 20.
TEST_F(OrgaWindowTest, APauseForParticipantsThatDoNotReadKeepsTheGap) {
  Preset(0);
  Find<QComboBox>("Cb_Nb_Part")->setEditText("3x");
  ClickButton(Box("Ps1"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"'3x' n'est pas une valeur entière correcte"});
  EXPECT_TRUE(Box("Ps1")->isChecked());
  EXPECT_FALSE(Box("Pp1")->isEnabled());
  EXPECT_EQ(Text("Rp1"), "20");
}

TEST_F(OrgaWindowTest, TheSessionsShowTheirFieldsAndGaps) {
  Preset(0);
  // For n sessions the n start and finish fields are shown, along with n-1 rows of gap, pause and
  // meal widgets. There is no sixth gap row, hence the skip at n == 6.
  for (int sessions = 1; sessions <= 6; ++sessions) {
    Typed("NbSe")->setValue(sessions);
    for (int n = 1; n <= 6; ++n) {
      const QString s = QString::number(n);
      EXPECT_EQ(Shown("Sc" + s), n <= sessions) << sessions << " sessions, Sc" << n;
      EXPECT_EQ(Shown("Sf" + s), n <= sessions) << sessions << " sessions, Sf" << n;
      if (n == 6) continue;
      for (const char* prefix : {"Rep", "Pp", "Pau", "Ps", "Rp"})
        EXPECT_EQ(Shown(prefix + s), n < sessions) << sessions << " sessions, " << prefix << n;
    }
  }
  Typed("NbSe")->setValue(1);
  // One session: 17h15 plus ten minutes gives the end at 17h25, with no gap at all.
  EXPECT_EQ(Text("Horraire"), "Samedi :14h00 - Fin vers 17h25");
  EXPECT_TRUE(Text("Phrase").endsWith("14h00(17h15) - Fin vers 17h25"));
}

// Sessions, deals and gaps are taken once typed whole: the proposal always
// belongs to the numbers the fields show.
TEST_F(OrgaWindowTest, TheTimetableFieldsTakeWhatIsTypedOrRefuseIt) {
  Preset(0);
  for (const char* name : {"NbSe", "NbDo", "Rp1"}) {
    // For each typed case the expected sentence is rebuilt with BuildTimetable from the values the
    // three fields hold afterwards. The panel must never show a sentence for numbers other than
    // the displayed ones.
    ExpectTypedCases(Typed(name), RangeCases(Typed(name)->range()), platform, [&] {
      orga::TimetableInput in;
      in.type = orga::CompetitionType::Paires;
      in.date = DayNumberFromCivil({2011, 10, 15});
      in.start = "14:00";
      in.sessions = Typed("NbSe")->value();
      in.deals = Typed("NbDo")->value();
      for (int n = 0; n < orga::kGapCount; ++n)
        in.gap[n] = Typed("Rp" + QString::number(n + 1))->value();
      EXPECT_EQ(Text("Phrase").toStdString(), orga::BuildTimetable(in, context.locale).sentence);
    });
  }
  EXPECT_TRUE(Messages().empty());
}

// "7" sessions: refused with the range, not shown as six.
TEST_F(OrgaWindowTest, ASessionCountPastTheFieldsIsRefused) {
  Preset(0);
  // Qt::Key_unknown ends typing without committing, so nothing is computed yet.
  TypeInto(Typed("NbSe"), "7", Qt::Key_unknown);
  EXPECT_TRUE(Text("Modalite").startsWith("2 Séances"));  // nothing computed while typing
  QTest::keyClick(Typed("NbSe"), Qt::Key_Tab);
  // Tab commits the out-of-range 7. It is refused and the field shows the last accepted count, 2.
  EXPECT_EQ(Text("NbSe"), "2");
  EXPECT_EQ(Typed("NbSe")->refusal().toStdString(),
            "Séances : un nombre de 1 à 6 est attendu (« 7 » tapé)");
  EXPECT_EQ(Text("Phrase"), kPairsSentence);
  EXPECT_EQ(Boxes(platform), 0u);
}

// The start is typed as 15:30 or 1530; seconds have no place in a timetable.
TEST_F(OrgaWindowTest, TheStartIsTakenAsTypedOrRefused) {
  Preset(0);
  auto* start = Find<TypedTimeEdit>("Heure");
  const struct {
    const char* keys;
    const char* shown;  // nullptr: refused
  } cases[] = {
      {"15:00", "15:00"}, {"1500", "15:00"}, {"15:00:00", "15:00"}, {"930", "09:30"},
      {"23:59", "23:59"}, {"15:00:30", nullptr}, {"24:00", nullptr}, {"1", nullptr},
      {"", nullptr},      {"midi", nullptr},
  };
  // Every commit key is tried with every case. A refused case keeps the text from before it, and
  // the first session's start always mirrors "Heure".
  for (const Qt::Key end : kCommitKeys) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string("« ") + c.keys + " » " + KeyName(end));
      const QString before = Text("Heure");
      TypeInto(start, c.keys, end);
      EXPECT_EQ(Text("Heure"), c.shown ? c.shown : before);
      EXPECT_EQ(start->refusal().isEmpty(), c.shown != nullptr);
      EXPECT_EQ(Text("Sc1"), Text("Heure"));
    }
  }
  EXPECT_EQ(Boxes(platform), 0u);
}

TEST_F(OrgaWindowTest, EmptyFieldsAreRefusedAndKeepTheProposal) {
  Preset(0);
  // An empty count is refused and the field goes back to its last value, so the proposal stays the
  // worked example.
  TypeInto(Typed("NbDo"), "", Qt::Key_Enter);
  EXPECT_EQ(Text("NbDo"), "26");
  EXPECT_EQ(Text("Phrase"), kPairsSentence);
  TypeInto(Find<TypedTimeEdit>("Heure"), "15:00", Qt::Key_Enter);
  EXPECT_TRUE(Text("Phrase").contains(": 15h00(18h15)"));
  TypeInto(Typed("NbSe"), "", Qt::Key_Enter);
  EXPECT_TRUE(Text("Modalite").startsWith("2 Séances"));
  TypeInto(Typed("Rp1"), "", Qt::Key_Enter);
  EXPECT_EQ(Text("Rp1"), "20");
  // With a 15:00 start the first session ends at 18h15.
  EXPECT_EQ(Text("Sc2"), "18h35");  // 18h15 + 20
  TypeInto(Typed("Rp1"), "1", Qt::Key_Enter);
  EXPECT_EQ(Text("Sc2"), "18h20");  // 18h15 + 1, rounded up
}

TEST_F(OrgaWindowTest, StartPresetsScreensAndDateRecompute) {
  Preset(0);
  ClickButton(Group("RG1")->item(0));
  // Start preset item 0 is 09:30. The schedule writes it as 9h30: 9h30 + 3h15 = 12h45, plus 20 is
  // 13h05, and the day ends at 16h20 plus 10, 16h30.
  EXPECT_EQ(Text("Heure"), "09:30");
  EXPECT_EQ(Text("Sc1"), "09:30");
  EXPECT_EQ(Text("Horraire"), "Samedi :9h30 - 13h05 - Fin vers 16h30");
  ClickButton(Group("RG1")->item(1));
  EXPECT_EQ(Text("Sc1"), "13:30");

  ClickButton(Group("Ecran")->item(0));
  EXPECT_EQ(Text("Sc0"), "3h34");  // 26 deals with screens: 214 minutes
  EXPECT_EQ(Text("Modalite"), "2 Séances de 26 donnes avec écrans");

  Find<QDateEdit>("DateComp")->setDate(QDate(2011, 10, 16));
  EXPECT_TRUE(Text("Phrase").startsWith("Dimanche 16/10/2011 (2 Séances"));
  // The type keeps the screens, the date and the start.
  Preset(1);
  EXPECT_EQ(Group("Ecran")->itemIndex(), 0);
  EXPECT_EQ(Text("Sc1"), "13:30");
  EXPECT_TRUE(Text("Phrase").startsWith("Dimanche 16/10/2011 (3 Matchs de 16 donnes avec écrans)"));
}

TEST_F(OrgaWindowTest, BothQuitterButtonsHideTheWindowWhichKeepsItsValues) {
  Preset(0);
  Typed("NbDo")->setValue(30);
  // Each button is clicked after a fresh show(), so both are checked for hiding the window.
  for (const char* name : {"Button1", "BtQuitter"}) {
    window->show();
    QPushButton* quit = Find<QPushButton>(name);
    EXPECT_EQ(quit->text(), "Quitter");
    QTest::mouseClick(quit, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << name;
  }
  window->show();
  EXPECT_EQ(Text("NbDo"), "30");
  EXPECT_EQ(Group("RgType")->itemIndex(), 0);
}

}  // namespace
}  // namespace ked::test
