// A director's day through the real windows: a program folder laid out as after an
// installation, no "Util_Ked.ini", the fake platform answering every dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "balancing/ui/TFUtil_Equilibre.h"
#include "movements/ui/TFMouvChoix.h"
#include "organisation/ui/RangeSpinEdit.h"
#include "platform/ui/TypedFields.h"
#include "organisation/ui/TOrga_FOrga.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/ui/AppContext.h"
#include "pool/ui/TPoulFPrg.h"
#include "report/ReportDocument.h"
#include "report/ui/ReportPdf.h"
#include "scales/ui/TUtilGhaF.h"
#include "scales/ui/TUtil_FPV.h"
#include "shell/UpdateCheck.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/ExpectedMainCommands.h"
#include "shell/ui/RemoteToolsSupport.h"
#include "shell/ui/TApropos.h"
#include "shell/ui/TUtilFMod.h"
#include "shell/ui/TUtilf.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {
namespace fs = std::filesystem;
using test::Does;
using test::Expected;
using test::ExpectedButton;
using test::ExpectedButtons;
using test::ExpectedMenuBar;
using test::ExpectedPopup;
using test::kPaires;
using test::kSuisse;
using test::kTypeUntouched;

// Each test gets a new temporary program folder, a fake platform that records calls and answers
// dialogs, and a French number format; SetUp fills the folder and builds every window through
// AppWindows.
class DirectorDay : public ::testing::Test {
 protected:
  void SetUp() override {
    // KED_TEST_BIN_DIR is the build folder; only the report forms (.frf), Mouvements.txt,
    // Util_Ked.bck and Util_Ked.hlp are copied from it.
    const fs::path bin(KED_TEST_BIN_DIR);
    for (const auto& entry : fs::directory_iterator(bin)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() == ".frf" || name == "Mouvements.txt" ||
          name == "Util_Ked.bck" || name == "Util_Ked.hlp")
        fs::copy_file(entry.path(), folder.File(name));
    }
    // The folder must hold the backup file and no Util_Ked.ini, so the windows start without a
    // saved configuration and the last check of the day, that no ini was written, means something.
    ASSERT_TRUE(FileExists(folder.File("Util_Ked.bck")));
    ASSERT_FALSE(FileExists(folder.File("Util_Ked.ini")));
    // The windows are built only after the files are copied, so they start in a folder already
    // laid out.
    windows = std::make_unique<AppWindows>(context);
    Main().show();
  }

  TUtilf& Main() { return *windows->main; }
  template <class T>
  T* In(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void Click(QWidget& window, const char* name) {
    QTest::mouseClick(In<QPushButton>(window, name), Qt::LeftButton);
  }
  // The shown text of a field or label.
  QString TextOf(QWidget& window, const char* name) {
    QWidget* w = window.findChild<QWidget*>(name);
    EXPECT_NE(w, nullptr) << name;
    // A line edit or label gives its text directly; any other widget is asked for its "text"
    // property, and a missing widget gives an empty string.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return w ? w->property("text").toString() : QString();
  }
  // Activation goes through VisitAnotherWindow, so the window gets the activation it would get
  // when the director comes back to it.
  void Activate(QWidget& window) { test::VisitAnotherWindow(window); }
  // The spin box's text is selected so the digits replace the old value, and Enter commits it.
  void Type(QWidget& window, const char* spin, int value) {
    TypedSpinBox* field = In<TypedSpinBox>(window, spin);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::number(value));
    QTest::keyClick(field, Qt::Key_Enter);
  }
  // The lines of a seeding file, split on tabs.
  static std::vector<std::vector<int>> SeedingRows(const std::string& bytes) {
    std::vector<std::vector<int>> rows;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
      EXPECT_TRUE(!line.empty() && line.back() == '\r') << line;
      std::istringstream fields(line);
      std::vector<int> row;
      for (int n; fields >> n;) row.push_back(n);
      rows.push_back(row);
    }
    return rows;
  }
  // Every table of one section, numbered in order, seats each pair once.
  static void ExpectOneSectionSeating(const std::string& bytes, int tables) {
    const auto rows = SeedingRows(bytes);
    ASSERT_EQ(rows.size(), size_t(tables));
    std::set<int> pairs;
    for (int t = 0; t < tables; ++t) {
      ASSERT_EQ(rows[t].size(), 4u) << t;
      EXPECT_EQ(rows[t][0], 1);
      EXPECT_EQ(rows[t][1], t + 1);
      pairs.insert(rows[t][2]);
      pairs.insert(rows[t][3]);
    }
    EXPECT_EQ(pairs.size(), size_t(2 * tables));
    EXPECT_EQ(*pairs.begin(), 1);
    EXPECT_EQ(*pairs.rbegin(), 2 * tables);
  }

  test::TempDir folder, documents;
  test::FakePlatform platform;
  AppContext context{platform, folder.Folder(), LocaleFormat::French()};  // no site: no page
  std::unique_ptr<AppWindows> windows;
};

