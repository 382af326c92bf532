// Random sequences of what a director does in the balancing window (arrows,
// ticks, a typed seating, "Calcul", "Optimisation" on small studies, visits to
// other windows, previews) and, after each step, what is shown, printed and
// written must belong to the study on screen: the printout's counts and sums,
// the table order and the seeding file's lines are those of that study, or are
// not offered at all.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>
#include <random>

#include "balancing/BalancingSeeding.h"
#include "balancing/ui/TFUtil_Equilibre.h"
#include "platform/FileIO.h"
#include "report/ReportDocument.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

// Each seed gets its own temporary folder, fake platform and window. Members are built in the
// order they are declared, so `dir` and `fake` must come before `context`, and `context` before
// `window`, which is built from it.
class StudyOnScreenModel : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    // The report template is copied into the temporary folder the window works in, so "Edition"
    // can find its layout there.
    std::filesystem::copy_file(std::string(KED_TEST_BIN_DIR) + "/Equilibrage.frf",
                               dir.File("Equilibrage.frf"));
    test::Activate(window);
  }
  template <typename W>
  W* Find(const QString& name) {
    return window.findChild<W*>(name);
  }
  // Uses `isHidden` rather than `isVisible`, so a control counts as shown when it has not been
  // hidden itself, whether or not the window is on screen.
  bool Shown(const char* name) { return !Find<QWidget>(name)->isHidden(); }
  void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
  void Optimise() {
    Click("Optimisation");
    // The wait is polled every 5 ms, for at most 60 000 ms in all. Each `qWait` runs the event
    // loop, so the window's search events go on meanwhile.
    for (int waited = 0; window.Searching() && waited < 60000; waited += 5) QTest::qWait(5);
  }
  std::string Printout() {
    // The text of every item on every page of the latest preview is joined with '|'. A row
    // therefore reads like "|M|9|3|5|", which the sums check searches for.
    std::string all;
    for (const auto& page : fake.previews.back()->pages)
      for (const auto& item : page.items) all += item.text + "|";
    return all;
  }

  // What the window offers must be made of the study it shows.
  void CheckEverythingBelongsToTheStudy(const std::string& step) {
    const BalancingStudy& study = window.Study();
    const int n = study.tableCount;
    ASSERT_EQ(Find<QLineEdit>("EditNbre")->text().toInt(), n) << step;
    ASSERT_EQ(Find<QLineEdit>("EditSeances")->text().toInt(), study.sessionCount) << step;
    // There are seventeen table slots, and only the first n may show. At 10 tables, E1 to E10 are
    // shown and E11 to E17 are hidden.
    for (int t = 1; t <= 17; ++t) {
      ASSERT_EQ(Shown(("E" + std::to_string(t)).c_str()), t <= n) << step;
      if (t > n) continue;
      ASSERT_EQ(Find<QLabel>("E" + QString::number(t))->text().toInt(), study.at(t).E) << step;
      ASSERT_EQ(Find<QCheckBox>("S" + QString::number(t))->isChecked(), study.at(t).S == 1) << step;
    }
    // Scoring a copy gives the expected sums without touching the window's own study.
    BalancingStudy scored = study;
    ScoreStudy(scored);
    const bool offered = Shown("Edition");
    ASSERT_EQ(Shown("Modification"), offered) << step;
    ASSERT_EQ(Shown("Edit2"), offered) << step;
    // With no score offered, the sums row must be blank as well; M1 stands for the whole row.
    if (!offered) {
      ASSERT_TRUE(Find<QLabel>("M1")->text().isEmpty()) << step;
      return;
    }
    for (int t = 1; t <= n; ++t)
      ASSERT_EQ(Find<QLabel>("M" + QString::number(t))->text().toInt(), scored.at(t).M) << step;
    const std::string order = TableOrderText(study.Ranks(), n);
    ASSERT_EQ(Find<QLineEdit>("Edit2")->text().toStdString(), order) << step;

    Click("Edition");
    const std::string printed = Printout();
    // At 10 tables this looks for "10 tables, " in the printout.
    ASSERT_NE(printed.find(std::to_string(n) + " tables, "), std::string::npos) << step << printed;
    std::string sums = "|M|";
    for (int t = 1; t <= n; ++t) sums += std::to_string(scored.at(t).M) + "|";
    ASSERT_NE(printed.find(sums), std::string::npos) << step << printed;

    // Every write gets a fresh name (seeding-1.txt, seeding-2.txt, …), handed to the save dialog
    // through the queued answers. A file from an earlier step therefore cannot match.
    const std::string file = dir.File("seeding-" + std::to_string(++files) + ".txt");
    fake.fileAnswers.push_back(file);
    // The section A count is read before the click, because the expected lines are built from that
    // same value.
    const int tablesA = Find<QSpinBox>("SpEd_A")->value();
    Click("Modification");
    BalancingSections sections;
    sections.tablesA = tablesA;
    const auto expected = BalancingSeedingLines(order, sections);
    // Only a result that is a list of lines is compared. Those lines are joined with CRLF, and a
    // missing file reads as "<rien>", which never equals them.
    if (const auto* lines = std::get_if<std::vector<std::string>>(&expected)) {
      std::string bytes;
      for (const std::string& line : *lines) bytes += line + "\r\n";
      ASSERT_EQ(ReadFileBytes(file).value_or("<rien>"), bytes) << step;
    }
  }

  test::TempDir dir;
  test::FakePlatform fake;
  AppContext context{fake, dir.Folder(), LocaleFormat::French()};
  TFUtil_Equilibre window{context};
  int files = 0;
};

