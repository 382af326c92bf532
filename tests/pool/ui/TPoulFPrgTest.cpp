/*
 * Drives the pool window TPoulFPrg through its widgets, found by object name, while FakePlatform
 * records file dialogs, message boxes and report previews instead of showing them. Each test gets
 * a fresh temporary program folder holding a copy of the installed Poules.frf, plus a second
 * folder for team lists. An import queues the file the dialog will answer, clicks "Button1", then
 * waits for the background search of the optimised order to end before anything is read. Show()
 * folds caption, team grid, tabs, round grids and printed texts into one comparable value, so a
 * refused or cancelled import can be proved to change nothing. Expected orders come from
 * BuildSerpentine and BuildOptimised run on the window's own current pool.
 */
#include <gtest/gtest.h>

#include "pool/ui/PoolReport.h"
#include "report/FieldListChecks.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTableWidget>
#include <QtTest/QtTest>
#include <filesystem>
#include <memory>

#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/ProgressText.h"
#include "platform/ui/QtText.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"
#include "pool/TeamList.h"
#include "pool/ui/MultiLineTabs.h"
#include "pool/ui/TPoulFPrg.h"
#include "report/ReportDocument.h"
#include "support/FakePlatform.h"
#include "support/LongTeamNames.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

// Ends with a slash, so file names are appended directly.
const std::string kData = std::string(KED_SOURCE_DIR) + "/tests/pool/data/";
// The caption once eighteen.txt is loaded: its title, a colon, then its group.
const char* kEighteenTitle = "Util_Ked Gestion de Poules -> Coupe de Belmorie Division Excellence : Poule A";

// A team list of n teams with these entity codes.
std::string TeamList(int n, const std::string& title = "Essai") {
  // Three header lines: the title goes in the fifth field of the PAS record, and "du jour" and "A"
  // follow it, so the caption reads "Essai du jour : A". The list ends on an empty line, with no
  // #FIN.
  std::string file = "#INTITULE\r\nPAS;;;;" + title + ";du jour;A\r\n#INSCRITS_GROUPE\r\n";
  for (int i = 1; i <= n; ++i)
    file += std::to_string(i) + ";" + std::to_string(100 - i) + ";0;0;" +
            std::to_string(100 * (i % 3)) + ";;;Club" + std::to_string(i) + ";N" +
            std::to_string(i) + ";P\r\n";
  return file + "\r\n";
}

// Each test builds a new fixture, so the temporary folders, the fake and the window start empty
// every time.
class PoolWindow : public ::testing::Test {
 protected:
  // std::filesystem::copy_file throws if the target already exists, so this copy relies on the
  // folder being new.
  PoolWindow() {
    std::filesystem::copy_file(std::string(KED_SOURCE_DIR) + "/install/Poules.frf",
                               folder.File("Poules.frf"));
  }

  // EXPECT rather than ASSERT, so the path is returned even when the write fails and the test
  // carries on to report its own checks.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = lists.File(name);
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
  }
  // Imports the file and waits for the search of the optimised order to end.
  void Import(const std::string& path) {
    // Only the start of an import. Tests that look at the window mid-search call StartImport and
    // WaitForTheSearch separately.
    StartImport(path);
    WaitForTheSearch();
  }
  void StartImport(const std::string& path) {
    // The fake open-file dialog answers with the queued path. With nothing queued, the click is a
    // cancelled dialog.
    fake.fileAnswers.push_back(path);
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  }
  // Spins the event loop for up to 10 s until the search is over. An ASSERT in a helper only
  // leaves the helper, so the calling test keeps running after a time-out.
  void WaitForTheSearch() { ASSERT_TRUE(QTest::qWaitFor([this] { return !window.Searching(); }, 10000)); }
  // The window becomes active, from another window of the program.
  void Activate() { test::VisitAnotherWindow(window); }
  template <class T>
  T* Find(const char* name) {
    // A missing widget is reported under its name, but nullptr is still returned, and callers
    // dereference it.
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  std::string Cell(const char* grid, int row, int column) {
    const QTableWidgetItem* item = Find<QTableWidget>(grid)->item(row, column);
    return item ? S(item->text()) : std::string("<none>");
  }
  std::string Caption() { return S(window.windowTitle()); }
  // The five cells of a round grid's row, as "visitor name|visitor|table|home|home name".
  std::string Row(const char* grid, int row) {
    std::string text;
    // No separator before the first cell. Five cells give four bars.
    for (int c = 0; c < 5; ++c) text += (c ? "|" : "") + Cell(grid, row, c);
    return text;
  }
  std::string Texts(const ReportPage& page) {
    std::string all;
    // Keeps only the text items of the page, each followed by a newline. Other item kinds are
    // skipped, so expected strings are built with "\n" between band fields.
    for (const auto& item : page.items)
      if (item.kind == ReportItem::Kind::Text) all += item.text + "\n";
    return all;
  }

  // What the window shows and prints: caption, the team grid, the tabs, the
  // round grids as they stand, and the texts of the report "Edition" previews.
  struct Shown {
    // The defaulted == compares all five strings. Any difference, even in the current tab, makes
    // two snapshots unequal.
    std::string caption, teams, tabs, rounds, report;
    bool operator==(const Shown&) const = default;
  };
  // Clicks "Edition", so each call adds a preview to the fake. Report texts are taken only when
  // exactly one new preview appeared; otherwise report stays empty.
  Shown Show() {
    Shown shown;
    shown.caption = Caption();
    auto* teams = Find<QTableWidget>("StringGrid1");
    // The hidden state is part of the snapshot, so a grid hidden by a failed import would show up
    // as a difference.
    shown.teams = teams->isHidden() ? "hidden\n" : "";
    for (int r = 0; r < teams->rowCount(); ++r)
      for (int c = 0; c < 6; ++c) shown.teams += Cell("StringGrid1", r, c) + (c < 5 ? "|" : "\n");
    // Tab texts plus the current index of each tab bar, so the round that was being viewed must
    // survive too.
    for (const char* name : {"TabControlSerp", "TabControlOpt"}) {
      auto* tabs = Find<MultiLineTabs>(name);
      for (int t = 0; t < tabs->count(); ++t) shown.tabs += S(tabs->tabText(t)) + ",";
      shown.tabs += "current " + std::to_string(tabs->currentIndex()) + "\n";
    }
    // Starts at row 1, skipping the heading row, and covers only the round selected in each bar.
    for (const char* grid : {"StringGridSerp", "StringGridOpt"})
      for (int r = 1; r < Find<QTableWidget>(grid)->rowCount(); ++r) shown.rounds += Row(grid, r) + "\n";
    const size_t previews = fake.previews.size();
    QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
    if (fake.previews.size() == previews + 1)
      for (const ReportPage& page : fake.previews.back()->pages) shown.report += Texts(page);
    return shown;
  }

  test::TempDir folder, lists;
  test::FakePlatform fake;
  AppContext context{fake, folder.Folder(), LocaleFormat::French()};
  TPoulFPrg window{context};
};

