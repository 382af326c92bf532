// Random sequences of what a director does in the movements window with the
// installed catalogue: typing into the counts (valid, out of range, letters,
// empty), arrows, kinds clicked, lines of the catalogue selected and
// extracted, the seeding file written or its dialog cancelled, visits to other
// windows, the window closed and shown again. After each step every control
// shows what the session holds; the plan is the one the section rules give
// from the plan on screen before the step; the memo is the catalogue's block
// for the event on screen; a file written holds the lines of the plan on
// screen, and a cancelled dialog changes nothing.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <random>

#include "movements/MovementCatalogue.h"
#include "movements/SeedingGrid.h"
#include "movements/SelectionExtract.h"
#include "movements/ui/TFMouvChoix.h"
#include "platform/FileIO.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

// Indices 4 to 7 are the tables spins of sections A to D. ExpectTheSessionShown reaches them as
// kSpins[4 + i], and Committed takes the section from the last letter, so this order must be kept.
const char* const kSpins[] = {"SpPaires", "SpSeance", "SpEd_Section", "SpEd_T",
                              "SpEd_A",   "SpEd_B",   "SpEd_C",       "SpEd_D"};
// Only the first three groups can be clicked (ClickAKind picks 0 to 2), since the plan holds kinds
// for A, B and C alone; Rgp_D is only checked for visibility.
const char* const kGroups[] = {"Rgp_A", "Rgp_B", "Rgp_C", "Rgp_D"};

// Everything a plan holds, as one text to compare.
std::string PlanText(const SectionPlan& plan, int sessions) {
  // Each spin is written as value[min,max], so a change in a range shows up in the comparison even
  // when the value is the same.
  auto spin = [](const SpinValue& v) {
    return std::to_string(v.value) + "[" + std::to_string(v.min) + "," + std::to_string(v.max) + "] ";
  };
  std::string text = "paires " + spin(plan.PairsSpin()) + "séances " + std::to_string(sessions) +
                     " sections " + spin(plan.SectionCount()) + "tours " + spin(plan.Rounds());
  // All four sections are listed even when hidden, so the tables of hidden sections must match
  // too.
  for (const Section s : {Section::A, Section::B, Section::C, Section::D})
    text += "tables " + spin(plan.TablesOf(s));
  return text + "sortes " + std::to_string(plan.KindA()) + " " + std::to_string(plan.KindB()) + " " +
         std::to_string(plan.KindC());
}

// A box the window is expected to show.
struct Box {
  // Boxes are compared with the defaulted ==, so the call name, the kind and the exact text must
  // all agree, in order.
  std::string what;  // "MessageBox" or "ShowMessage"
  MessageKind kind;
  std::string text;
  bool operator==(const Box&) const = default;
};

