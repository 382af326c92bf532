#include "balancing/ui/TFUtil_Equilibre.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/FileIO.h"
#include "report/ReportDocument.h"
#include "support/FakePlatform.h"
#include "support/FileFaultScope.h"
#include "support/SearchPace.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

// A platform that lets a test look at the memory when the power-off comes.
class SearchPlatform : public test::FakePlatform {
 public:
  std::function<void()> atPowerOff;
  bool RequestPowerOff() override {
    if (atPowerOff) atPowerOff();
    return FakePlatform::RequestPowerOff();
  }
};

class EquilibreWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::string(KED_TEST_BIN_DIR) + "/Equilibrage.frf",
                               dir.File("Equilibrage.frf"));
    test::Activate(window);
    // What a test does while the search runs, from the window's own events.
    QObject::connect(&window, &TFUtil_Equilibre::searchRunning, [this] {
      ++searchTicks;
      if (duringSearch) duringSearch();
    });
  }

  template <typename W>
  W* Find(const QString& name) {
    W* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QString Text(const QString& label) { return Find<QLabel>(label)->text(); }
  bool Shown(const QString& name) { return !Find<QWidget>(name)->isHidden(); }
  void Click(const QString& button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
  // "Optimisation", and the window's events until the command has ended (its
  // search runs on other threads; the click itself returns at once).
  void Optimise() {
    bool ended = false;
    const auto connection =
        QObject::connect(&window, &TFUtil_Equilibre::optimisationEnded, [&] { ended = true; });
    Click("Optimisation");
    for (int waited = 0; !ended && waited < 120000; waited += 5) QTest::qWait(5);
    QObject::disconnect(connection);
    EXPECT_TRUE(ended);
  }
  void StepSessions(int steps) {
    QSpinBox* arrows = Find<QSpinBox>("UpDownSeances");
    for (int i = 0; i < std::abs(steps); ++i) steps > 0 ? arrows->stepUp() : arrows->stepDown();
  }
  std::vector<int> Row(const char* prefix) {
    std::vector<int> row;
    for (int t = 1; t <= window.Study().tableCount; ++t)
      row.push_back(Text(QString(prefix) + QString::number(t)).toInt());
    return row;
  }
  std::string MemoryPath() { return dir.File("Equilibre.txt"); }
  std::string ReportText() {
    std::string all;
    for (const auto& page : fake.previews.back()->pages)
      for (const auto& item : page.items) all += item.text + "|";
    return all;
  }

  test::TempDir dir;
  SearchPlatform fake;
  AppContext context{fake, dir.Folder(), LocaleFormat::French()};
  TFUtil_Equilibre window{context};
  std::function<void()> duringSearch;
  int searchTicks = 0;  // times the window said a search was running
};

const std::vector<int> kSerpentine10 = {1, 7, 8, 2, 6, 9, 3, 5, 10, 4};

TEST_F(EquilibreWindowTest, OpensOnTheDefaultStudy) {
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Util_Ked Equilibrage des Sections"));
  for (int t = 1; t <= 17; ++t) {
    const QString n = QString::number(t);
    EXPECT_EQ(Shown("T" + n), t <= 10) << t;
    EXPECT_EQ(Shown("E" + n), t <= 10) << t;
    EXPECT_EQ(Shown("S" + n), t <= 10) << t;
    EXPECT_FALSE(Shown("SS" + n)) << t;
    EXPECT_FALSE(Shown("SSS" + n)) << t;
  }
  EXPECT_EQ(Row("E"), kSerpentine10);
  EXPECT_TRUE(Find<QCheckBox>("S6")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>("SS5")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("EditNbre")->text(), "10");
  EXPECT_EQ(Find<QLineEdit>("EditSeances")->text(), "1");
  EXPECT_TRUE(Text("Moyen").isEmpty());
  EXPECT_TRUE(Text("Ecart").isEmpty());
  for (const char* hidden : {"Label5", "Edit2", "Edition", "Modification", "ArretPC", "ProgressBar1"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(EquilibreWindowTest, TableCountArrowsLaySerpentineAndSectionA) {
  Find<QSpinBox>("UpDownNbre")->stepUp();
  EXPECT_EQ(Find<QLineEdit>("EditNbre")->text(), "11");
  EXPECT_EQ(Row("E"), (std::vector<int>{1, 8, 9, 2, 7, 10, 3, 6, 11, 4, 5}));
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "1-8-9-2-7-10-3-6-11-4-5-");
  EXPECT_EQ(Find<QSpinBox>("SpEd_A")->value(), 11);
  EXPECT_TRUE(Shown("T11"));
  EXPECT_FALSE(Shown("T12"));
}

TEST_F(EquilibreWindowTest, SessionRowsShowWithTheSessionCountAndKeepTheirFlags) {
  StepSessions(1);
  EXPECT_TRUE(Shown("SS1"));
  EXPECT_FALSE(Shown("SSS1"));
  StepSessions(1);
  EXPECT_TRUE(Shown("SSS10"));
  EXPECT_FALSE(Shown("SSS11"));
  QTest::mouseClick(Find<QCheckBox>("SSS2"), Qt::LeftButton);
  EXPECT_EQ(window.Study().at(2).SSS, 1);
  StepSessions(-2);
  EXPECT_FALSE(Shown("SS1"));
  EXPECT_FALSE(Shown("SSS1"));
  EXPECT_EQ(window.Study().at(2).SSS, 1);
  EXPECT_EQ(window.Study().sessionCount, 1);
}

TEST_F(EquilibreWindowTest, ScoreShowsSumsCaptionsAndTableOrder) {
  Click("Calcul");
  EXPECT_EQ(Row("M"), (std::vector<int>{9, 3, 5, 10, 4, 1, 7, 8, 2, 6}));
  EXPECT_EQ(Text("Moyen"), "Moyenne = 5,5");
  EXPECT_EQ(Text("Ecart"), "EcartType = 2,8723");
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "1+4+7+10+8+5+2+3+6+9+");
  for (const char* shown : {"Label5", "Edit2", "Edition", "Modification"}) EXPECT_TRUE(Shown(shown));
  // A change takes the score and its outputs off: they belonged to the study
  // before it. A new score brings them back.
  Find<QSpinBox>("UpDownNbre")->stepUp();
  for (const char* hidden : {"Label5", "Edit2", "Edition", "Modification"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_TRUE(Text("Ecart").isEmpty());
  Click("Calcul");
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "1+4+7+10+11+8+5+2+3+6+9+");
  EXPECT_TRUE(Shown("Modification"));
}

TEST_F(EquilibreWindowTest, ManualOrderTakesAValidLineAndRefusesAnother) {
  QLineEdit* edit = Find<QLineEdit>("Edit1");
  edit->setText("1-2-3-4-5-6-7-8-9-10-");
  Click("Manuel");
  EXPECT_EQ(Row("E"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(fake.Count("MessageBox"), 0u);

  edit->setText("1-2-3-4-5-6-7-8-9-10");
  Click("Manuel");
  ASSERT_EQ(fake.Count("MessageBox"), 1u);
  const test::Call box = fake.CallsOf("MessageBox")[0];
  // The refusal says what is expected, with the one button that makes sense.
  EXPECT_EQ(box.text,
            "La ligne n'est pas valide\rTapez les rangs de 1 à 10, chacun une fois et suivi d'un "
            "tiret, par exemple :\r1-7-8-2-6-9-3-5-10-4-");
  EXPECT_EQ(box.kind, MessageKind::Error);
  EXPECT_EQ(box.buttons, MessageButtons{BtnOk});
  EXPECT_EQ(Row("E"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// A study of 15 tables over two sessions with its ticks and its score is the
// director's: visiting the main window, another window, another application
// or the report's preview changes none of it, and every control shows it.
TEST_F(EquilibreWindowTest, TheStudyStaysThroughVisitsAndPreviews) {
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  while (tables->value() < 15) tables->stepUp();
  StepSessions(1);
  for (const char* box : {"S2", "S9", "SS13"})
    QTest::mouseClick(Find<QCheckBox>(box), Qt::LeftButton);
  Click("Calcul");
  const BalancingStudy before = window.Study();
  const std::vector<int> sums = Row("M");
  const QString order = Find<QLineEdit>("Edit2")->text();
  auto expectTheSameStudy = [&](const char* after) {
    EXPECT_EQ(window.Study().tableCount, 15) << after;
    EXPECT_EQ(window.Study().sessionCount, 2) << after;
    for (int t = 1; t <= 17; ++t) {
      EXPECT_EQ(window.Study().at(t).S, before.at(t).S) << after << " S" << t;
      EXPECT_EQ(window.Study().at(t).SS, before.at(t).SS) << after << " SS" << t;
      EXPECT_EQ(Find<QCheckBox>("S" + QString::number(t))->isChecked(), before.at(t).S == 1) << after;
    }
    EXPECT_EQ(Find<QLineEdit>("EditNbre")->text(), "15") << after;
    EXPECT_EQ(Find<QLineEdit>("EditSeances")->text(), "2") << after;
    EXPECT_EQ(Find<QSpinBox>("SpEd_A")->value(), 15) << after;
    EXPECT_TRUE(Shown("SS15")) << after;
    EXPECT_EQ(Row("M"), sums) << after;
    EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), order) << after;
    EXPECT_TRUE(Shown("Modification")) << after;
  };
  test::VisitAnotherWindow(window);
  expectTheSameStudy("a visit to another window");
  test::ReturnFromAnotherApplication(window);
  expectTheSameStudy("a return from another application");
  Click("Edition");
  ASSERT_EQ(fake.previews.size(), 1u);
  test::VisitAnotherWindow(window);  // the preview closes: the window is active again
  expectTheSameStudy("the preview");
  EXPECT_NE(ReportText().find("15 tables"), std::string::npos);

  // "Optimisation" searches the study on screen, not a default one.
  Optimise();
  EXPECT_EQ(window.Study().tableCount, 15);
  EXPECT_EQ(window.Study().sessionCount, 2);
  EXPECT_EQ(window.Study().at(13).SS, 1);
}

// Raised from 15 to 17 tables after a score: neither the printout nor the
// seeding file may come from the 15-table score.
TEST_F(EquilibreWindowTest, NothingStaleIsPrintedOrWritten) {
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  while (tables->value() < 15) tables->stepUp();
  Click("Calcul");
  ASSERT_TRUE(Shown("Modification"));
  tables->stepUp();
  tables->stepUp();
  EXPECT_FALSE(Shown("Modification"));
  EXPECT_FALSE(Shown("Edition"));
  // The handlers themselves refuse too (a shortcut or a late click).
  window.ModificationClick();
  window.EditionClick();
  EXPECT_EQ(fake.Count("SaveFileDialog"), 0u);
  EXPECT_TRUE(fake.previews.empty());
  ASSERT_EQ(fake.Count("MessageBox"), 2u);
  for (const test::Call& box : fake.CallsOf("MessageBox")) {
    EXPECT_EQ(box.text, kScoreNeededMessage);
    EXPECT_EQ(box.kind, MessageKind::Warning);
  }
}

// The printout's title says what was computed.
TEST_F(EquilibreWindowTest, ThePrintoutSaysWhatWasComputed) {
  Click("Calcul");
  Click("Edition");
  EXPECT_NE(ReportText().find("Equilibrage des sections : Placement calculé|"), std::string::npos)
      << ReportText();
  Optimise();
  Click("Edition");
  EXPECT_NE(ReportText().find("Equilibrage des sections : Serpentin optimisé|"), std::string::npos)
      << ReportText();
}

TEST_F(EquilibreWindowTest, ReturnFromAnotherApplicationKeepsTheStudy) {
  Find<QSpinBox>("UpDownNbre")->stepUp();
  Click("Calcul");
  test::ReturnFromAnotherApplication(window);
  test::ReturnFromAnotherApplication(window);
  EXPECT_EQ(window.Study().tableCount, 11);
  EXPECT_TRUE(Shown("Edit2"));
}

TEST_F(EquilibreWindowTest, SearchFindsTheBestSeatingAndStoresIt) {
  StepSessions(1);
  std::vector<std::string> disabled;
  duringSearch = [&] {
    if (!disabled.empty()) return;
    for (const char* name : {"UpDownNbre", "UpDownSeances", "S1", "SS17", "SSS3", "Affichage",
                             "Manuel", "Calcul", "Optimisation", "Edition", "Modification"})
      if (!Find<QWidget>(name)->isEnabled()) disabled.push_back(name);
    EXPECT_TRUE(Shown("ProgressBar1"));
    EXPECT_TRUE(Shown("ArretPC"));
    EXPECT_FALSE(Shown("Edit2"));
    EXPECT_EQ(Text("NbVerif"), QString::fromUtf8("362\u00A0880"));
  };
  Optimise();
  EXPECT_EQ(disabled.size(), 11u);
  EXPECT_GT(searchTicks, 0);  // the window's events ran during the search
  EXPECT_EQ(Text("Verif"), QString::fromUtf8("362\u00A0880"));
  EXPECT_EQ(Row("E"), (std::vector<int>{1, 9, 3, 7, 5, 6, 4, 8, 2, 10}));
  EXPECT_EQ(Row("M"), (std::vector<int>{11, 10, 12, 10, 12, 11, 10, 12, 10, 12}));
  EXPECT_EQ(Text("Moyen"), "Moyenne = 11");
  EXPECT_EQ(Text("Ecart"), "EcartType = 0,8944");
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text(), "1+9+3+7+5+6+4+8+2+10+");
  EXPECT_TRUE(Shown("Edit2"));
  EXPECT_FALSE(Shown("ProgressBar1"));
  EXPECT_FALSE(Shown("ArretPC"));
  EXPECT_TRUE(Find<QWidget>("Calcul")->isEnabled());
  EXPECT_EQ(*ReadFileBytes(MemoryPath()), "10 2 0000010000+0000100000 1-9-3-7-5-6-4-8-2-10-\r\n");
  EXPECT_EQ(fake.Count("MessageBox"), 0u);
  EXPECT_EQ(fake.Count("RequestPowerOff"), 0u);
}

TEST_F(EquilibreWindowTest, PowerOffIsRequestedOnlyAfterTheStudyIsStored) {
  StepSessions(1);
  duringSearch = [&] {
    QCheckBox* box = Find<QCheckBox>("ArretPC");
    if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
  };
  std::string storedAtPowerOff;
  fake.atPowerOff = [&] { storedAtPowerOff = ReadFileBytes(MemoryPath()).value_or(""); };
  Optimise();
  EXPECT_EQ(fake.Count("RequestPowerOff"), 1u);
  EXPECT_EQ(storedAtPowerOff, "10 2 0000010000+0000100000 1-9-3-7-5-6-4-8-2-10-\r\n");
  EXPECT_FALSE(Shown("ArretPC"));
  // The memorised study runs no search: the computer stays on, whatever the
  // box held at the end of the previous search.
  duringSearch = nullptr;
  fake.boxAnswers.push_back(BtnYes);
  Optimise();
  EXPECT_EQ(fake.Count("RequestPowerOff"), 1u);
}

// Ticked, then "Arrêter": the next click on a memorised study, answered
// "Oui", must not switch the computer off.
TEST_F(EquilibreWindowTest, AStoppedSearchLeavesNoPowerOffBehind) {
  const test::SearchPaceScope slowComputer(test::SearchPaceScope::Slow(3));
  ASSERT_TRUE(WriteFileBytes(MemoryPath(), "10 1 0100010010 1-2-3-4-5-6-7-8-9-10-\r\n"));
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  while (tables->value() < 17) tables->stepUp();
  StepSessions(2);
  for (const char* box : {"S2", "S9", "SS13", "SSS7"})
    QTest::mouseClick(Find<QCheckBox>(box), Qt::LeftButton);
  duringSearch = [&] {
    QCheckBox* box = Find<QCheckBox>("ArretPC");
    if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
    if (Find<QPushButton>("BtArreter")->isEnabled()) Click("BtArreter");
  };
  Optimise();
  ASSERT_EQ(fake.CallsOf("MessageBox").back().text, kSearchInterruptedMessage);
  duringSearch = nullptr;
  window.ShowDefaultStudy();  // back to the 10-table study, which is memorised
  fake.boxAnswers.push_back(BtnYes);
  Optimise();
  EXPECT_EQ(Row("E"), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(fake.Count("RequestPowerOff"), 0u);
  EXPECT_FALSE(Find<QCheckBox>("ArretPC")->isChecked());
}

// "Fermer" during a search asks; "Non" keeps it running, "Oui" stops it: the
// window goes, nothing is stored, the computer stays on, no box follows.
TEST_F(EquilibreWindowTest, ClosingDuringASearchAsksThenStopsIt) {
  const test::SearchPaceScope slowComputer(test::SearchPaceScope::Slow(3));
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  while (tables->value() < 17) tables->stepUp();
  StepSessions(2);
  for (const char* box : {"S2", "S9", "SS13", "SSS7"})
    QTest::mouseClick(Find<QCheckBox>(box), Qt::LeftButton);
  int closes = 0;
  bool stillRunningAfterNo = false;
  duringSearch = [&] {
    QCheckBox* box = Find<QCheckBox>("ArretPC");
    if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
    if (closes == 0) {
      fake.boxAnswers.push_back(BtnNo);
      Click("BitBtn1");
      stillRunningAfterNo = window.isVisible() && window.Searching();
    } else if (closes == 1) {
      fake.boxAnswers.push_back(BtnYes);
      Click("BitBtn1");
    }
    ++closes;
  };
  Optimise();
  EXPECT_TRUE(stillRunningAfterNo);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Searching());
  const auto boxes = fake.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  for (const test::Call& box : boxes) {
    EXPECT_EQ(box.kind, MessageKind::Confirmation);
    EXPECT_EQ(box.buttons, MessageButtons{BtnYes | BtnNo});
    EXPECT_NE(box.text.find("tude est en cours"), std::string::npos) << box.text;
  }
  EXPECT_EQ(fake.Count("RequestPowerOff"), 0u);
  EXPECT_EQ(*ReadFileBytes(MemoryPath()), "");
}

// The memory cannot be written: the director is told, naming the file, and
// the computer stays on.
TEST_F(EquilibreWindowTest, AFailedWriteOfTheMemoryIsToldNamingTheFile) {
  ASSERT_TRUE(WriteFileBytes(MemoryPath(), "4 1 0100 1-3-4-2-\r\n"));
  duringSearch = [&] {
    QCheckBox* box = Find<QCheckBox>("ArretPC");
    if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
  };
  test::FileFaultScope fullDisk(FileFault::DiskFull, "Equilibre.txt");
  Optimise();
  ASSERT_EQ(fake.Count("MessageBox"), 1u);
  const test::Call box = fake.CallsOf("MessageBox")[0];
  EXPECT_EQ(box.kind, MessageKind::Error);
  EXPECT_EQ(box.text.rfind("Impossible d'enregistrer le fichier " + MemoryPath(), 0), 0u) << box.text;
  EXPECT_EQ(fake.Count("RequestPowerOff"), 0u);
  EXPECT_EQ(*ReadFileBytes(MemoryPath()), "4 1 0100 1-3-4-2-\r\n");
}

TEST_F(EquilibreWindowTest, MemorisedStudyAnsweredYesRunsNoSearch) {
  const std::string memory =
      "4 1 0100 1-3-4-2-\r\n10 2 0000010000+0000100000 1-9-3-7-5-6-4-8-2-10-\r\n";
  ASSERT_TRUE(WriteFileBytes(MemoryPath(), memory));
  StepSessions(1);
  fake.boxAnswers.push_back(BtnYes);
  Optimise();
  ASSERT_EQ(fake.Count("MessageBox"), 1u);
  const test::Call box = fake.CallsOf("MessageBox")[0];
  EXPECT_EQ(box.kind, MessageKind::Confirmation);
  EXPECT_EQ(box.buttons, MessageButtons{BtnYes | BtnNo});
  EXPECT_EQ(box.text,
            "L'étude ayant déjà été faite \rDésirez vous utiliser les \rdonnées mémorisées ?");
  EXPECT_EQ(searchTicks, 0);
  EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "1-9-3-7-5-6-4-8-2-10-");
  EXPECT_EQ(Text("Ecart"), "EcartType = 0,8944");
  EXPECT_EQ(*ReadFileBytes(MemoryPath()), memory);
}

TEST_F(EquilibreWindowTest, MemorisedStudyAnsweredNoIsSearchedAgainAndReplacedInPlace) {
  ASSERT_TRUE(WriteFileBytes(MemoryPath(),
                             "10 2 0000010000+0000100000 1-2-3-4-5-6-7-8-9-10-\r\n4 1 0100 1-3-4-2-\r\n"));
  StepSessions(1);
  fake.boxAnswers.push_back(BtnNo);
  Optimise();
  EXPECT_GT(searchTicks, 0);
  EXPECT_EQ(*ReadFileBytes(MemoryPath()),
            "10 2 0000010000+0000100000 1-9-3-7-5-6-4-8-2-10-\r\n4 1 0100 1-3-4-2-\r\n");
}

TEST_F(EquilibreWindowTest, BadMemorisedLineKeepsTheSeatingOnScreen) {
  ASSERT_TRUE(WriteFileBytes(MemoryPath(), "10 1 0000010000 1-2-2-\r\n"));
  fake.boxAnswers.push_back(BtnYes);
  Optimise();
  ASSERT_EQ(fake.Count("MessageBox"), 2u);
  EXPECT_EQ(fake.CallsOf("MessageBox")[1].text, "La ligne n'est pas valide");
  EXPECT_EQ(Row("E"), kSerpentine10);
  EXPECT_EQ(Text("Ecart"), "EcartType = 2,8723");
  // The seating on screen was never searched: the line stays for the
  // director to mend, or to replace by a search ("Non").
  EXPECT_EQ(*ReadFileBytes(MemoryPath()), "10 1 0000010000 1-2-2-\r\n");
  EXPECT_EQ(searchTicks, 0);
}

TEST_F(EquilibreWindowTest, BeyondFifteenTablesTheUsualStudyRunsOnA64BitScale) {
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  for (int i = 0; i < 6; ++i) tables->stepUp();
  StepSessions(1);
  QCheckBox* ss5 = Find<QCheckBox>("SS5");  // the neighbour of S6 stays
  ASSERT_TRUE(ss5->isChecked());
  int maximum = 0;
  std::set<int> barWidths, counterWidths;
  duringSearch = [&] {
    maximum = Find<QProgressBar>("ProgressBar1")->maximum();
    barWidths.insert(Find<QProgressBar>("ProgressBar1")->width());
    counterWidths.insert(Find<QLabel>("Verif")->width());
  };
  Optimise();
  // Grouped by thousands, in counters of a fixed width: the bar keeps its own.
  EXPECT_EQ(Text("NbVerif"), QString::fromUtf8("1\u00A0307\u00A0674\u00A0368\u00A0000"));
  EXPECT_EQ(barWidths.size(), 1u);
  EXPECT_EQ(counterWidths.size(), 1u);
  EXPECT_EQ(Find<QLabel>("Verif")->width(), Find<QLabel>("NbVerif")->width());
  const QLabel* total = Find<QLabel>("NbVerif");
  EXPECT_GE(total->width(), total->fontMetrics().horizontalAdvance(total->text()));
  EXPECT_EQ(maximum, static_cast<int>(1307674368000ull >> 10));
  EXPECT_EQ(fake.Count("MessageBox"), 0u);
  EXPECT_NE(ReadFileBytes(MemoryPath())->find("16 2 "), std::string::npos);
}

TEST_F(EquilibreWindowTest, AStoppedStudyShowsTheBestSoFarAndStoresNothing) {
  const test::SearchPaceScope slowComputer(test::SearchPaceScope::Slow(3));
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  for (int i = 0; i < 6; ++i) tables->stepUp();
  ASSERT_EQ(window.Study().tableCount, 16);
  StepSessions(1);
  for (const char* box : {"S2", "S9", "S13", "SS3", "SS11"})
    QTest::mouseClick(Find<QCheckBox>(box), Qt::LeftButton);
  Click("Calcul");
  const QString start = Text("Ecart");
  duringSearch = [&] {
    QCheckBox* box = Find<QCheckBox>("ArretPC");
    if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton);
    if (Find<QPushButton>("BtArreter")->isEnabled()) Click("BtArreter");
  };
  Optimise();
  ASSERT_EQ(fake.Count("MessageBox"), 1u);
  EXPECT_EQ(fake.CallsOf("MessageBox")[0].kind, MessageKind::Warning);
  EXPECT_EQ(fake.CallsOf("MessageBox")[0].text, kSearchInterruptedMessage);
  // The best seating so far is shown, scored, never worse than the start.
  EXPECT_EQ(Row("E")[0], 1);
  EXPECT_LE(Text("Ecart").mid(12).replace(',', '.').toDouble(),
            start.mid(12).replace(',', '.').toDouble());
  EXPECT_EQ(*ReadFileBytes(MemoryPath()), "");
  EXPECT_FALSE(Shown("ArretPC"));
  EXPECT_FALSE(Shown("ProgressBar1"));
  EXPECT_TRUE(Find<QWidget>("Optimisation")->isEnabled());
  EXPECT_EQ(fake.Count("RequestPowerOff"), 0u);
}

// A study of 17 tables that takes seconds to prove on a slow computer: the
// window keeps answering, shows the search moving, and "Arrêter" ends it with
// the best seating found so far, unproven, memorising nothing.
TEST_F(EquilibreWindowTest, ArreterEndsALongSearchInAWindowThatStaysAlive) {
  const test::SearchPaceScope slowComputer(test::SearchPaceScope::Slow(3));
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  while (tables->value() < 17) tables->stepUp();
  StepSessions(2);
  for (const char* box : {"S6", "S2", "S9", "SS13", "SS16", "SSS7"})
    QTest::mouseClick(Find<QCheckBox>(box), Qt::LeftButton);
  Click("Calcul");
  const QString start = Text("Ecart");
  EXPECT_FALSE(Shown("BtArreter"));

  int ticks = 0;
  QTimer other;  // anything else the window has to do meanwhile
  QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
  other.start(20);
  bool pressed = false;
  duringSearch = [&] {
    if (pressed) return;
    pressed = true;
    EXPECT_TRUE(window.Searching());
    EXPECT_TRUE(Shown("BtArreter"));
    EXPECT_TRUE(Shown("LbTemps"));
    EXPECT_FALSE(Find<QWidget>("Optimisation")->isEnabled());
    QTest::qWait(500);
    EXPECT_GE(ticks, 5);                                  // the events went on
    EXPECT_GT(Find<QProgressBar>("ProgressBar1")->value(), 0);  // and so did the search
    EXPECT_TRUE(Text("LbTemps").startsWith("Temps écoulé : "));
    Click("BtArreter");
  };
  Optimise();
  ASSERT_TRUE(pressed);
  ASSERT_EQ(fake.Count("MessageBox"), 1u);
  EXPECT_EQ(fake.CallsOf("MessageBox")[0].text, kSearchInterruptedMessage);
  EXPECT_EQ(*ReadFileBytes(MemoryPath()), "");
  EXPECT_EQ(fake.Count("RequestPowerOff"), 0u);
  // The best so far: a seating with rank 1 at table 1, never worse than the start.
  const std::vector<int> ranks = Row("E");
  ASSERT_EQ(ranks.size(), 17u);
  EXPECT_EQ(ranks[0], 1);
  EXPECT_TRUE(std::is_permutation(ranks.begin(), ranks.end(),
                                  std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                   15, 16, 17}.begin()));
  EXPECT_LE(Text("Ecart").mid(12).replace(',', '.').toDouble(),
            start.mid(12).replace(',', '.').toDouble());
  EXPECT_EQ(Find<QLineEdit>("Edit2")->text().toStdString(),
            TableOrderText(window.Study().Ranks(), 17));
  EXPECT_FALSE(Shown("BtArreter"));
  EXPECT_FALSE(window.Searching());
  EXPECT_TRUE(Find<QWidget>("Optimisation")->isEnabled());
}

TEST_F(EquilibreWindowTest, ReportAnswersEveryVariable) {
  Click("Calcul");
  Click("Edition");
  ASSERT_EQ(fake.Count("ShowReportPreview"), 1u);
  EXPECT_EQ(fake.CallsOf("ShowReportPreview")[0].text, dir.File("Equilibrage.frf"));
  const std::string text = ReportText();
  EXPECT_NE(text.find("10 tables, 9 tours, 1 séance(s)"), std::string::npos) << text;
  EXPECT_NE(text.find("Ordre initial des équipes : 1-7-8-2-6-9-3-5-10-4-"), std::string::npos);
  EXPECT_NE(text.find("Moyenne = 5,5"), std::string::npos);
  EXPECT_NE(text.find("EcartType = 2,8723"), std::string::npos);
  // The rows: table 6 holds rank 9, position 6 not played, sum 1.
  EXPECT_NE(text.find("|Rang|1|7|8|2|6|9|3|5|10|4|"), std::string::npos) << text;
  EXPECT_NE(text.find("|S|0|0|0|0|0|1|0|0|0|0|"), std::string::npos) << text;
  EXPECT_NE(text.find("|M|9|3|5|10|4|1|7|8|2|6|"), std::string::npos) << text;
  EXPECT_EQ(text.find("|SS|"), std::string::npos) << text;  // one session
}

// A 17-table study over three sessions scored, then brought back to 10 tables
// and one session and scored: the printout holds the 10 columns of the study
// on screen, its initial order, one session, and nothing of the earlier study.
TEST_F(EquilibreWindowTest, ThePrintoutShowsTheStudyOnScreenAndNothingElse) {
  QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
  while (tables->value() < 17) tables->stepUp();
  StepSessions(2);
  QTest::mouseClick(Find<QCheckBox>("SSS12"), Qt::LeftButton);
  Click("Calcul");
  Click("Edition");
  EXPECT_NE(ReportText().find("|SSS|"), std::string::npos);
  while (tables->value() > 10) tables->stepDown();
  StepSessions(-2);
  Click("Calcul");
  Click("Edition");
  const std::string text = ReportText();
  EXPECT_NE(text.find("|Table|1|2|3|4|5|6|7|8|9|10|Rang|1|7|8|2|6|9|3|5|10|4|S|0|0|0|0|0|1|0|0|"
                      "0|0|M|9|3|5|10|4|1|7|8|2|6|Moyenne = 5,5|EcartType = 2,8723|"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Ordre initial des équipes : 1-7-8-2-6-9-3-5-10-4-|"), std::string::npos)
      << text;
  EXPECT_NE(text.find("10 tables, 9 tours, 1 séance(s)"), std::string::npos) << text;
  for (const char* stale : {"|11|", "|17|", "|SS|", "|SSS|"})
    EXPECT_EQ(text.find(stale), std::string::npos) << stale << " in " << text;

  // After a change the score on screen is gone, and there is nothing to print
  // until the next one.
  QTest::mouseClick(Find<QCheckBox>("S2"), Qt::LeftButton);
  EXPECT_TRUE(Text("Ecart").isEmpty());
  EXPECT_TRUE(Text("M1").isEmpty());
  EXPECT_FALSE(Shown("Edition"));
}

TEST_F(EquilibreWindowTest, SeedingFileThroughTheSaveDialog) {
  fake.documentsFolder = dir.File("Documents");
  std::filesystem::create_directories(dir.File("Documents/Magic Files/Mouvement"));
  Click("Calcul");
  const std::string path = dir.File("seeding.txt");
  fake.fileAnswers.push_back(path);
  Click("Modification");
  ASSERT_EQ(fake.Count("SaveFileDialog"), 1u);
  const FileDialogRequest request = fake.CallsOf("SaveFileDialog")[0].dialog;
  EXPECT_EQ(request.initialDirectory, dir.Folder());
  EXPECT_EQ(request.fileName, dir.File("Documents/Magic Files/Mouvement/Equilibrage_MCF.txt"));
  // Without Magic Contest's folder the dialog starts in the documents, not
  // wherever a dialog last was.
  std::filesystem::remove_all(dir.File("Documents/Magic Files"));
  fake.fileAnswers.push_back("");
  Click("Modification");
  EXPECT_EQ(fake.CallsOf("SaveFileDialog").back().dialog.fileName,
            dir.File("Documents") + "/Equilibrage_MCF.txt");
  EXPECT_EQ(*ReadFileBytes(path),
            "1\t1\t1\t2\r\n1\t2\t13\t14\r\n1\t3\t16\t15\r\n1\t4\t4\t3\r\n1\t5\t12\t11\r\n"
            "1\t6\t17\t18\r\n1\t7\t5\t6\r\n1\t8\t9\t10\r\n1\t9\t20\t19\r\n1\t10\t8\t7\r\n");

  // Cancelled: nothing written.
  std::filesystem::remove(path);
  Click("Modification");
  EXPECT_FALSE(FileExists(path));

  // Incomplete with no table in section A: refused.
  Find<QSpinBox>("SpEd_A")->setValue(0);
  QTest::mouseClick(Find<QRadioButton>("RadGp_F_Incompletes"), Qt::LeftButton);
  Click("Modification");
  EXPECT_EQ(fake.Count("SaveFileDialog"), 3u);
  ASSERT_EQ(fake.Count("MessageBox"), 1u);
  EXPECT_EQ(fake.CallsOf("MessageBox")[0].kind, MessageKind::Warning);
}

TEST_F(EquilibreWindowTest, HelpOpensTheDocumentAndCloseHides) {
  Click("Aide");
  ASSERT_EQ(fake.Count("ShellOpen"), 1u);
  EXPECT_EQ(fake.CallsOf("ShellOpen")[0].text, dir.Folder() + "Equilibrage.pdf");
  Click("BitBtn1");
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace ked