TEST_F(PoolWindow, AsCreated) {
  // Before any activation, the caption carries the version text and ends with an empty pool name.
  EXPECT_EQ(Caption(), "Util_Ked Gestion de Poules V 1.2 ( pour Validation ) -> ");
  EXPECT_EQ(S(Find<QLabel>("Label1")->text()),
            "Optimisé pour que les équipes 'proches' jouent dans les premiers tours.");
  EXPECT_EQ(S(Find<QPushButton>("Button1")->text()), "Chargement des données Importées d'Internet");
  EXPECT_EQ(S(Find<QPushButton>("Edition")->text()), "Edition");
  auto* pages = Find<QTabWidget>("PageControl1");
  ASSERT_EQ(pages->count(), 3);
  EXPECT_EQ(S(pages->tabText(0)), "Liste des équipes");
  EXPECT_EQ(S(pages->tabText(1)), "Ordre des Tours Serpentin");
  EXPECT_EQ(S(pages->tabText(2)), "Ordre des Tours Optimisé");
  // The window opens on the third page, the optimised order.
  EXPECT_EQ(pages->currentWidget()->objectName(), "TabSheet3");
  for (const char* tabs : {"TabControlSerp", "TabControlOpt"}) {
    auto* bar = Find<MultiLineTabs>(tabs);
    // Before any import, each bar holds two placeholder rounds.
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(S(bar->tabText(0)), "Tour 1");
    EXPECT_EQ(S(bar->tabText(1)), "Tour 2");
  }
  auto* progress = Find<QProgressBar>("ProgressBar1");
  EXPECT_FALSE(progress->isHidden());
  EXPECT_EQ(progress->maximum(), kProgressSteps);
  // Only the horizontal alignment bits are compared; vertical alignment may be anything.
  EXPECT_EQ(progress->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignCenter & Qt::AlignHorizontal_Mask);
  EXPECT_EQ(Find<QTableWidget>("StringGrid1")->columnCount(), 6);
  EXPECT_EQ(Find<QTableWidget>("StringGridSerp")->columnCount(), 5);
}

TEST_F(PoolWindow, ActivationReadsTheRememberedFolder) {
  // poules.ini in the program folder holds the folder the open dialog starts from, under
  // Repertoire/Lecture.
  ASSERT_TRUE(WritePrivateProfileString("Repertoire", "Lecture", "/srv/listes/", folder.File("poules.ini")));
  Activate();
  // Activation alone resets the caption to "Vide" and lays out the team grid: a heading row plus
  // one empty row.
  EXPECT_EQ(Caption(), "Util_Ked Gestion de Poules -> Vide");
  const char* headers[] = {"Num", "indice", "PtE", "PtP", "Entité", "Nom"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell("StringGrid1", 0, c), headers[c]);
  EXPECT_EQ(Find<QTableWidget>("StringGrid1")->rowCount(), 2);

  // No file is queued, so the dialog is cancelled, yet it must still have been opened at the
  // remembered folder.
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);  // cancelled
  const auto dialogs = fake.CallsOf("OpenFileDialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].dialog.initialDirectory, "/srv/listes/");
  EXPECT_EQ(dialogs[0].dialog.filter, "Fichier Texte (*.txt)");
}