// The parameter seeds the std::mt19937 below, so each seed replays the same sequence of actions
// and a failure can be reproduced.
class MovementsOnScreenModel : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    // The installed catalogue is copied into the temporary folder the context points at, and then
    // read back for the expected memos. The window and the model therefore see the same file.
    std::filesystem::copy_file(std::string(KED_TEST_BIN_DIR) + "/Mouvements.txt", folder.File("Mouvements.txt"));
    catalogue = ReadCatalogueLines(folder.File("Mouvements.txt")).value_or(std::vector<std::string>{});
    ASSERT_FALSE(catalogue.empty());
    window = std::make_unique<TFMouvChoix>(context);
    test::Activate(*window);
    // The expected memo starts as the text shown when the window opens and changes only when
    // Committed sees the event change.
    expectedMemo = CreationText();
  }

  // Both bounds are included.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  template <class T>
  T* Get(const QString& name) {
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  TypedSpinBox* Spin(const QString& name) { return Get<TypedSpinBox>(name); }
  QPlainTextEdit* Memo() { return Get<QPlainTextEdit>("Memo1"); }
  // The kind is the number after the last underscore of the checked radio's name, so "Rgp_A_4"
  // gives 4. It is -1 when no radio in the group is checked.
  int CheckedKind(const char* group) {
    const auto radios = Get<QGroupBox>(group)->findChildren<QRadioButton*>();
    for (QRadioButton* radio : radios)
      if (radio->isChecked()) return radio->objectName().section('_', -1).toInt();
    return -1;
  }
  const MovementsSession& Session() { return window->Session(); }
  // The fake is never cleared during a run, so this is every box since the window was created, in
  // the order shown.
  std::vector<Box> Boxes() {
    std::vector<Box> boxes;
    for (const test::Call& c : fake.calls)
      if (c.what == "MessageBox" || c.what == "ShowMessage") boxes.push_back({c.what, c.kind, c.text});
    return boxes;
  }

  // --- the director's actions, each with what the rules make of it ----------

  // The plan of the session before the step (the one on screen, checked at the
  // previous step), changed as the section rules change it.
  SectionPlan expected;
  // This is reset from the session at the start of each step, so the starting value is replaced
  // before Committed or EventChanged read it.
  int expectedSessions = 2;

  // Mirrors what the section rules make of a value committed to a spin. A new pair count changes
  // the event and hence the memo. A new session count is clamped to 1..3, changes the memo and
  // goes back to one section. Any other spin sets the section count, the rounds, or the tables of
  // the section named by its last letter.
  void Committed(const QString& name, int value) {
    if (name == "SpPaires") {
      expected.SetPairs(value);
      EventChanged();
    } else if (name == "SpSeance") {
      expectedSessions = std::clamp(value, 1, 3);
      EventChanged();
      expected.SetSectionCount(1);
    } else if (name == "SpEd_Section") {
      expected.SetSectionCount(value);
    } else if (name == "SpEd_T") {
      expected.SetRounds(value);
    } else {
      // 'C' - 'A' is 2, so "SpEd_C" sets section C; this relies on the same numbering as the
      // static_cast<Section>(i) loop below.
      expected.SetTables(static_cast<Section>(name.back().toLatin1() - 'A'), value);
    }
  }
  // The memo expected for an event is the catalogue's block for the sessions and pairs, or
  // NoEntryText when the catalogue has none.
  void EventChanged() {
    const auto entry = CatalogueEntry(catalogue, expectedSessions, expected.Pairs());
    expectedMemo = entry ? *entry : NoEntryText();
  }

  // Returns "" for a hidden or disabled spin so that Act picks again. Cases 0 to 3 type something
  // refusable: 1 to 30 above the top, 1 to 3 below the bottom, letters, or nothing. The other four
  // cases type a value in range.
  std::string TypeACount() {
    const QString name = kSpins[Pick(0, 7)];
    TypedSpinBox* spin = Spin(name);
    if (!spin->isVisible() || !spin->isEnabled()) return "";
    const IntRange range = spin->range();
    std::string keys;
    switch (Pick(0, 7)) {
      case 0: keys = std::to_string(range.high + Pick(1, 30)); break;
      case 1: keys = std::to_string(range.low - Pick(1, 3)); break;
      case 2: keys = Pick(0, 1) ? "x" : "1a"; break;
      case 3: keys = ""; break;
      default: keys = std::to_string(Pick(range.low, range.high));
    }
    const int before = spin->value();
    // The model reads the keys with the spin's own range. Only a value that parses and differs
    // from the one shown counts as committed; a refused or unchanged value leaves the plan as it
    // was.
    const auto typed = ReadTypedInteger(keys, range, "");
    spin->setFocus(Qt::MouseFocusReason);
    spin->selectAll();
    // Backspace over the selection empties the field first, so the keys replace the old text; in
    // the empty case the field is left blank.
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, QString::fromStdString(keys));
    // Tab and Enter are both expected to commit the same way.
    QTest::keyClick(spin, Pick(0, 1) ? Qt::Key_Tab : Qt::Key_Enter);
    if (typed.value && *typed.value != before) Committed(name, *typed.value);
    return "« " + keys + " » dans " + name.toStdString();
  }
  // At a bound the clamp keeps the value, so an arrow pressed there commits nothing. For example,
  // Down on a spin at its low bound leaves stepped equal to before.
  std::string Arrow() {
    const QString name = kSpins[Pick(0, 7)];
    TypedSpinBox* spin = Spin(name);
    if (!spin->isVisible() || !spin->isEnabled()) return "";
    const int step = Pick(0, 1) ? 1 : -1;
    const int stepped = std::clamp(spin->value() + step, spin->range().low, spin->range().high);
    const int before = spin->value();
    spin->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(spin, step > 0 ? Qt::Key_Up : Qt::Key_Down);
    if (stepped != before) Committed(name, stepped);
    return std::string(step > 0 ? "flèche haut" : "flèche bas") + " dans " + name.toStdString();
  }
  // Clicks a random radio of group A, B or C and expects that kind set in the plan, even when it
  // was already checked. A hidden radio returns "" so that Act picks again.
  std::string ClickAKind() {
    const int group = Pick(0, 2);
    const auto radios = Get<QGroupBox>(kGroups[group])->findChildren<QRadioButton*>();
    QRadioButton* radio = radios[Pick(0, static_cast<int>(radios.size()) - 1)];
    if (!radio->isVisible()) return "";
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    const int id = radio->objectName().section('_', -1).toInt();
    if (group == 0) expected.SetKindA(id);
    if (group == 1) expected.SetKindB(id);
    if (group == 2) expected.SetKindC(id);
    return "clic sur " + radio->objectName().toStdString();
  }
  // Lines of the memo selected as a drag does, from inside the first to inside
  // the last, then "Extraction de la sélection".
  std::string Extract() {
    QTextDocument* document = Memo()->document();
    const int lines = document->blockCount();
    const int first = Pick(0, lines - 1);
    // From one to five lines, cut short at the memo's last line.
    const int last = std::min(lines - 1, first + Pick(0, 4));
    const QTextBlock from = document->findBlockByNumber(first), to = document->findBlockByNumber(last);
    QTextCursor cursor(document);
    // length() counts the block separator, so length() - 1 is the text length. A line "ab" is
    // anchored at offset min(2, 2) = 2, at its end, and an empty line at offset 0.
    cursor.setPosition(from.position() + std::min(2, from.length() - 1));
    cursor.setPosition(to.position() + std::min(3, to.length() - 1), QTextCursor::KeepAnchor);
    Memo()->setTextCursor(cursor);
    // A drag that ends at the start of a line does not take that line.
    const QTextBlock end = cursor.selectionEnd() == to.position() && last > first ? to.previous() : to;
    std::string selected;
    // The selected lines are joined with \r\n, the line break the catalogue lines use, to build
    // the text the model hands to ProposalOfSelection.
    for (QTextBlock b = from; b.isValid(); b = b.next()) {
      selected += (b == from ? "" : "\r\n") + S(b.text());
      if (b == end) break;
    }
    QTest::mouseClick(Get<QPushButton>("Bt_Analyser"), Qt::LeftButton);
    // Expected outcome: a refusal shows an Information box and leaves the plan alone. Otherwise
    // every setting read is applied, including those read before an error, and an error adds an
    // Error box.
    const SelectedProposal proposal = ProposalOfSelection(selected);
    if (proposal.refusal) {
      expectedBoxes.push_back({"MessageBox", MessageKind::Information, *proposal.refusal});
    } else {
      const Extraction extraction = ExtractSelection(proposal.lines);
      expected.Apply(extraction.settings);
      if (extraction.error) expectedBoxes.push_back({"MessageBox", MessageKind::Error, *extraction.error});
    }
    return "extraction des lignes " + std::to_string(first) + " à " + std::to_string(last);
  }
  // The setting the controls show, read from them alone.
  MovementSetting SettingOnScreen() {
    MovementSetting m;
    m.pairs = Spin("SpPaires")->value();
    m.tablesA = Spin("SpEd_A")->value();
    m.tablesB = Spin("SpEd_B")->value();
    m.tablesC = Spin("SpEd_C")->value();
    m.tablesD = Spin("SpEd_D")->value();
    m.rounds = Spin("SpEd_T")->value();
    m.kindA = static_cast<MovementKind>(CheckedKind("Rgp_A"));
    m.kindB = CheckedKind("Rgp_B") == 1 ? MovementKind::Elargi : MovementKind::Mitchell;
    return m;
  }
  std::string WriteTheSeedingFile() {
    // One write in four is cancelled. An empty file answer makes the dialog return no file, and
    // then nothing may appear at the target.
    const bool cancel = Pick(0, 3) == 0;
    // Each write gets a new name, so a file left by an earlier step cannot pass the FileExists or
    // content checks.
    const std::string target = folder.File("equilibrage-" + std::to_string(++files) + ".txt");
    fake.fileAnswers = {cancel ? "" : target};
    const size_t dialogs = fake.Count("SaveFileDialog");
    const SeedingFileResult file = BuildSeedingFile(SettingOnScreen());
    QTest::mouseClick(Get<QPushButton>("Button1"), Qt::LeftButton);
    fake.fileAnswers.clear();
    // A setting with no movement gives a ShowMessage and must open no dialog and write nothing.
    if (!file.HasFile()) {
      expectedBoxes.push_back({"ShowMessage", MessageKind::Information, file.message});
      EXPECT_EQ(fake.Count("SaveFileDialog"), dialogs);
      EXPECT_FALSE(FileExists(target));
      return "fichier d'équilibrage refusé";
    }
    EXPECT_EQ(fake.Count("SaveFileDialog"), dialogs + 1);
    if (cancel) {
      EXPECT_FALSE(FileExists(target));
      return "fichier d'équilibrage annulé";
    }
    // The file must hold exactly the bytes of the lines built from the setting on screen. "<rien>"
    // makes a missing file fail instead of comparing as empty.
    EXPECT_EQ(ReadFileBytes(target).value_or("<rien>"), SeedingFileBytes(file.lines));
    return "fichier d'équilibrage écrit";
  }
  std::string CloseAndShowAgain() {
    QTest::mouseClick(Get<QPushButton>("BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    test::Activate(*window);
    return "fermée puis rouverte";
  }

  // Out of twelve picks: typing 3, arrow 1, kind 1, extraction 2, seeding file 2, another window
  // 1, another application 1, and close and reopen 1.
  std::string Act() {
    switch (Pick(0, 11)) {
      case 0:
      case 1:
      case 2: return TypeACount();
      case 3: return Arrow();
      case 4: return ClickAKind();
      case 5:
      case 6: return Extract();
      case 7:
      case 8: return WriteTheSeedingFile();
      case 9:
        test::VisitAnotherWindow(*window);
        return "autre fenêtre";
      case 10:
        test::ReturnFromAnotherApplication(*window);
        return "autre application";
      default: return CloseAndShowAgain();
    }
  }

  // --- what must hold after every step -----------------------------------------

  void ExpectTheSessionShown() {
    // Checks that every control shows what the session holds, independently of the rules model.
    const SectionPlan& plan = Session().Plan();
    EXPECT_EQ(Spin("SpPaires")->value(), plan.Pairs());
    EXPECT_EQ(Spin("SpSeance")->value(), Session().Sessions().value);
    EXPECT_EQ(Spin("SpPaires")->isEnabled(), Session().EventOpen());
    EXPECT_EQ(Spin("SpSeance")->isEnabled(), Session().EventOpen());
    auto shows = [&](const char* name, const SpinValue& v) {
      TypedSpinBox* spin = Spin(name);
      EXPECT_EQ(spin->value(), v.value) << name;
      EXPECT_EQ(spin->text(), QString::number(v.value)) << name;
      // The spin's range is widened to take in the value, so a value outside the plan's limits is
      // still shown. For example, min 1, max 12 and value 13 give a spin range of [1,13].
      EXPECT_EQ(spin->range().low, std::min(v.min, v.value)) << name;
      EXPECT_EQ(spin->range().high, std::max({v.min, v.max, v.value})) << name;
    };
    shows("SpEd_Section", plan.SectionCount());
    shows("SpEd_T", plan.Rounds());
    const char* labels[] = {"Lb_A", "Lb_B", "Lb_C", "Lb_D"};
    for (int i = 0; i < 4; ++i) {
      const auto section = static_cast<Section>(i);
      shows(kSpins[4 + i], plan.TablesOf(section));
      EXPECT_EQ(Get<QGroupBox>(kGroups[i])->isVisible(), plan.Shown(section)) << i;
      EXPECT_EQ(Get<QLabel>(labels[i])->isVisible(), plan.Shown(section)) << i;
      EXPECT_EQ(Spin(kSpins[4 + i])->isVisible(), plan.Shown(section)) << i;
    }
    EXPECT_EQ(CheckedKind("Rgp_A"), plan.KindA());
    EXPECT_EQ(CheckedKind("Rgp_B"), plan.KindB());
    EXPECT_EQ(CheckedKind("Rgp_C"), plan.KindC());
    QStringList memo;
    for (const std::string& line : Session().Memo()) memo << Q(line);
    // The session's memo lines are expected joined by '\n', the line break of the plain-text
    // control.
    EXPECT_EQ(Memo()->toPlainText(), memo.join('\n'));
  }

  void ExpectWhatTheRulesGive() {
    // Compared as whole texts, so a failure prints the plan shown next to the plan expected.
    EXPECT_EQ(PlanText(Session().Plan(), Session().Sessions().value), PlanText(expected, expectedSessions));
    QStringList memo;
    for (const std::string& line : expectedMemo) memo << Q(line);
    EXPECT_EQ(Memo()->toPlainText(), memo.join('\n'));
    // expectedBoxes accumulates like the fake's log, so a box shown when none was expected fails
    // every later step as well.
    EXPECT_EQ(Boxes(), expectedBoxes);
  }

  test::TempDir folder;
  test::FakePlatform fake;
  // Members are built in declaration order, so folder and fake must stay above context, which
  // refers to both.
  AppContext context{fake, folder.Folder(), LocaleFormat::French()};
  std::unique_ptr<TFMouvChoix> window;
  std::vector<std::string> catalogue;
  std::mt19937 random{GetParam()};
  std::vector<std::string> expectedMemo;
  std::vector<Box> expectedBoxes;
  int files = 0;
};

TEST_P(MovementsOnScreenModel, WhatIsShownAndWrittenIsThePlanOnScreen) {
  // Each seed runs 60 steps. The expected plan restarts from the session before each step, so a
  // wrong step is reported once instead of spoiling all later ones. Returning at the first failure
  // keeps the trace on the step that caused it.
  for (int step = 0; step < 60; ++step) {
    expected = Session().Plan();
    expectedSessions = Session().Sessions().value;
    std::string what;
    while (what.empty()) what = Act();
    SCOPED_TRACE("étape " + std::to_string(step) + " (" + what + ")");
    ExpectTheSessionShown();
    ExpectWhatTheRulesGive();
    if (HasFailure()) return;
  }
}

// Seeds 1 to 10; the end of Range is excluded.
INSTANTIATE_TEST_SUITE_P(Seeds, MovementsOnScreenModel, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace ked