TEST_F(DirectorDay, FromTheTeamListToTheArchive) {
  // Once the window shows, only the web site's index is asked for; without
  // network nothing is said.
  QCoreApplication::processEvents();
  // Before anything is clicked, the only platform call must be the probe of the index page; Clear
  // then empties the log so each step's counts start from zero.
  ASSERT_EQ(platform.calls.size(), 1u);
  EXPECT_EQ(platform.calls[0].what, "ProbePage");
  EXPECT_EQ(platform.calls[0].text, IndexPageAddress());
  platform.Clear();

  {
    SCOPED_TRACE("pool");
    TPoulFPrg& pool = *windows->pool;
    QTest::mouseClick(In<QPushButton>(Main(), "Button3"), Qt::LeftButton);
    ASSERT_TRUE(pool.isVisible());
    Activate(pool);
    const std::string list = documents.File("eighteen.txt");
    fs::copy_file(std::string(KED_SOURCE_DIR) + "/tests/pool/data/eighteen.txt", list);
    // The fake platform answers the next file dialog with this copy of the eighteen-team list.
    platform.fileAnswers = {list};
    Click(pool, "Button1");
    ASSERT_TRUE(pool.PoolLoaded());
    // One heading row plus one row per team: 1 + 18 = 19.
    EXPECT_EQ(In<QTableWidget>(pool, "StringGrid1")->rowCount(), 1 + 18);
    // The optimised order is searched beside the window; printing waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pool.Searching(); }, 10000));
    Click(pool, "Edition");
    ASSERT_EQ(platform.Count("ShowReportPreview"), 1u);
    EXPECT_EQ(platform.CallsOf("ShowReportPreview")[0].text, folder.File("Poules.frf"));
    ASSERT_FALSE(platform.previews.back()->pages.empty());
    const std::string pdf = documents.File("poule.pdf");
    // The preview's document is rendered to PDF; the "%PDF-" header and a size over 2000 bytes are
    // only a sanity check that pages were written.
    ASSERT_TRUE(RenderReportToPdf(*platform.previews.back(), pdf));
    const std::string bytes = ReadFileBytes(pdf).value_or("");
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_GT(bytes.size(), 2000u);
    pool.close();  // remembers the folder of the list
    // The list's folder is stored in poules.ini, section Repertoire, key Lecture.
    EXPECT_EQ(GetPrivateProfileString("Repertoire", "Lecture", "", folder.File("poules.ini")),
              documents.Folder());
  }
  {
    SCOPED_TRACE("balancing");
    platform.Clear();
    TFUtil_Equilibre& balancing = *windows->balancing;
    QTest::mouseClick(In<QPushButton>(Main(), "Button5"), Qt::LeftButton);
    ASSERT_TRUE(balancing.isVisible());
    Activate(balancing);
    // The balancing window opens with 10 tables, which Calcul then uses.
    EXPECT_EQ(In<QLineEdit>(balancing, "EditNbre")->text(), "10");
    Click(balancing, "Calcul");
    const std::string seeding = documents.File("Equilibrage_MCF.txt");
    platform.fileAnswers = {seeding};
    // The save dialog is answered with the seeding path; one dialog and a 10-table single-section
    // seating must result.
    Click(balancing, "Modification");
    ASSERT_EQ(platform.Count("SaveFileDialog"), 1u);
    ExpectOneSectionSeating(ReadFileBytes(seeding).value_or(""), 10);
    EXPECT_EQ(platform.Count("MessageBox"), 0u);
  }
  {
    SCOPED_TRACE("movements");
    platform.Clear();
    TFMouvChoix& movements = *windows->movements;
    QTest::mouseClick(In<QPushButton>(Main(), "Button4"), Qt::LeftButton);
    ASSERT_TRUE(movements.isVisible());
    // 26 pairs in 2 sessions: the catalogue's Mitchell of 13 tables, chosen in the memo.
    Type(movements, "SpPaires", 28);
    Type(movements, "SpPaires", 26);
    auto* memo = In<QPlainTextEdit>(movements, "Memo1");
    QTextBlock line = memo->document()->begin();
    while (line.isValid() && !line.text().startsWith("Mitchell de 13 tables")) line = line.next();
    ASSERT_TRUE(line.isValid()) << memo->toPlainText().toStdString();
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    Click(movements, "Bt_Analyser");
    // Analysing that entry sets both spin boxes to 13.
    EXPECT_EQ(In<TypedSpinBox>(movements, "SpEd_A")->value(), 13);
    EXPECT_EQ(In<TypedSpinBox>(movements, "SpEd_T")->value(), 13);
    const std::string seeding = documents.File("Mouvement_MCF.txt");
    platform.fileAnswers = {seeding};
    Click(movements, "Button1");
    ASSERT_EQ(platform.Count("SaveFileDialog"), 1u);
    ExpectOneSectionSeating(ReadFileBytes(seeding).value_or(""), 13);
    EXPECT_EQ(platform.Count("ShowMessage") + platform.Count("MessageBox"), 0u);
  }
  {
    SCOPED_TRACE("organisation");
    platform.Clear();
    TOrga_FOrga& orga = *windows->organisation;
    // The menu item opens organisation with competition type 0.
    Main().findChild<QAction*>("Horaires1")->trigger();  // par Paires
    ASSERT_TRUE(orga.isVisible());
    EXPECT_EQ(orga.competitionType(), 0);
    const QString sentence = TextOf(orga, "Phrase");
    EXPECT_TRUE(sentence.contains("2 Séances de 26 donnes")) << sentence.toStdString();
    In<TypedSpinBox>(orga, "NbEq")->setValue(14);
    In<TypedSpinBox>(orga, "NbTr")->setValue(5);
    // With 14 and 5 the bonus shows "0,19", with the French decimal comma.
    EXPECT_EQ(TextOf(orga, "Bonus"), "0,19");
    In<orga::RangeSpinEdit>(orga, "Centres")->setValue(3);
    In<orga::RangeSpinEdit>(orga, "Qa")->setValue(5);
    In<orga::RangeSpinEdit>(orga, "Qo")->setValue(1);
    // Three centres get 12, 20 and 9 entries; the shares of the 5 places shown in Q1..Q3 must add
    // up to 4.
    int entries[] = {12, 20, 9};
    for (int n = 0; n < 3; ++n)
      In<orga::RangeSpinEdit>(orga, ("Ce" + std::to_string(n + 1)).c_str())->setValue(entries[n]);
    int places = 0;
    for (const char* q : {"Q1", "Q2", "Q3"}) places += TextOf(orga, q).toInt();
    EXPECT_EQ(places, 5 - 1);  // the ex officio place is not shared out
    // Organisation works on screen only: no platform call is logged.
    EXPECT_TRUE(platform.calls.empty());
  }
  {
    SCOPED_TRACE("scales");
    platform.Clear();
    QTest::mouseClick(In<QPushButton>(Main(), "RpImpPV"), Qt::LeftButton);
    ASSERT_TRUE(windows->vp->isVisible());
    // Three previews in click order: the PV form, then the two GaNa forms.
    Click(*windows->vp, "Button1");
    QTest::mouseClick(In<QPushButton>(Main(), "BpGhana"), Qt::LeftButton);
    ASSERT_TRUE(windows->gana->isVisible());
    Click(*windows->gana, "BpFiches");
    Click(*windows->gana, "BpVierge");
    const auto previews = platform.CallsOf("ShowReportPreview");
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_EQ(previews[0].text, folder.File("Impress_Pv.frf"));
    EXPECT_EQ(previews[1].text, folder.File("ghanafm.frf"));
    EXPECT_EQ(previews[2].text, folder.File("ghanagk.frf"));
    for (const auto& doc : platform.previews) EXPECT_FALSE(doc->pages.empty());
    EXPECT_EQ(platform.Count("ShowMessage"), 0u);
  }
  {
    SCOPED_TRACE("archive");
    platform.Clear();
    // The archive button restores problemearbitrage.doc into the folder and opens it once; its
    // bytes must equal the form in the source tree.
    QTest::mouseClick(In<QPushButton>(Main(), "BtPbDoc"), Qt::LeftButton);
    const std::string restored = folder.File("problemearbitrage.doc");
    EXPECT_EQ(platform.CallsOf("ShellOpen").size(), 1u);
    EXPECT_EQ(platform.CallsOf("ShellOpen").at(0).text, restored);
    EXPECT_EQ(ReadFileBytes(restored).value_or("<none>"),
              ReadFileBytes(std::string(KED_SOURCE_DIR) + "/forms/ProblemeArbitrage.doc")
                  .value_or("<missing form>"));
  }
  {
    SCOPED_TRACE("about and configuration");
    platform.Clear();
    // The about item is found by its caption, ampersand included, among all the main window's
    // actions.
    for (QAction* item : Main().findChildren<QAction*>())
      if (item->text() == "à &Propos") item->trigger();
    EXPECT_TRUE(windows->about->isVisible());
    QTest::mouseClick(In<QPushButton>(Main(), "BpModification"), Qt::LeftButton);
    ASSERT_TRUE(windows->config->isVisible());
    Activate(*windows->config);
    // No password was typed, so saving stays disabled.
    EXPECT_FALSE(In<QPushButton>(*windows->config, "BtEnregistrer")->isEnabled());  // locked
    Click(*windows->config, "BtQuitter");
    EXPECT_FALSE(windows->config->isVisible());
  }
  // Nothing of the day wrote the configuration.
  EXPECT_FALSE(FileExists(folder.File("Util_Ked.ini")));
}