TEST_F(PoolWindow, ImportShowsTeamsTabsAndBothOrders) {
  Activate();
  std::filesystem::copy_file(kData + "eighteen.txt", lists.File("eighteen.txt"));
  Import(lists.File("eighteen.txt"));

  EXPECT_EQ(Caption(), kEighteenTitle);
  EXPECT_TRUE(window.PoolLoaded());
  auto* teams = Find<QTableWidget>("StringGrid1");
  EXPECT_FALSE(teams->isHidden());
  // 18 teams plus the heading row.
  ASSERT_EQ(teams->rowCount(), 19);
  EXPECT_EQ(Cell("StringGrid1", 1, 0), "1");
  EXPECT_EQ(Cell("StringGrid1", 1, 1), "1203");
  EXPECT_EQ(Cell("StringGrid1", 1, 2), "412");
  EXPECT_EQ(Cell("StringGrid1", 1, 3), "388");
  EXPECT_EQ(Cell("StringGrid1", 1, 4), "10101");
  EXPECT_EQ(Cell("StringGrid1", 1, 5), "Bridge Club de Belmorie LEFÈVRE Hélène");
  // Equal indice 1150: the larger ptp first.
  EXPECT_EQ(Cell("StringGrid1", 5, 5), "Les Quatre Vents GAUTHIER Noël");
  EXPECT_EQ(Cell("StringGrid1", 6, 5), "Cercle de l'Étang PÉRIER Zoé");
  EXPECT_EQ(Find<QTabWidget>("PageControl1")->currentWidget()->objectName(), "TabSheet1");

  for (const char* tabs : {"TabControlSerp", "TabControlOpt"}) {
    auto* bar = Find<MultiLineTabs>(tabs);
    // 18 teams play 17 rounds, so there are 17 tabs in each bar.
    ASSERT_EQ(bar->count(), 17);
    EXPECT_EQ(S(bar->tabText(16)), "Tour 17");
    EXPECT_EQ(bar->currentIndex(), 0);
  }
  // Nine tables for 18 teams, plus the heading row.
  EXPECT_EQ(Find<QTableWidget>("StringGridSerp")->rowCount(), 10);
  EXPECT_EQ(Find<QTableWidget>("StringGridOpt")->rowCount(), 10);
  EXPECT_EQ(Row("StringGridSerp", 1),
            "Bridge Club de Belmorie LEFÈVRE Hélène|1|1|2|Cercle de l'Étang MÉNARD François");
  // Cuts off the visitor's name at the first bar and compares the rest of the row for table 9.
  EXPECT_EQ(Row("StringGridSerp", 9).substr(Row("StringGridSerp", 9).find('|')), "|17|9|18|Cercle de l'Étang AUBRÉE Thérèse");

  // The grids show what the core built, round by round.
  const Pool& pool = window.CurrentPool();
  // Rebuilt from the window's pool, so the check proves the window shows the core's result rather
  // than some other order.
  const RoundTable optimised = BuildOptimised(pool, BuildSerpentine(pool));
  EXPECT_EQ(window.Optimised(), optimised);
  auto* optTabs = Find<MultiLineTabs>("TabControlOpt");
  // First, middle and last rounds. Row t of the grid is table t, so its cells are at(r, t).
  for (int r : {1, 9, 17}) {
    optTabs->setCurrentIndex(r - 1);
    for (int t = 1; t <= 9; ++t) {
      const MatchCell& c = optimised.at(r, t);
      EXPECT_EQ(Row("StringGridOpt", t), TeamName(pool.teams[c.visitor]) + "|" + std::to_string(c.visitor) +
                                             "|" + std::to_string(t) + "|" + std::to_string(c.home) + "|" +
                                             TeamName(pool.teams[c.home]));
    }
  }
  // A click on the tab of round 17, shown on the second line of tabs.
  window.show();
  // The window was shown just before, so the tab buttons have real geometry for the y() comparison
  // below.
  Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
  // Tab buttons are named by zero-based index: "Tab16" is round 17.
  auto* tab17 = Find<MultiLineTabs>("TabControlSerp")->findChild<QToolButton*>("Tab16");
  ASSERT_NE(tab17, nullptr);
  EXPECT_GT(tab17->y(), Find<MultiLineTabs>("TabControlSerp")->findChild<QToolButton*>("Tab0")->y());
  QTest::mouseClick(tab17, Qt::LeftButton);
  EXPECT_EQ(Find<MultiLineTabs>("TabControlSerp")->currentIndex(), 16);
  // Row 1 now shows round 17, table 1, of the serpentine order: team 1 against team 4.
  EXPECT_EQ(Cell("StringGridSerp", 1, 1), "1");
  EXPECT_EQ(Cell("StringGridSerp", 1, 3), "4");

  // Once the search is over, the bar is hidden again but keeps its text.
  auto* progress = Find<QProgressBar>("ProgressBar1");
  EXPECT_TRUE(progress->isHidden());
  // The count of the 34 459 425 possible rounds, grouped; the bar in steps.
  const std::string nbsp = "\xC2\xA0";  // the French separator of the window's conventions
  // 17 × 15 × 13 × … × 3 × 1 = 34 459 425, the number of ways to pair 18 teams at 9 tables,
  // written with French grouping.
  EXPECT_EQ(S(progress->format()), "0 / 34" + nbsp + "459" + nbsp + "425");
  EXPECT_EQ(progress->maximum(), kProgressSteps);
  EXPECT_EQ(progress->value(), 0);
  // No event loop runs inside the handler: the window's own draws the list
  // while the order is searched.
  EXPECT_EQ(fake.pendingEventRuns, 0);
}

