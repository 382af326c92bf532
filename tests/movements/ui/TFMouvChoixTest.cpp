/*
 * Tests the TFMouvChoix movements window by driving its controls: the defaults at creation, the
 * memo showing the catalogue block chosen by the session and pair counts, the tables of sections A
 * to D following the pairs and each other, and the extraction of selected memo lines into kinds,
 * tables and rounds. They also cover the seeding file written through a save dialog or refused
 * with a message, the help buttons, and the settings kept across closing. The fixture writes a
 * catalogue, builds the window on a FakePlatform that records boxes, dialogs and shell opens and
 * answers file dialogs from fileAnswers, and finds controls by object name. CatalogueSelection
 * selects whole proposals in the installed catalogue.
 */
#include "movements/ui/TFMouvChoix.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <memory>

#include "platform/FileIO.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/TypingSupport.h"

namespace ked {
namespace {

class TFMouvChoixTest : public ::testing::Test {
 protected:
  test::TempDir folder;
  test::FakePlatform platform;
  AppContext context{platform, folder.Folder(), LocaleFormat::French()};
  std::unique_ptr<TFMouvChoix> window;

  // An empty argument writes no file, and the window is built after the write so that it reads the
  // new catalogue.
  void Create(const std::string& catalogue = "") {
    if (!catalogue.empty()) {
      ASSERT_TRUE(WriteFileBytes(folder.File("Mouvements.txt"), catalogue));
    }
    window = std::make_unique<TFMouvChoix>(context);
    window->show();
  }
  template <class T>
  T* Get(const char* name) {
    T* w = window->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  TypedSpinBox* Spin(const char* name) { return Get<TypedSpinBox>(name); }
  int Value(const char* name) { return Spin(name)->value(); }
  // Typed over the field's text, then Enter.
  void Type(const char* name, int value) {
    TypedSpinBox* spin = Spin(name);
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Enter);
  }
  void Click(const char* name) { QTest::mouseClick(Get<QPushButton>(name), Qt::LeftButton); }
  QString MemoText() { return Get<QPlainTextEdit>("Memo1")->toPlainText(); }
  int CheckedKind(const char* group) {
    const auto radios = Get<QGroupBox>(group)->findChildren<QRadioButton*>();
    for (int i = 0; i < radios.size(); ++i)
      if (radios[i]->isChecked()) return radios[i]->objectName().section('_', -1).toInt();
    return -1;
  }
  // Selects memo lines first to last (from 0) as a user's drag would.
  void SelectLines(int first, int last) {
    auto* memo = Get<QPlainTextEdit>("Memo1");
    QTextCursor c(memo->document()->findBlockByNumber(first));
    const QTextBlock end = memo->document()->findBlockByNumber(last);
    // length() - 1 stops before the block separator, so the selection runs from the start of the
    // first line to the end of the last line's text.
    c.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
  }
  // The user's own text in the memo, lines 0 to `last` selected.
  void ExtractFromMemo(const std::string& text, int last) {
    // The memo text is replaced by the test's own lines, so extraction works on text that no
    // catalogue block holds.
    Get<QPlainTextEdit>("Memo1")->setPlainText(Q(text));
    SelectLines(0, last);
    Click("Bt_Analyser");
  }
  void ChooseKind(const char* radio) {
    auto* button = Get<QRadioButton>(radio);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
};

// As the memo tests show, a "**" line opens a block for a session count and a pair count, and the
// lines up to the next "**" are its memo. Here 2 sessions and 26 pairs give "un deux trois", 28
// pairs give "quatre", and 1 session with 16 pairs gives one Howell line. The "Notes" line before
// the first block belongs to no event.
const char* kCatalogue =
    "Notes\r\n**2;26;\r\nun\r\ndeux\r\ntrois\r\n**2;28;\r\nquatre\r\n**1;16;\r\n"
    "Howell entrelac\xE9s de 8 tables : 7X4\r\n";

TEST_F(TFMouvChoixTest, CreationShowsTheDefaults) {
  Create(kCatalogue);
  EXPECT_EQ(window->windowTitle(), QString("Util_Ked Choisir Mouvements Inter-Séances"));
  // The creation text is shown before any event change, even though a block for 2 sessions and 26
  // pairs exists.
  EXPECT_EQ(MemoText(),
            "Choisir le nombre de:\n - Paires, \n - Séances (attention 2 séances sur une "
            "journée et 3 séances sur un week end).\n          avec 1 séance pouvant être "
            "composée de plusieurs mini-séances.");
  EXPECT_EQ(Value("SpPaires"), 26);
  EXPECT_EQ(Value("SpSeance"), 2);
  EXPECT_EQ(Value("SpEd_Section"), 1);
  // 26 pairs give 13 tables in section A, (26 + 1) / 2, and the rounds start at 9.
  EXPECT_EQ(Value("SpEd_T"), 9);
  EXPECT_EQ(Value("SpEd_A"), 13);
  EXPECT_EQ(CheckedKind("Rgp_A"), 0);
  EXPECT_TRUE(Spin("SpPaires")->isEnabled());
  for (const char* hidden : {"SpEd_B", "SpEd_C", "SpEd_D"}) EXPECT_FALSE(Spin(hidden)->isVisible());
  for (const char* hidden : {"Rgp_B", "Rgp_C", "Rgp_D"})
    EXPECT_FALSE(Get<QGroupBox>(hidden)->isVisible());
}

// With no catalogue file, the pair and session counts cannot be changed.
TEST_F(TFMouvChoixTest, WithoutCatalogueTheEventCannotChange) {
  Create();
  EXPECT_FALSE(Spin("SpPaires")->isEnabled());
  EXPECT_FALSE(Spin("SpSeance")->isEnabled());
}

// A catalogue removed or spoilt while the program runs: the runtime's error,
// and the memo keeps the proposals it showed.
TEST_F(TFMouvChoixTest, ACatalogueThatCanNoLongerBeReadKeepsTheMemo) {
  // Runs twice: once with the file removed, once with a folder put in its place. remove_all clears
  // a folder left by the first run before the catalogue is written again.
  for (const bool directory : {false, true}) {
    SCOPED_TRACE(directory ? "a folder in its place" : "removed");
    platform.Clear();
    std::filesystem::remove_all(folder.File("Mouvements.txt"));
    Create(kCatalogue);
    Type("SpPaires", 28);
    Type("SpPaires", 26);
    // Checked before the file is broken, so the later comparison proves the memo was kept and not
    // merely empty.
    ASSERT_EQ(MemoText(), "un\ndeux\ntrois");
    std::filesystem::remove(folder.File("Mouvements.txt"));
    if (directory) std::filesystem::create_directory(folder.File("Mouvements.txt"));
    Type("SpPaires", 28);
    EXPECT_EQ(MemoText(), "un\ndeux\ntrois");
    const auto boxes = platform.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(boxes[0].text, "Impossible d'ouvrir le fichier " + folder.File("Mouvements.txt"));
    EXPECT_EQ(platform.Count("ShowMessage"), 0u);
    // The message names the path. The typed value of 28 stays, but the memo keeps the 26-pair
    // block.
    EXPECT_EQ(Value("SpPaires"), 28);  // the typed value stays; only the memo is not updated
  }
}

TEST_F(TFMouvChoixTest, SectionAFollowsThePairs) {
  Create(kCatalogue);
  // (pairs + 1) / 2 gives 25 → 13, 27 → 14, and 26 → 13.
  for (auto [pairs, tables] : {std::pair{25, 13}, {27, 14}, {26, 13}}) {
    Type("SpPaires", pairs);
    EXPECT_EQ(Value("SpEd_A"), tables) << pairs;
  }
}

// Section A keeps what B leaves of the 13 tables: B 6 gives A 7, and B may go up to 12, which is
// 13 less one.
TEST_F(TFMouvChoixTest, SectionBTakesItsTablesFromSectionA) {
  Create(kCatalogue);  // 26 pairs: 13 tables
  Type("SpEd_Section", 2);
  EXPECT_TRUE(Spin("SpEd_B")->isVisible());
  EXPECT_TRUE(Get<QGroupBox>("Rgp_B")->isVisible());
  EXPECT_FALSE(Spin("SpEd_C")->isVisible());
  Type("SpEd_B", 6);
  EXPECT_EQ(Value("SpEd_A"), 7);
  EXPECT_EQ(Spin("SpEd_B")->range().high, 12);
}

// B 4 leaves A 9, and then C 3 leaves 13 - 4 - 3 = 6. Going back to one section sets B and C to 0,
// hides them and gives all 13 tables to A.
TEST_F(TFMouvChoixTest, BackToOneSectionGivesEveryTableToA) {
  Create(kCatalogue);
  Type("SpEd_Section", 2);
  Type("SpEd_B", 4);
  Type("SpEd_Section", 3);
  Type("SpEd_C", 3);
  EXPECT_EQ(Value("SpEd_A"), 6);
  Type("SpEd_Section", 1);
  EXPECT_EQ(Value("SpEd_B"), 0);
  EXPECT_EQ(Value("SpEd_C"), 0);
  EXPECT_EQ(Value("SpEd_A"), 13);
  EXPECT_FALSE(Spin("SpEd_B")->isVisible());
  EXPECT_FALSE(Spin("SpEd_C")->isVisible());
}

// Three sessions with 26 pairs have no block, so the memo shows a different "Choisir" text from
// the one shown at creation.
TEST_F(TFMouvChoixTest, MemoShowsTheEventsBlock) {
  Create(kCatalogue);
  Type("SpPaires", 28);
  EXPECT_EQ(MemoText(), "quatre");
  Type("SpPaires", 26);
  EXPECT_EQ(MemoText(), "un\ndeux\ntrois");
  Type("SpSeance", 3);
  EXPECT_EQ(MemoText(),
            "Choisir le nombre de:\n - Paires,\n - séances (attention 2 séances sur une "
            "journée et 3 séances sur un week end).\n          Avec 1 séances pouvant être "
            "composée de plusieurs mini-séances.");
}

TEST_F(TFMouvChoixTest, ExtractionOfTheSelectedProposal) {
  Create(kCatalogue);
  Type("SpSeance", 1);
  Type("SpPaires", 16);
  SelectLines(0, 0);
  Click("Bt_Analyser");
  EXPECT_EQ(CheckedKind("Rgp_A"), 3);
  EXPECT_EQ(Value("SpEd_A"), 8);
  EXPECT_EQ(Value("SpEd_T"), 7);
  EXPECT_EQ(Value("SpEd_Section"), 1);
}

// The installed catalogue, a block chosen: its memo lines from the first that
// starts with `from` to the one that starts with `to`, selected by a drag
// that starts and ends inside them.
class CatalogueSelection : public TFMouvChoixTest {
 protected:
  void SetUp() override {
    // A missing installed file yields an empty argument, and then the window is made with no
    // catalogue written.
    Create(ReadFileBytes(std::string(KED_TEST_BIN_DIR) + "/Mouvements.txt").value_or(""));
  }
  // When no line matches, the test fails and 0 is returned, so the selection goes on from the
  // first line instead of crashing.
  int LineStarting(const QString& start) {
    auto* memo = Get<QPlainTextEdit>("Memo1");
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
      if (b.text().startsWith(start)) return b.blockNumber();
    ADD_FAILURE() << start.toStdString() << " in\n" << MemoText().toStdString();
    return 0;
  }
  void Select(const QString& from, const QString& to) {
    auto* memo = Get<QPlainTextEdit>("Memo1");
    const QTextBlock first = memo->document()->findBlockByNumber(LineStarting(from));
    const QTextBlock last = memo->document()->findBlockByNumber(LineStarting(to));
    QTextCursor c(memo->document());
    // Offsets 3 and 2 put both ends inside the lines, as a drag would, instead of at the starts of
    // lines.
    c.setPosition(first.position() + 3);
    c.setPosition(last.position() + 2, QTextCursor::KeepAnchor);
    memo->setTextCursor(c);
    Click("Bt_Analyser");
  }
  // Sections, kind of A, tables A to D, rounds.
  std::vector<int> Plan() {
    return {Value("SpEd_Section"), CheckedKind("Rgp_A"), Value("SpEd_A"), Value("SpEd_B"),
            Value("SpEd_C"),       Value("SpEd_D"),      Value("SpEd_T")};
  }
};

TEST_F(CatalogueSelection, AWholeProposalGivesItsPlan) {
  const struct {
    int sessions, pairs;
    const char* from;
    const char* to;
    std::vector<int> plan;
  } cases[] = {
      // Heading and movement line: one Howell of 3 tables in 5 rounds.
      {1, 6, "Proposition 1", "Howell de 3", {1, 4, 3, 0, 0, 0, 5}},
      // Heading, two sections and their setup lines: Mitchells of 8 and 7 tables.
      {1, 30, "Proposition 1", "  - Guéridon de la section B", {2, 0, 8, 7, 0, 0, 8}},
      // The movement line alone, as before.
      {1, 6, "Howell de 3", "Howell de 3", {1, 4, 3, 0, 0, 0, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pairs) + " paires, de « " + c.from + " » à « " + c.to + " »");
    platform.Clear();
    Type("SpSeance", c.sessions);
    Type("SpPaires", c.pairs);
    Select(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
    EXPECT_EQ(Plan(), c.plan);
    EXPECT_EQ(platform.Count("MessageBox") + platform.Count("ShowMessage"), 0u);
  }
}

// A selection without a movement line, or across two proposals, says what to
// select and changes nothing.
TEST_F(CatalogueSelection, ASelectionOfNoOrTwoProposalsSaysWhatToSelect) {
  Type("SpSeance", 1);
  // With 1 session and 11 pairs, the selections are a line outside any movement, a heading alone,
  // and a range from proposal 1 into the next proposal's Mitchell line.
  Type("SpPaires", 11);  // a Howell, then an extended Mitchell
  const std::vector<int> before = Plan();
  const struct {
    const char* from;
    const char* to;
  } cases[] = {{"11 paires", "11 paires"}, {"Proposition 1", "Proposition 1"},
               {"Proposition 1", "Mitchell élargi de 6"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("de « ") + c.from + " » à « " + c.to + " »");
    platform.Clear();
    Select(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
    // The plan stays as it was, and exactly one Information box says what to select.
    EXPECT_EQ(Plan(), before);
    const auto boxes = platform.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, MessageKind::Information);
    EXPECT_NE(boxes[0].text.find("lectionnez les lignes de mouvement"), std::string::npos)
        << boxes[0].text;
  }
}

// The pairs are taken as typed or refused; section A always holds the tables
// of the pairs shown.
TEST_F(TFMouvChoixTest, PairsAreTakenAsTypedOrRefused) {
  Create(kCatalogue);
  // After every case of the range, valid or refused, A must hold (pairs + 1) / 2 tables for the
  // pair count shown, in one section.
  test::ExpectTypedCases(Spin("SpPaires"), test::RangeCases(Spin("SpPaires")->range()), platform,
                         [&] {
                           EXPECT_EQ(Value("SpEd_A"), (Value("SpPaires") + 1) / 2);
                           EXPECT_EQ(Value("SpEd_Section"), 1);
                         });
}

// 999 pairs is refused with the range, not kept as 9.
TEST_F(TFMouvChoixTest, PairsOutOfRangeAreRefusedWithTheRange) {
  Create(kCatalogue);
  TypedSpinBox* pairs = Spin("SpPaires");
  pairs->selectAll();
  QTest::keyClicks(pairs, "999");
  // The typed text stays as "999" until Enter commits it, and then it is refused whole: the value
  // stays 26, and the refusal on the spin gives the 5 to 72 range instead of a box.
  EXPECT_EQ(pairs->text(), "999");
  QTest::keyClick(pairs, Qt::Key_Enter);
  EXPECT_EQ(Value("SpPaires"), 26);
  EXPECT_EQ(pairs->refusal().toStdString(),
            "Nb Paires : un nombre de 5 à 72 est attendu (« 999 » tapé)");
  EXPECT_EQ(Value("SpEd_A"), 13);
  EXPECT_EQ(platform.Count("MessageBox") + platform.Count("ShowMessage"), 0u);
}

TEST_F(TFMouvChoixTest, ExtractionOfTwoSectionsTakesSectionAFromTheRemainder) {
  Create(kCatalogue);  // 13 tables
  ExtractFromMemo("Howell de 12 tables : 12X2\nMitchell de 6 tables : 7X4\nMitchell de 2 : 7X4", 1);
  EXPECT_EQ(Value("SpEd_Section"), 2);
  EXPECT_EQ(CheckedKind("Rgp_B"), 0);
  EXPECT_EQ(CheckedKind("Rgp_C"), -1);
  EXPECT_EQ(Value("SpEd_B"), 6);
  EXPECT_EQ(Value("SpEd_A"), 7);
  EXPECT_EQ(Value("SpEd_T"), 12);
  EXPECT_EQ(CheckedKind("Rgp_A"), 4);
  EXPECT_TRUE(Spin("SpEd_B")->isVisible());
}

TEST_F(TFMouvChoixTest, ExtractionReadsCommaAndExtendedSecondSection) {
  Create(kCatalogue);
  Type("SpPaires", 20);  // 10 tables
  // With 10 tables, "de 9," counts one more and gives 10 tables and 10 rounds. In the second
  // extraction the élargi line sets B's kind to 1 and 4 tables, so A keeps 10 - 4 = 6.
  ExtractFromMemo("Mitchell de 9, relais : 10X3", 0);
  EXPECT_EQ(Value("SpEd_A"), 10);
  EXPECT_EQ(Value("SpEd_T"), 10);
  ExtractFromMemo("Mitchell de 6 tables : 6X4\nMitchell élargi de 4 tables : 6X4", 1);
  EXPECT_EQ(CheckedKind("Rgp_B"), 1);
  EXPECT_EQ(Value("SpEd_B"), 4);
  EXPECT_EQ(Value("SpEd_A"), 6);
  EXPECT_EQ(Value("SpEd_T"), 6);
}

TEST_F(TFMouvChoixTest, ExtractionErrorKeepsWhatWasSet) {
  Create(kCatalogue);
  // The Howell kind read before the bad number is applied, the rounds stay at their default of 9,
  // and one Error box quotes the empty number.
  ExtractFromMemo("Howell de 7 tables : X2", 0);
  EXPECT_EQ(CheckedKind("Rgp_A"), 4);
  EXPECT_EQ(Value("SpEd_T"), 9);
  const auto boxes = platform.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Error);
  EXPECT_EQ(boxes[0].text, "'' n'est pas une valeur entière correcte");
}

TEST_F(TFMouvChoixTest, SeedingFileIsSavedWhereTheUserConfirms) {
  Create(kCatalogue);
  Type("SpEd_T", 13);
  const std::string target = folder.File("Equilibrage_MCF.txt");
  test::TempDir documents;
  // The proposed file name lies under the documents folder given to the fake, with no initial
  // directory, and the file is then written to the answered target.
  platform.documentsFolder = documents.path().string();
  platform.fileAnswers = {target};
  Click("Button1");
  const auto dialogs = platform.CallsOf("SaveFileDialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].dialog.fileName, documents.File("Magic Files/Mouvement/Equilibrage_MCF.txt"));
  EXPECT_EQ(dialogs[0].dialog.initialDirectory, "");
  const auto bytes = ReadFileBytes(target);
  ASSERT_TRUE(bytes);
  // The file starts with two tab-separated CRLF-ended lines, and 13 line feeds are counted in all.
  EXPECT_EQ(bytes->substr(0, 20), "1\t1\t1\t2\r\n1\t2\t13\t14\r\n");
  EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\n'), 13);
}

TEST_F(TFMouvChoixTest, SeedingFileMessagesWriteNothing) {
  Create(kCatalogue);
  // No file dialog opens for either setting. The first setting gets a ShowMessage about an
  // optimised serpentine, and the second, with the Howell kind chosen, gets one saying no stored
  // movement fits.
  Type("SpEd_T", 12);  // a Mitchell of 13 tables in 12 rounds
  Click("Button1");
  ChooseKind("Rgp_A_4");
  Click("Button1");  // no Howell of 13 tables in 12 rounds
  const auto messages = platform.CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Voir fenêtre : Serpentin optimisé avec position(s) non-jouée(s).");
  EXPECT_EQ(messages[1].text, "Impossible de trouver un mouvement cohérent mémorisé.");
  EXPECT_EQ(platform.Count("SaveFileDialog"), 0u);
}

TEST_F(TFMouvChoixTest, HelpButtonsOpenTheirDocuments) {
  Create(kCatalogue);
  // With the shell reporting failure, the buttons still open the two PDFs in the folder, BtAide
  // the special movements file and BitBtn2 the general one, and no box is shown.
  platform.shellOpenResult = false;  // a failure is not reported
  Click("BtAide");
  Click("BitBtn2");
  const auto opened = platform.CallsOf("ShellOpen");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].text, folder.File("Mouvements_Speciaux.pdf"));
  EXPECT_EQ(opened[1].text, folder.File("Mouvements.pdf"));
  EXPECT_EQ(platform.Count("MessageBox") + platform.Count("ShowMessage"), 0u);
}

TEST_F(TFMouvChoixTest, SettingsSurviveClosing) {
  Create(kCatalogue);
  Type("SpEd_Section", 2);
  // B 5 leaves A 8 of the 13 tables, and both values are still shown after the window is hidden
  // and shown again.
  Type("SpEd_B", 5);
  Click("BitBtn1");
  EXPECT_FALSE(window->isVisible());
  window->show();
  EXPECT_EQ(Value("SpEd_B"), 5);
  EXPECT_EQ(Value("SpEd_A"), 8);
}

TEST_F(TFMouvChoixTest, TheMemoWrapsItsLongLines) {
  Create();
  auto* memo = Get<QPlainTextEdit>("Memo1");
  memo->setPlainText(QString("Mitchell 2 sections de 13 tables, ").repeated(8));
  QApplication::processEvents();
  // Read whole without scrolling sideways.
  EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0);
  EXPECT_GT(memo->document()->documentLayout()->documentSize().height(), 1);
  EXPECT_EQ(memo->blockCount(), 1);
}

}  // namespace
}  // namespace ked