// Every button, menu item and popup item of the window, in its place and with its
// separators, checked against the list written for it and run once.
class EveryCommand : public DirectorDay {
 protected:
  // onPath is built from tools, and members initialise in declaration order, so tools must stay
  // declared first.
  test::TempDir tools;
  const test::RemoteToolsOnPath onPath{tools};

  // The shown windows other than the main one, popups apart.
  std::vector<std::string> ShownWindows() const {
    std::vector<std::string> shown;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != windows->main.get() && top->isVisible() && !qobject_cast<QMenu*>(top))
        shown.push_back(top->objectName().toStdString());
    return shown;
  }
  // Everything but the main window is hidden, popups included, so each command starts from the
  // same screen.
  void HideOthers() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top != &Main() && top->isVisible()) top->hide();
  }
  // Any count other than one ShellOpen yields "<n opened>", which matches no expected path and
  // names the count in the failure.
  std::string Opened() const {
    const auto opened = platform.CallsOf("ShellOpen");
    return opened.size() == 1 ? opened[0].text : "<" + std::to_string(opened.size()) + " opened>";
  }
  static std::string Lower(std::string text) {
    // The cast to unsigned char keeps tolower away from negative values, which it does not accept.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  // The contact box of an assistance command, answered "&Oui": the tool it starts.
  void ExpectAssistance(const char* heading, const char* tool) {
    ASSERT_EQ(platform.Count("MessageBox"), 1u);
    const auto box = platform.CallsOf("MessageBox")[0];
    EXPECT_EQ(box.kind, MessageKind::Information);
    EXPECT_EQ(box.buttons, unsigned(BtnYes | BtnNo));
    EXPECT_TRUE(box.text.starts_with(heading)) << box.text;
    test::ExpectToolStarted(platform, folder.Folder(), tool,
                      tools.File(std::string(tool) == "AnyDesk.exe" ? "anydesk" : "teamviewer"));
  }

  // Runs one command through its control and checks that it did what `e` says, and
  // nothing else.
  void Exercise(const std::string& where, const Expected& e, const std::function<void()>& run) {
    SCOPED_TRACE(where);
    HideOthers();
    platform.Clear();
    platform.boxAnswers = {BtnYes};
    const bool ticked = Main().updateSwitchAction()->isChecked();
    // The type the command must set, made different beforehand so that setting it shows.
    if (e.type != kTypeUntouched)
      windows->organisation->SetCompetitionType(e.type == kPaires ? kSuisse : kPaires);
    // The spy is attached before run so a terminate emitted during the command is counted.
    QSignalSpy quit(&Main(), &TUtilf::terminate);
    run();
    ++exercised;
    const std::vector<std::string> noWindow;
    if (e.does != Does::Show) {
      EXPECT_EQ(ShownWindows(), noWindow);
    }
    if (e.does != Does::Quit) {
      EXPECT_EQ(quit.count(), 0);
    }
    if (e.does != Does::ToggleUpdateCheck) {
      EXPECT_EQ(Main().updateSwitchAction()->isChecked(), ticked);
    }
    // For OpenPdf, OpenCheckedPdf and Export, e.target is a file name in the program folder; Show
    // reads it as a window name and Popup as a number.
    const std::string file = folder.File(e.target);
    switch (e.does) {
      case Does::Nothing:
        EXPECT_TRUE(platform.calls.empty());
        break;
      case Does::OpenPdf:  // absent from the folder: opened all the same, nothing said
        EXPECT_EQ(platform.calls.size(), 1u);
        EXPECT_EQ(Opened(), file);
        break;
      case Does::OpenCheckedPdf:
        ASSERT_EQ(platform.calls.size(), 1u);
        EXPECT_EQ(platform.calls[0].what, "ShowMessage");
        // A checked PDF not in the folder is not opened; the only call is the missing-file
        // message.
        EXPECT_EQ(platform.calls[0].text, "le fichier -> " + file + " <- est manquant");
        break;
      case Does::Export:  // the restored file bears the archive's lower-case name
        EXPECT_EQ(Lower(Opened()), Lower(file));
        EXPECT_TRUE(FileExists(Opened()));
        ASSERT_EQ(platform.Count("MessageBox"), 1u);
        EXPECT_EQ(platform.CallsOf("MessageBox")[0].kind, MessageKind::Warning);
        break;
      case Does::PrintCommis:
        ASSERT_EQ(platform.calls.size(), 1u);
        EXPECT_EQ(platform.calls[0].what, "ShowReportPreview");
        EXPECT_EQ(platform.calls[0].text, folder.File("commis.frf"));
        break;
      case Does::Show:
        EXPECT_EQ(ShownWindows(), std::vector<std::string>{e.target});
        if (e.type != kTypeUntouched) {
          EXPECT_EQ(windows->organisation->competitionType(), e.type);
        }
        EXPECT_TRUE(platform.calls.empty());
        break;
      case Does::Popup: {
        // Popups are found by the object name "PopupMenu" plus the number; the other two of 1..3
        // must stay hidden, and this one is hidden again before the next command.
        QMenu* popup = Main().findChild<QMenu*>(QString::fromStdString("PopupMenu" + e.target));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        for (int n = 1; n <= 3; ++n) {
          if (n != std::stoi(e.target)) {
            EXPECT_FALSE(Main().popupMenu(n)->isVisible()) << n;
          }
        }
        popup->hide();
        EXPECT_TRUE(platform.calls.empty());
        break;
      }
      case Does::McfAssistance:
        ExpectAssistance("Pour un problème avec Magic Contest ou de BridgeMate", "AnyDesk.exe");
        break;
      case Does::RefereeAssistance:
        ExpectAssistance("Pour un problème d'arbitrage ou un conseil", "TeamViewerQS_fr.exe");
        break;
      case Does::RemoteControl:
        EXPECT_EQ(platform.calls.size(), 1u);
        test::ExpectToolStarted(platform, folder.Folder(), "AnyDesk.exe", tools.File("anydesk"));
        break;
      case Does::WebPage:
        EXPECT_EQ(platform.calls.size(), 1u);
        EXPECT_EQ(Opened(), std::string("https://") + KED_SITE_HOST + "/arbitrage/index.html");
        break;
      case Does::Mail:
        EXPECT_EQ(platform.calls.size(), 1u);
        EXPECT_EQ(Opened(), std::string("mailto:") + KED_MAKER_MAIL + "?subject=Util_Ked 13.23.12");
        break;
      case Does::ToggleUpdateCheck:
        EXPECT_NE(Main().updateSwitchAction()->isChecked(), ticked);
        // The value written is "0" when the switch was ticked before the command and "1" when it
        // was not.
        EXPECT_EQ(GetPrivateProfileString("MiseAjour", "NoValide", "", folder.File("Util_Ked.ini")),
                  ticked ? "0" : "1");
        break;
      case Does::Quit:
        // The spy must have counted exactly one terminate.
        EXPECT_EQ(quit.count(), 1);
        EXPECT_TRUE(platform.calls.empty());
        break;
    }
  }

  // A menu of the window against its expected rows, separators included; each
  // item is run, each sub-menu walked.
  void Walk(const QList<QAction*>& actions, const std::vector<Expected>& rows,
            const std::string& path) {
    // Captions with "---" for separators, kept only for the failure messages.
    std::string shown;
    for (QAction* a : actions)
      shown += (a->isSeparator() ? "---" : a->text().toStdString()) + " | ";
    // The counts are asserted first so indexing rows and actions below stays in range.
    ASSERT_EQ(size_t(actions.size()), rows.size()) << path << ": " << shown;
    for (size_t i = 0; i < rows.size(); ++i) {
      QAction* action = actions[int(i)];
      const Expected& row = rows[i];
      const std::string where = path + " > " + (row.IsSeparator() ? "---" : row.caption);
      ASSERT_EQ(action->isSeparator(), row.IsSeparator()) << where << " in " << shown;
      if (row.IsSeparator()) continue;
      EXPECT_EQ(action->text().toStdString(), row.caption) << where;
      EXPECT_EQ(action->isEnabled(), row.enabled) << where;
      // A row with items is a sub-menu: it is walked, not triggered.
      if (!row.items.empty()) {
        ASSERT_NE(action->menu(), nullptr) << where;
        Walk(action->menu()->actions(), row.items, where);
        continue;
      }
      EXPECT_EQ(action->menu(), nullptr) << where;
      Exercise(where, row, [action] { action->trigger(); });
    }
  }
  // Counts the rows Walk runs, so it matches exercised: separators skipped, sub-menus replaced by
  // their own leaves.
  static size_t Leaves(const std::vector<Expected>& rows) {
    size_t n = 0;
    for (const Expected& row : rows)
      if (!row.IsSeparator()) n += row.items.empty() ? 1 : Leaves(row.items);
    return n;
  }

  // Raised once by each Exercise call.
  int exercised = 0;
};