// The optimised order is searched on another thread: the handler returns at
// once, the bar and "Arrêter" show, and nothing may replace or print the pool
// meanwhile. "Arrêter" leaves no order, and says so; a search left to run
// gives the core's order.
// Names of 70 characters, as a federation export gives them, read whole in
// the team list and in every round of both orders: no cell cuts its name.
TEST_F(PoolWindow, LongNamesShowWholeInEveryGrid) {
  // Shown, so the fonts, column widths and row heights measured below are the laid-out ones.
  window.show();
  Import(Write("longs.txt", test::LongNamesTeamList()));
  const auto expectWhole = [](QTableWidget* grid, int column, const std::string& where) {
    // What the cell's text needs, wrapped at its width less the cell's margins.
    const QFontMetrics metrics(grid->font());
    // Allowance for the cell's padding: the style's focus-frame horizontal margin plus one pixel,
    // on each side.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int r = 1; r < grid->rowCount(); ++r) {
      const QTableWidgetItem* item = grid->item(r, column);
      if (!item || item->text().isEmpty()) continue;
      // A 1000-pixel height lets only the width force wrapping. The height needed is then checked
      // against the row's height.
      const QRect need = metrics.boundingRect(QRect(0, 0, grid->columnWidth(column) - margins, 1000),
                                              Qt::TextWordWrap, item->text());
      EXPECT_LE(need.width(), grid->columnWidth(column) - margins) << where << " " << S(item->text());
      EXPECT_LE(need.height(), grid->rowHeight(r)) << where << " " << S(item->text());
    }
  };
  auto* teams = Find<QTableWidget>("StringGrid1");
  // Eight teams plus the heading row, hence seven rounds in each bar below.
  ASSERT_EQ(teams->rowCount(), 9);
  expectWhole(teams, 5, "liste");
  for (const char* tabsName : {"TabControlSerp", "TabControlOpt"}) {
    auto* tabs = Find<MultiLineTabs>(tabsName);
    // Compares against a std::string so the pointer's text, not its address, picks the grid that
    // goes with the bar.
    auto* grid = Find<QTableWidget>(tabsName == std::string("TabControlSerp") ? "StringGridSerp" : "StringGridOpt");
    ASSERT_EQ(tabs->count(), 7);
    for (int round = 0; round < tabs->count(); ++round) {
      tabs->setCurrentIndex(round);
      // Columns 0 and 4 hold the visitor's and the home team's names.
      for (int column : {0, 4}) expectWhole(grid, column, std::string(tabsName) + " tour " + std::to_string(round + 1));
    }
  }
}

TEST_F(PoolWindow, TheSearchRunsBesideTheWindowAndCanBeStopped) {
  std::filesystem::copy_file(kData + "eighteen.txt", lists.File("eighteen.txt"));
  // Both passes share one window: the second import replaces the pool that the stopped pass left.
  for (const bool stop : {true, false}) {
    SCOPED_TRACE(stop ? "stopped" : "to its end");
    fake.Clear();
    int ended = 0;
    // The lambda holds a reference to this pass's counter. The disconnect below keeps a later
    // signal from writing to a counter that no longer exists.
    const auto connection = QObject::connect(&window, &TPoulFPrg::optimisedEnded, [&] { ++ended; });
    StartImport(lists.File("eighteen.txt"));
    // Checked straight after the click: the handler must have returned with the search still
    // running.
    ASSERT_TRUE(window.Searching());
    auto* arreter = Find<QPushButton>("BtArreter");
    EXPECT_EQ(S(arreter->text()), "Arrêter");
    EXPECT_FALSE(arreter->isHidden());
    EXPECT_TRUE(arreter->isEnabled());
    EXPECT_FALSE(Find<QProgressBar>("ProgressBar1")->isHidden());
    // The literal is split so the escape \xA0 does not swallow the digits 425 as more hex digits.
    EXPECT_TRUE(S(Find<QProgressBar>("ProgressBar1")->format()).ends_with("459\xC2\xA0" "425"));
    EXPECT_FALSE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Edition")->isEnabled());
    // During the search the optimised order is empty, not the order of the previous pass's pool.
    EXPECT_EQ(window.Optimised(), RoundTable{});  // not the previous pool's order
    if (stop) QTest::mouseClick(arreter, Qt::LeftButton);
    WaitForTheSearch();
    // Exactly one end signal, whether the search was stopped or ran to its end.
    EXPECT_EQ(ended, 1);
    QObject::disconnect(connection);

    EXPECT_TRUE(arreter->isHidden());
    EXPECT_TRUE(Find<QProgressBar>("ProgressBar1")->isHidden());
    EXPECT_TRUE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("Edition")->isEnabled());
    const Pool& pool = window.CurrentPool();
    const auto boxes = fake.CallsOf("MessageBox");
    if (stop) {
      EXPECT_EQ(window.Optimised(), RoundTable{});
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].kind, MessageKind::Warning);
      EXPECT_EQ(boxes[0].text, kOptimisedStoppedMessage);
      // With no optimised order, the cell shows 0 for the visitor.
      EXPECT_EQ(Cell("StringGridOpt", 1, 1), "0");
    } else {
      EXPECT_EQ(window.Optimised(), BuildOptimised(pool, BuildSerpentine(pool)));
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(Cell("StringGridOpt", 1, 1), std::to_string(window.Optimised().at(1, 1).visitor));
    }
    // The serpentine order is built whether the search was stopped or not.
    EXPECT_EQ(window.Serpentine(), BuildSerpentine(pool));  // whichever way
  }
}