TEST_P(StudyOnScreenModel, WhatIsShownPrintedAndWrittenIsTheStudyOnScreen) {
  // Seeding the generator from the test parameter makes each 60-step sequence repeat exactly.
  std::mt19937 random(GetParam());
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int step = 0; step < 60; ++step) {
    std::string what;
    switch (pick(0, 8)) {
      case 0: {
        QSpinBox* tables = Find<QSpinBox>("UpDownNbre");
        pick(0, 1) ? tables->stepUp() : tables->stepDown();
        what = "tables " + std::to_string(tables->value());
        break;
      }
      case 1: {
        QSpinBox* sessions = Find<QSpinBox>("UpDownSeances");
        pick(0, 1) ? sessions->stepUp() : sessions->stepDown();
        what = "sessions";
        break;
      }
      case 2:
      // Ticks have two cases of the nine, so they come about twice as often as any other action.
      case 3: {
        const char* rows[] = {"S", "SS", "SSS"};
        const int session = pick(1, window.Study().sessionCount);
        // The row prefix follows the session: session 2 at table 7 clicks "SS7".
        const QString box = rows[session - 1] + QString::number(pick(1, window.Study().tableCount));
        QTest::mouseClick(Find<QCheckBox>(box), Qt::LeftButton);
        what = "tick " + box.toStdString();
        break;
      }
      case 4:
        Click("Calcul");
        what = "Calcul";
        break;
      case 5: {
        QLineEdit* order = Find<QLineEdit>("Edit1");
        order->clear();
        // Either a ten-rank line or a three-rank one is typed, so the window sees lines that fit
        // the table count and lines that do not.
        QTest::keyClicks(order, pick(0, 1) ? "1-2-3-4-5-6-7-8-9-10-" : "1-2-3-");
        fake.Clear();
        Click("Manuel");
        what = "typed order";
        break;
      }
      case 6:
        test::VisitAnotherWindow(window);
        what = "visit";
        break;
      case 7:
        // Larger studies are not optimised, to keep every search short. In that case the step only
        // re-checks the screen.
        if (window.Study().tableCount <= 8) {
          Optimise();
          what = "Optimisation";
        }
        break;
      case 8:
        test::ReturnFromAnotherApplication(window);
        what = "another application";
        break;
    }
    CheckEverythingBelongsToTheStudy("step " + std::to_string(step) + " (" + what + ")");
    // An `ASSERT` in the helper returns only from the helper, so the test must stop here.
    // Otherwise later steps would run on a state already known to be wrong.
    if (HasFatalFailure()) return;
  }
}

// Four seeds give four independent random sequences.
INSTANTIATE_TEST_SUITE_P(Seeds, StudyOnScreenModel, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace ked
