/*
 * Drives the GaNa window through real clicks and keystrokes and checks three things: what it
 * shows, what frReport1GetValue hands the report, and what the previews print. The fixture opens
 * the window on a folder with a FakePlatform, and the tests count that platform's recorded
 * previews and messages. Typing a board count rewrites the series and the three end times. The
 * screens choice and the start time rewrite only the times, so series edited by hand survive them.
 * A board count or a start time is taken only when its field is left or a commit key is pressed; a
 * refusal keeps the field's previous value and shows a text instead of a message box.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/TypedValue.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "scales/GanaTimes.h"
#include "scales/ui/ReportTexts.h"
#include "report/FieldListChecks.h"
#include "scales/ui/TUtilGhaF.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/TypingSupport.h"

namespace ked::test {
namespace {

class GanaWindow : public ::testing::Test {
 protected:
  // Builds a new context and window each time it is called, so a test can reopen the window on
  // another folder.
  void Open(const std::string& folder) {
    context =
        std::make_unique<AppContext>(AppContext{platform, folder, LocaleFormat::French()});
    window = std::make_unique<TUtilGhaF>(*context);
    window->show();
  }
  // The build's bin folder is where the two templates are.
  void SetUp() override { Open(std::string(KED_TEST_BIN_DIR) + "/"); }

  QLineEdit* Edit(const char* name) { return window->findChild<QLineEdit*>(name); }
  std::string Text(const char* name) { return S(Edit(name)->text()); }
  std::vector<std::string> Texts(std::initializer_list<const char*> names) {
    std::vector<std::string> texts;
    for (const char* name : names) texts.push_back(Text(name));
    return texts;
  }
  std::vector<std::string> Series() { return Texts({"SeA", "SeB", "SeC"}); }
  std::vector<std::string> Times() { return Texts({"Ho1", "Ho2", "Ho3", "Ho4"}); }
  TypedSpinBox* Boards() { return window->findChild<TypedSpinBox*>("NbEtuis"); }
  TypedTimeEdit* Start() { return window->findChild<TypedTimeEdit*>("Ho1"); }
  // Ends with Tab, so the field is left and the typed number is either taken or refused.
  void TypeBoards(const QString& keys) { TypeInto(Boards(), keys, Qt::Key_Tab); }
  // Clicks near the left edge: the indicator of a radio button or check box.
  void Click(const char* name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  // Starts from a default ReportValue, so a name the callback ignores comes back as
  // std::monostate, which the tests treat as no answer.
  ReportValue Value(const char* name) {
    ReportValue value;
    window->frReport1GetValue(name, value);
    return value;
  }

  FakePlatform platform;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<TUtilGhaF> window;
};

TEST_F(GanaWindow, StartsWithTheDefaultsGiven) {
  EXPECT_EQ(Boards()->value(), 14);
  EXPECT_TRUE(window->findChild<QRadioButton*>("RdBtAvecEcrans")->isChecked());
  EXPECT_FALSE(window->findChild<QCheckBox*>("CkBxMiTemps")->isChecked());
  // The team texts keep their uneven spacing and the trailing space exactly.
  EXPECT_EQ(Texts({"EqA", "EqB", "EqC"}),
            (std::vector<std::string>{"(8)  Equipe", "(11)  Equipe", "(14) Equipe "}));
  EXPECT_EQ(Texts({"TaA", "TaB", "TaC"}), (std::vector<std::string>{"B10", "B11", "B12"}));
  EXPECT_EQ(Series(), (std::vector<std::string>{"1-14", "15-28", "29-42"}));
  // With screens, each board takes 495 seconds, so 14 boards take 1:55:30. That gives 14:00:00,
  // 15:55:30, 17:51:00 and 19:46:30.
  EXPECT_EQ(Times(), (std::vector<std::string>{"14:00:00", "15:55:30", "17:51:00", "19:46:30"}));
  EXPECT_EQ(Edit("EqA")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

// At 1 board, each series is one board and each end comes 8:15 after the previous one. At 32
// boards, a series takes 32 × 495 = 15840 s = 4:24:00, so the last end wraps past midnight to
// 03:12:00.
TEST_F(GanaWindow, BoardsRewriteTheSeriesAndTheTimes) {
  const struct {
    const char* boards;
    std::vector<std::string> series, times;
  } cases[] = {
      {"1", {"1-1", "2-2", "3-3"}, {"14:00:00", "14:08:15", "14:16:30", "14:24:45"}},
      {"32", {"1-32", "33-64", "65-96"}, {"14:00:00", "18:24:00", "22:48:00", "03:12:00"}},
      {"14", {"1-14", "15-28", "29-42"}, {"14:00:00", "15:55:30", "17:51:00", "19:46:30"}},
  };
  for (const auto& c : cases) {
    // Set by hand before each typing, to show that a taken board count writes over the series. The
    // last case, 14 boards, puts the defaults back.
    Edit("SeB")->setText("à la main");
    TypeBoards(c.boards);
    EXPECT_EQ(Series(), c.series) << c.boards;
    EXPECT_EQ(Times(), c.times) << c.boards;
  }
  EXPECT_EQ(platform.Count("ShowMessage"), 0u);
}

// A refused count must leave the fields edited by hand alone; it must not recompute the series or
// the times from the old count.
TEST_F(GanaWindow, ZeroBoardsIsRefusedAndChangesNothing) {
  Edit("SeA")->setText("à la main");
  Edit("Ho2")->setText("16:00:00");
  TypeBoards("0");
  EXPECT_EQ(Boards()->text(), "14");
  // The refusal text names the field, the range 1 to 32 and the keys as typed.
  EXPECT_EQ(Boards()->refusal().toStdString(),
            "Nombre d'étuis par mi-temps : un nombre de 1 à 32 est attendu (« 0 » tapé)");
  EXPECT_EQ(Text("SeA"), "à la main");
  EXPECT_EQ(Text("Ho2"), "16:00:00");
  EXPECT_EQ(Boxes(platform), 0u);
}

// The boards are taken once typed whole: the series and the times always
// follow the number the field shows.
TEST_F(GanaWindow, BoardsAreTakenAsTypedOrRefused) {
  // RangeCases builds its inputs from the field's own range. After each case, the series and the
  // end times must equal GanaTimes for the value the field shows, with screens and the current
  // start.
  ExpectTypedCases(Boards(), RangeCases(Boards()->range()), platform, [&] {
    const GanaSchedule schedule =
        GanaTimes(Boards()->value(), true, Start()->seconds(), context->locale);
    EXPECT_EQ(Series(), std::vector<std::string>(schedule.series.begin(), schedule.series.end()));
    EXPECT_EQ(Texts({"Ho2", "Ho3", "Ho4"}),
              std::vector<std::string>(schedule.ends.begin(), schedule.ends.end()));
  });
}

TEST_F(GanaWindow, ScreensChangeOnlyTheTimes) {
  Edit("SeA")->setText("à la main");
  Click("RdBtSansEcran");
  // Without screens, a board takes 450 seconds, so 14 boards take 1:45:00.
  EXPECT_EQ(Times(), (std::vector<std::string>{"14:00:00", "15:45:00", "17:30:00", "19:15:00"}));
  Click("RdBtAvecEcrans");
  EXPECT_EQ(Times(), (std::vector<std::string>{"14:00:00", "15:55:30", "17:51:00", "19:46:30"}));
  // Only the times change: the series edited by hand is still there after both clicks.
  EXPECT_EQ(Series(), (std::vector<std::string>{"à la main", "15-28", "29-42"}));
}

// The start time is typed as 15:30, 1530 or 15:30:00, read when the field is
// left or Enter pressed: no message at each key, no key lost.
TEST_F(GanaWindow, StartTimeIsTakenAsTypedOrRefused) {
  // Accepted forms are H:MM, HMM, HHMM, H:MM:SS and an "h" separator, with a one-digit hour
  // padded. Refused are hour 24, minute 60 in "1260", words, empty text, incomplete times and five
  // digits.
  const struct {
    const char* keys;
    const char* start;  // shown once taken; nullptr: refused, the start stays
  } cases[] = {
      {"15:30", "15:30:00"}, {"1530", "15:30:00"}, {"15:30:00", "15:30:00"}, {"9:30", "09:30:00"},
      {"930", "09:30:00"},   {"0000", "00:00:00"}, {"23:59:59", "23:59:59"}, {"15h45", "15:45:00"},
      {"24:00", nullptr},    {"1260", nullptr},     {"quinze", nullptr},      {"", nullptr},
      {"1", nullptr},        {"15:", nullptr},      {"1::", nullptr},         {"15300", nullptr},
  };
  for (const Qt::Key end : kCommitKeys) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string("« ") + c.keys + " » " + KeyName(end));
      const std::string before = Text("Ho1");
      // Key_unknown types the keys without committing them, so the field still shows them as
      // typed.
      TypeInto(Start(), c.keys, Qt::Key_unknown);
      EXPECT_EQ(Text("Ho1"), c.keys);  // every key kept while typing
      QTest::keyClick(Start(), end);
      EXPECT_EQ(Boxes(platform), 0u);
      // A refused time keeps the previous text, which is whichever start the earlier cases left.
      EXPECT_EQ(Text("Ho1"), c.start ? c.start : before);
      if (c.start)
        EXPECT_TRUE(Start()->refusal().isEmpty());
      else
        EXPECT_EQ(Start()->refusal().toStdString(), NotATypedTimeMessage(c.keys));
      // The end times always follow the start that is current, whether the typing was taken or
      // refused.
      const GanaSchedule schedule = GanaTimes(14, true, Start()->seconds(), context->locale);
      EXPECT_EQ(Texts({"Ho2", "Ho3", "Ho4"}),
                std::vector<std::string>(schedule.ends.begin(), schedule.ends.end()));
    }
  }
}

TEST_F(GanaWindow, StartTimeMovesTheOtherThree) {
  // Shifting the start to 09:00 moves the three ends by the same amount, keeping the 1:55:30
  // steps.
  TypeInto(Start(), "0900", Qt::Key_Tab);
  EXPECT_EQ(Times(), (std::vector<std::string>{"09:00:00", "10:55:30", "12:51:00", "14:46:30"}));
  EXPECT_EQ(Boxes(platform), 0u);
}

TEST_F(GanaWindow, ValueCallbackGivesTheFirstLinesTheTimesAndTheHalfTime) {
  // Ho3 is set by hand, then rewritten by typing 12 boards. 12 × 495 = 5940 s = 1:39:00 per
  // series, so Time4 is 14:00:00 + 3 × 1:39:00 = 18:57:00.
  Edit("TaB")->setText("Salle 2");
  Edit("Ho3")->setText("18:00:00");
  TypeBoards("12");
  const struct {
    const char* name;
    const char* text;
  } texts[] = {
      {"Ta1", "B10"},         {"Ta2", "Salle 2"},      {"Ta3", "B12"},
      {"EqA", "(8)  Equipe"}, {"EqB", "(11)  Equipe"}, {"EqC", "(14) Equipe "},
      {"Se1", "1-12"},        {"Se2", "13-24"},        {"Se3", "25-36"},
      {"Time1", "14:00:00"},  {"Time4", "18:57:00"},
  };
  for (const auto& t : texts) EXPECT_EQ(std::get<std::string>(Value(t.name)), t.text) << t.name;
  EXPECT_EQ(std::get<long long>(Value("NbDo")), 12);
  // MiTemps is true while the box is unticked and false once it is ticked; the callback gives the
  // opposite of the check box.
  EXPECT_TRUE(std::get<bool>(Value("MiTemps")));
  Click("CkBxMiTemps");
  EXPECT_FALSE(std::get<bool>(Value("MiTemps")));
  // Names match exactly. A lowercase name, Time5, the scale window's title name and an empty name
  // answer nothing.
  for (const char* other : {"ta1", "Time5", "Nbr_Donnes", ""})
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Value(other))) << other;
}

TEST_F(GanaWindow, EachButtonPrintsItsTemplate) {
  const struct {
    const char* button;
    const char* file;
    const char* shows;
    const char* halfTime;  // printed only once "Avec mi-temps" is ticked
  } cases[] = {
      {"BpFiches", "ghanafm.frf", "Table B11", "Match avec mi-temps"},
      {"BpVierge", "ghanagk.frf", "FEUILLE DE ROUTE - GaNa",
       "14 étuis par série - match avec mi-temps"},
  };
  for (const auto& c : cases) {
    platform.Clear();
    Click(c.button);
    ASSERT_EQ(platform.Count("ShowReportPreview"), 1u) << c.button;
    EXPECT_EQ(platform.CallsOf("ShowReportPreview")[0].text,
              std::string(KED_TEST_BIN_DIR) + "/" + c.file);
    EXPECT_EQ(platform.Count("MessageBox"), 0u) << c.button;
    const std::string printed = AllTexts(*platform.previews.back());
    EXPECT_NE(printed.find(c.shows), std::string::npos) << printed;
    // The team text is printed with its trailing space.
    EXPECT_NE(printed.find("(14) Equipe "), std::string::npos) << c.button;
    // The end of play, printed without its seconds.
    EXPECT_NE(printed.find("19:46"), std::string::npos) << c.button;
    EXPECT_EQ(printed.find("19:46:30"), std::string::npos) << c.button;
    // Unticked, neither the half-time line nor the French word for a boolean may appear in the
    // print.
    EXPECT_EQ(printed.find("mi-temps"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Vrai"), std::string::npos) << printed;
    Click("CkBxMiTemps");
    Click(c.button);
    ASSERT_EQ(platform.Count("ShowReportPreview"), 2u) << c.button;
    const std::string withHalfTime = AllTexts(*platform.previews.back());
    EXPECT_NE(withHalfTime.find(c.halfTime), std::string::npos) << withHalfTime;
    EXPECT_EQ(withHalfTime.find("Faux"), std::string::npos) << withHalfTime;
    // Unticked again, so the next case starts without the half-time.
    Click("CkBxMiTemps");
  }
}

// In an empty folder, each button gives one message naming the full path of its template, in the
// order clicked, and nothing is previewed.
TEST_F(GanaWindow, AMissingTemplateIsReportedAndNothingPrinted) {
  TempDir empty;
  Open(empty.Folder());
  for (const char* button : {"BpFiches", "BpVierge"}) Click(button);
  const auto messages = platform.CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "le fichier -> " + empty.Folder() + "ghanafm.frf <- est manquant");
  EXPECT_EQ(messages[1].text, "le fichier -> " + empty.Folder() + "ghanagk.frf <- est manquant");
  EXPECT_EQ(platform.Count("ShowReportPreview"), 0u);
}

TEST_F(GanaWindow, QuitterHides) {
  Click("BpQuitter");
  EXPECT_FALSE(window->isVisible());
}

// The designer's list of the GaNa variables is what the value callback answers,
// and holds every variable that ghanafm.frf and ghanagk.frf ask for.
TEST_F(GanaWindow, TheDesignersFieldsAreWhatTheCallbackAnswers) {
  for (const ReportField& field : GanaReportFields()) {
    EXPECT_FALSE(std::holds_alternative<std::monostate>(Value(field.name.c_str()))) << field.name;
  }
  EXPECT_TRUE(std::holds_alternative<std::monostate>(Value("Inconnu")));
  // Every variable the two templates ask for must be in the designer's list.
  for (const char* file : {"ghanafm.frf", "ghanagk.frf"})
    ExpectFieldsCoverTemplate(GanaReportFields(), file);
}

}  // namespace
}  // namespace ked::test