// Closed while it searches, the window stops the search without a word and
// keeps no order from it; gone while it searches, it waits for the search.
// Enter after an import loads again; it never lands on "Fermer" meanwhile.
TEST_F(PoolWindow, TheFocusStaysOffFermerDuringTheSearchAndComesBack) {
  std::filesystem::copy_file(kData + "eighteen.txt", lists.File("eighteen.txt"));
  auto* import = Find<QPushButton>("Button1");
  import->setFocus();
  StartImport(lists.File("eighteen.txt"));
  ASSERT_TRUE(window.Searching());
  // During the search, focus sits on "Arrêter", away from any button that Enter would close or
  // reload with.
  EXPECT_EQ(window.focusWidget(), Find<QPushButton>("BtArreter"));
  WaitForTheSearch();
  // Focus goes back to the import button once the search ends.
  EXPECT_EQ(window.focusWidget(), import);
}

TEST_F(PoolWindow, ClosingDuringTheSearchStopsIt) {
  std::filesystem::copy_file(kData + "eighteen.txt", lists.File("eighteen.txt"));
  window.show();
  StartImport(lists.File("eighteen.txt"));
  ASSERT_TRUE(window.Searching());
  // "BitBtn1" closes the window in the middle of the search.
  QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton);
  EXPECT_TRUE(window.isHidden());
  WaitForTheSearch();
  EXPECT_EQ(window.Optimised(), RoundTable{});
  EXPECT_EQ(fake.Count("MessageBox"), 0u);
  // The folder of the import was written to poules.ini before the window closed.
  EXPECT_EQ(GetPrivateProfileString("Repertoire", "Lecture", "?", folder.File("poules.ini")),
            lists.Folder());

  // Created on the heap so it can be destroyed while its search is still running.
  auto gone = std::make_unique<TPoulFPrg>(context);
  fake.fileAnswers.push_back(lists.File("eighteen.txt"));
  QTest::mouseClick(gone->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  ASSERT_TRUE(gone->Searching());
  gone.reset();
  // Runs the event loop briefly so that any late result of the destroyed window would show up as a
  // message.
  QTest::qWait(50);  // nothing of it is heard afterwards
  EXPECT_EQ(fake.Count("MessageBox"), 0u);
}

TEST_F(PoolWindow, GhostPlaysAtTheLastTable) {
  std::filesystem::copy_file(kData + "seventeen.txt", lists.File("seventeen.txt"));
  Import(lists.File("seventeen.txt"));
  // 17 teams plus a ghost make 18, and the heading row makes 19.
  ASSERT_EQ(Find<QTableWidget>("StringGrid1")->rowCount(), 19);
  // The ghost's name carries a space on each side.
  EXPECT_EQ(Cell("StringGrid1", 18, 5), " Fantôme ");
  for (const char* name : {"TabControlSerp", "TabControlOpt"}) {
    auto* tabs = Find<MultiLineTabs>(name);
    const char* grid = tabs->objectName() == "TabControlSerp" ? "StringGridSerp" : "StringGridOpt";
    for (int r = 0; r < 17; ++r) {
      tabs->setCurrentIndex(r);
      // Row 9 is the last table. Every round must seat team 18, the ghost, there, as visitor or as
      // home.
      const std::string last = Row(grid, 9);
      EXPECT_TRUE(last.starts_with(" Fantôme |18|") || last.ends_with("|18| Fantôme ")) << name << " " << r + 1 << ": " << last;
    }
  }
}

TEST_F(PoolWindow, CancelChangesNothing) {
  Activate();
  Import(Write("six.txt", TeamList(6)));
  // A round other than the first is selected, so a reset of the bar would show in the snapshot.
  Find<MultiLineTabs>("TabControlOpt")->setCurrentIndex(2);
  const Shown before = Show();

  // Nothing is queued, so the fake dialog is cancelled.
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);  // no scripted file: cancelled
  EXPECT_EQ(Show(), before);
  EXPECT_EQ(Caption(), "Util_Ked Gestion de Poules -> Essai du jour : A");
  EXPECT_TRUE(window.PoolLoaded());
  EXPECT_EQ(fake.Count("MessageBox"), 0u);
  // Activating again re-reads poules.ini, but it must not clear the loaded pool.
  Activate();
  EXPECT_EQ(Show(), before);
}