TEST_F(EveryCommand, EachButtonAndMenuItemDoesWhatItsRowSays) {
  size_t expected = 0;
  // The main window must hold exactly as many push buttons as the list.
  EXPECT_EQ(Main().findChildren<QPushButton*>().size(), qsizetype(ExpectedButtons().size()));
  for (const ExpectedButton& b : ExpectedButtons()) {
    QPushButton* button = In<QPushButton>(Main(), b.name.c_str());
    ASSERT_NE(button, nullptr);
    // The ampersand marking the Alt letter is removed before comparing with the caption.
    EXPECT_EQ(button->text().remove('&').toStdString(), b.command.caption) << b.name;
    EXPECT_EQ(button->isEnabled(), b.command.enabled) << b.name;
    ++expected;
    Exercise(b.name, b.command, [button, &b] {
      // The popup buttons open on the press itself.
      if (b.command.does == Does::Popup) QTest::mousePress(button, Qt::LeftButton);
      else QTest::mouseClick(button, Qt::LeftButton);
    });
  }
  Walk(Main().menuBar()->actions(), ExpectedMenuBar(), "menu");
  expected += Leaves(ExpectedMenuBar());
  for (int popup = 1; popup <= 3; ++popup) {
    Walk(Main().popupMenu(popup)->actions(), ExpectedPopup(popup),
         "popup " + std::to_string(popup));
    expected += Leaves(ExpectedPopup(popup));
  }
  // Every listed button and leaf must have been run exactly once; more than 60 guards against
  // empty expected lists.
  EXPECT_EQ(size_t(exercised), expected);
  EXPECT_GT(exercised, 60);
}

}  // namespace
}  // namespace ked