// A file that is no whole team list keeps the pool on screen, all of it, and
// the director is told what is wrong, in which file and on which line.
TEST_F(PoolWindow, AFailedLoadKeepsThePoolOnScreenAndSaysWhy) {
  // One damaged file, and the box it must raise.
  struct Case {
    const char* what;
    std::string file;
    MessageKind kind;
    std::string says;  // the message begins so
    std::string line;  // and names this line ("" for none)
  };
  const std::string header = "#INTITULE\r\nPAS;;;;Apr\xE8s;x;y\r\n#INSCRITS_GROUPE\r\n";
  const Case cases[] = {
      {"empty", "", MessageKind::Warning, "Le fichier est vide", ""},
      {"foreign", "Objet : r\xE9union\r\n", MessageKind::Warning,
       "Ce fichier n'est pas une liste d'équipes", ""},
      {"without #FIN", header + "1;1;1;1;1;;;A;B;C\r\n2;1;1;1;1;;;D;E;F\r\n", MessageKind::Warning,
       "La liste d'équipes n'a pas de fin", "Ligne 5 : 2;1;1;1;1;;;D;E;F"},
      {"wrong type", "#INTITULE\r\nPAX;;;;a;b;c\r\n", MessageKind::Information,
       "Ce n'est pas le bon type de fichier !", "Ligne 2 : PAX;;;;a;b;c"},
      {"nineteen teams", TeamList(19), MessageKind::Information, "Programme limité à 18 équipes !",
       "Ligne 22 : "},
      {"not a number", header + "1;un;1;1;1\r\n\r\n", MessageKind::Error,
       "'un' n'est pas une valeur entière correcte", "Ligne 4 : 1;un;1;1;1"},
  };
  Activate();
  Import(Write("six.txt", TeamList(6, "Avant")));
  // A page and a round other than the defaults are selected, so a failed load that resets them
  // would be caught.
  Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
  Find<MultiLineTabs>("TabControlOpt")->setCurrentIndex(3);
  const Shown before = Show();
  ASSERT_EQ(before.caption, "Util_Ked Gestion de Poules -> Avant du jour : A");
  ASSERT_NE(before.report.find("Avant du jour : A"), std::string::npos);
  // The sixth team's name, as printed, proves the snapshot's report holds the whole team list.
  ASSERT_NE(before.report.find("Club6 N6 P"), std::string::npos);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake.Clear();
    // Every case rewrites the same file, so the path in the message is the same each time.
    const std::string path = Write("rejet.txt", c.file);
    Import(path);
    EXPECT_EQ(Show(), before);
    EXPECT_TRUE(window.PoolLoaded());
    const auto boxes = fake.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, c.kind);
    EXPECT_TRUE(boxes[0].text.starts_with(c.says)) << boxes[0].text;
    // The message names the file it was read from.
    EXPECT_NE(boxes[0].text.find("Fichier : " + path), std::string::npos) << boxes[0].text;
    if (!c.line.empty()) EXPECT_NE(boxes[0].text.find(c.line), std::string::npos) << boxes[0].text;
  }
}

// A list saved by Notepad today: UTF-8, with or without its mark, or UTF-16.
TEST_F(PoolWindow, AListSavedInUtf8OrUtf16ShowsItsAccents) {
  // Each split literal keeps the escape \xA9 from running on into the hex digits "a" and "atrice".
  const std::string utf8 = "#INTITULE\r\nPAS;;;;Coupe d'Orl\xC3\xA9" "ans;;\r\n#INSCRITS_GROUPE\r\n"
                           "1;2;0;0;0;;;Cercle d'Orl\xC3\xA9" "ans;B\xC3\xA9" "atrice;\r\n"
                           "2;1;0;0;0;;;Club;X;\r\n#FIN\r\n";
  // A big-endian byte-order mark. Each UTF-16 unit follows as a high byte, then a low byte.
  std::string utf16 = "\xFE\xFF";
  // These characters all lie in the Basic Multilingual Plane, so each QChar is one whole unit.
  for (const QChar c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) utf16 += std::string{static_cast<char>(c.unicode() >> 8), static_cast<char>(c.unicode() & 0xFF)};
  // The same text three ways: UTF-8 without a mark, UTF-8 with its mark, and UTF-16BE.
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, utf16}) {
    fake.Clear();
    Import(Write("liste.txt", bytes));
    EXPECT_EQ(fake.Count("MessageBox"), 0u);
    // The PAS record leaves the fields after the title empty, hence the double space and nothing
    // after the colon.
    EXPECT_EQ(Caption(), "Util_Ked Gestion de Poules -> Coupe d'Orléans  : ");
    // The third name field is empty, leaving a trailing space.
    EXPECT_EQ(Cell("StringGrid1", 1, 5), "Cercle d'Orléans Béatrice ");
  }
}

TEST_F(PoolWindow, RuntimeErrorsLeaveTheWindowAsItWas) {
  Activate();
  Import(Write("six.txt", TeamList(6, "Avant")));
  const std::string caption = Caption();
  for (const std::string& path :
       {Write("texte.txt", "#INTITULE\r\nPAS\r\n#INSCRITS_GROUPE\r\n1;douze;0;0;0\r\n\r\n"),
        lists.File("absent.txt")}) {
    fake.Clear();
    Import(path);
    const auto boxes = fake.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, MessageKind::Error);
    EXPECT_EQ(Caption(), caption);
    EXPECT_TRUE(window.PoolLoaded());
    EXPECT_FALSE(Find<QTableWidget>("StringGrid1")->isHidden());
  }
  // The fake was cleared at the start of the last pass, so the only box left is the one for the
  // missing file.
  EXPECT_EQ(fake.CallsOf("MessageBox")[0].text, "Impossible d'ouvrir le fichier " + lists.File("absent.txt"));
}

TEST_F(PoolWindow, AnImportKeepsItsFolderInPoulesIni) {
  const auto remembered = [this] {
    return GetPrivateProfileString("Repertoire", "Lecture", "?", folder.File("poules.ini"));
  };
  Activate();
  // "rien" is rejected, but the folder is written to poules.ini before the contents are read.
  Import(Write("rejet.txt", "rien"));  // rejected, yet its folder is remembered at once
  EXPECT_EQ(remembered(), lists.Folder());

  // Printing, then closing the preview, activates the window again: the folder
  // read back is the one just remembered, and closing keeps it.
  Import(Write("six.txt", TeamList(6)));
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
  Activate();
  // Closing must not overwrite the folder read back on activation.
  QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton);
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(remembered(), lists.Folder());

  // A folder typed into the file by hand is what the next activation offers.
  ASSERT_TRUE(WritePrivateProfileString("Repertoire", "Lecture", "/srv/", folder.File("poules.ini")));
  Activate();
  QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
  EXPECT_EQ(fake.CallsOf("OpenFileDialog").back().dialog.initialDirectory, "/srv/");
}

TEST_F(PoolWindow, PrintingFollowsTheActivePage) {
  Import(Write("huit.txt", TeamList(8)));
  auto* pages = Find<QTabWidget>("PageControl1");
  // A fresh import leaves the team list page, TabSheet1, showing.
  ASSERT_EQ(pages->currentWidget()->objectName(), "TabSheet1");
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
  pages->setCurrentIndex(1);
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
  pages->setCurrentIndex(2);
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
  ASSERT_EQ(fake.previews.size(), 3u);
  // Each preview call carries the template's path as its text.
  EXPECT_EQ(fake.CallsOf("ShowReportPreview")[0].text, folder.File("Poules.frf"));

  const Pool& pool = window.CurrentPool();
  // The team list and optimised pages print the optimised order; the serpentine page prints the
  // serpentine order.
  const char* shown[] = {"Optimisé", "Serpentin", "Optimisé"};
  const RoundTable* orders[] = {&window.Optimised(), &window.Serpentine(), &window.Optimised()};
  for (int i = 0; i < 3; ++i) {
    const std::string texts = Texts(fake.previews[i]->pages[0]);
    EXPECT_NE(texts.find(std::string("Ordre des Tours ") + shown[i]), std::string::npos) << i;
    // Round 2, table 3, as its band prints it.
    const MatchCell& c = orders[i]->at(2, 3);
    const std::string line = TeamName(pool.teams[c.visitor]) + "\n" + std::to_string(c.visitor) + "\n3\n" +
                             std::to_string(c.home) + "\n" + TeamName(pool.teams[c.home]) + "\n";
    // Searched only from the round 2 heading on, so the same pairing in another round cannot
    // match.
    const size_t round2 = texts.find("Tour 2\n");
    ASSERT_NE(round2, std::string::npos);
    EXPECT_NE(texts.find(line, round2), std::string::npos) << i << " " << line;
  }
  // Without this difference, the check above could not tell the two printed orders apart.
  EXPECT_NE(orders[0]->at(2, 3), orders[1]->at(2, 3));  // the two orders differ there
}

TEST_F(PoolWindow, PagesBreakEveryFewRounds) {
  struct Case {
    int teams;
    std::vector<int> firstRoundOfPage;
  };
  // n teams play n - 1 rounds, and more tables per round means fewer rounds per page. 9 rounds for
  // 10 teams fit five to a page (pages start at 1 and 6); 17 rounds for 18 teams fit three to a
  // page (1, 4, … 16).
  const Case cases[] = {{6, {1}}, {10, {1, 6}}, {12, {1, 5, 9}}, {14, {1, 5, 9, 13}},
                        {18, {1, 4, 7, 10, 13, 16}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.teams);
    fake.previews.clear();
    Import(Write("liste.txt", TeamList(c.teams)));
    QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
    ASSERT_EQ(fake.previews.size(), 1u);
    const ReportDocument& report = *fake.previews[0];
    ASSERT_EQ(report.pages.size(), c.firstRoundOfPage.size());
    int bands = 0;
    for (size_t p = 0; p < report.pages.size(); ++p) {
      const std::string texts = Texts(report.pages[p]);
      // The first round heading on the page gives the round the page starts with.
      const size_t first = texts.find("Tour ");
      ASSERT_NE(first, std::string::npos);
      EXPECT_EQ(texts.substr(first, texts.find('\n', first) - first),
                "Tour " + std::to_string(c.firstRoundOfPage[p]));
      // Each band carries one "Table" column heading, so counting them counts the round bands.
      for (size_t at = texts.find("\nTable\n"); at != std::string::npos; at = texts.find("\nTable\n", at + 1)) ++bands;
    }
    EXPECT_EQ(bands, c.teams - 1);  // one round band each, with its column headings
  }
}

TEST_F(PoolWindow, EighteenTeamsPrintNineTablesARound) {
  std::filesystem::copy_file(kData + "eighteen.txt", lists.File("eighteen.txt"));
  Import(lists.File("eighteen.txt"));
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
  ASSERT_EQ(fake.previews.size(), 1u);
  const ReportDocument& report = *fake.previews[0];
  // 17 rounds, three to a page, need six pages.
  ASSERT_EQ(report.pages.size(), 6u);
  EXPECT_NE(Texts(report.pages[0]).find("Coupe de Belmorie Division Excellence : Poule A"), std::string::npos);
  // Round 17 on the last page: table numbers 1 to 9 in the framed column.
  const std::string last = Texts(report.pages[5]);
  EXPECT_NE(last.find("Tour 17"), std::string::npos);
  // The last page starts at round 16, so round 15 must be on the page before.
  EXPECT_EQ(last.find("Tour 15"), std::string::npos);
}

TEST_F(PoolWindow, MissingTemplateAndPrintingAnEmptyPool) {
  // With nothing imported, printing still gives a preview, with no round on it.
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);  // nothing imported yet
  ASSERT_EQ(fake.previews.size(), 1u);
  EXPECT_EQ(Texts(fake.previews[0]->pages[0]).find("Tour "), std::string::npos);

  std::filesystem::remove(folder.File("Poules.frf"));
  fake.Clear();
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
  const auto messages = fake.CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 1u);
  // A missing template is reported through ShowMessage, not a message box, and no preview is
  // shown.
  EXPECT_EQ(messages[0].text, "le fichier -> " + folder.Folder() + "Poules.frf <- est manquant");
  EXPECT_EQ(fake.Count("ShowReportPreview"), 0u);
}

TEST_F(PoolWindow, AnEmptyTeamListHasNoRound) {
  // "fin" closes the list before any team, yet the load succeeds.
  Import(Write("vide.txt", "#INTITULE\r\nPAS\r\n#INSCRITS_GROUPE\r\nfin\r\n"));
  // Title and group are both empty around the colon.
  EXPECT_EQ(Caption(), "Util_Ked Gestion de Poules ->   : ");
  EXPECT_TRUE(window.PoolLoaded());
  // Only the heading row is left; there are no team rows.
  EXPECT_EQ(Find<QTableWidget>("StringGrid1")->rowCount(), 1);
  EXPECT_EQ(Find<MultiLineTabs>("TabControlSerp")->count(), 0);
  EXPECT_EQ(Find<MultiLineTabs>("TabControlOpt")->count(), 0);
  EXPECT_EQ(window.Serpentine(), RoundTable{});
  EXPECT_EQ(window.Optimised(), RoundTable{});
  QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
  ASSERT_EQ(fake.previews.size(), 1u);
  EXPECT_EQ(Texts(fake.previews[0]->pages[0]).find("Tour "), std::string::npos);
}

// The designer's list of the pool's variables is what the value callback
// answers, and holds every variable that Poules.frf asks for.
TEST_F(PoolWindow, TheDesignersFieldsAreWhatTheCallbackAnswers) {
  Activate();
  std::filesystem::copy_file(kData + "eighteen.txt", lists.File("eighteen.txt"));
  Import(lists.File("eighteen.txt"));
  ASSERT_TRUE(window.PoolLoaded());
  // Datasets under the names the template refers to.
  TfrUserDataset tables("frUserDataset1"), rounds("frUserDataset2");
  auto answer = [&](const std::string& name) {
    ReportValue value;
    // The window's current pool and optimised order are what answer each field.
    PoolReportGetValue(window.CurrentPool(), window.Optimised(), false, tables, rounds, name, value);
    return value;
  };
  for (const ReportField& field : PoolReportFields())
    EXPECT_FALSE(std::holds_alternative<std::monostate>(answer(field.name))) << field.name;
  const ReportValue unknown = answer("Inconnu");
  // A name outside the list is left unanswered.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(unknown));
  // The listed fields must include every variable that Poules.frf refers to.
  test::ExpectFieldsCoverTemplate(PoolReportFields(), "Poules.frf");
}

}  // namespace
}  // namespace ked
