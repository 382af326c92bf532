// Random sequences of what a director does in the pool window: team lists
// imported (whole, empty, damaged), the import dialog cancelled, the search
// of the optimised order left to run or stopped, pages and rounds clicked,
// "Edition", visits to other windows, the window closed and shown again.
// After each step the caption, the grids and the tabs show what the session
// holds; the pool is the last whole list imported with its serpentine and,
// unless its search was stopped, its optimised order; the printout is the
// order of the page on screen, round by round; a cancelled dialog changes
// nothing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <optional>
#include <random>

#include "platform/FileIO.h"
#include "platform/ui/QtText.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"
#include "pool/TeamList.h"
#include "pool/ui/MultiLineTabs.h"
#include "pool/ui/TPoulFPrg.h"
#include "report/ReportDocument.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

// A team list of n teams, its title told apart by `title`.
std::string TeamList(int n, const std::string& title) {
  std::string file = "#INTITULE\r\nPAS;;;;" + title + ";du jour;A\r\n#INSCRITS_GROUPE\r\n";
  for (int i = 1; i <= n; ++i)
    file += std::to_string(i) + ";" + std::to_string(100 - (i * 7) % 23) + ";0;0;" +
            std::to_string(100 * (i % 3)) + ";;;Club" + std::to_string(i) + ";N" + std::to_string(i) +
            ";P\r\n";
  return file + "\r\n";
}

class PoolOnScreenModel : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::string(KED_SOURCE_DIR) + "/install/Poules.frf", folder.File("Poules.frf"));
    // Lists that are no whole team list.
    const std::string whole = TeamList(8, "Coupée");
    damaged = {Write("vide.txt", ""), Write("etrangere.txt", "Nom;Prénom\r\nDupont;Jean\r\n"),
               Write("coupee.txt", whole.substr(0, whole.size() / 2))};
    test::Activate(window);
  }

  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = lists.File(name);
    EXPECT_TRUE(WriteFileBytes(path, bytes));
    return path;
  }
  template <class T>
  T* Find(const char* name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  std::string Cell(QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? S(item->text()) : std::string("<vide>");
  }
  const PoolSession& Session() { return window.Session(); }
  // The texts of the boxes shown.
  std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const test::Call& c : fake.CallsOf("MessageBox")) boxes.push_back(c.text);
    return boxes;
  }

  // --- the director's actions ---------------------------------------------------

  // "Chargement ...": the dialog answers `path` ("" cancels). `stop`: "Arrêter"
  // as soon as the search shows.
  void Import(const std::string& path, bool stop = false) {
    fake.fileAnswers = {path};
    QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    fake.fileAnswers.clear();
    if (stop && window.Searching()) {
      stopped = true;
      QTest::mouseClick(Find<QPushButton>("BtArreter"), Qt::LeftButton);
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.Searching(); }, 20000));
  }
  std::string ImportAList() {
    const int teams = Pick(0, 10);
    const std::string title = "Poule" + std::to_string(++lists_);
    const std::string path = Write(title + ".txt", TeamList(teams, title));
    TeamListImport read = ImportTeamList(path);
    SortTeams(read.pool);
    expectedPool = read.pool;
    const bool stop = teams >= 4 && Pick(0, 2) == 0;
    stopped = false;
    Import(path, stop);
    // Stopped before its end, the search leaves no order, and says so; it may
    // have ended before "Arrêter" reached it.
    if (stopped && !Boxes().empty() && Boxes().back() == kOptimisedStoppedMessage)
      expectedBoxes.push_back(kOptimisedStoppedMessage);
    else
      stopped = false;
    return std::to_string(teams) + " équipes" + (stop ? ", arrêtée" : "");
  }
  std::string ImportADamagedList() {
    const std::string& path = damaged[Pick(0, static_cast<int>(damaged.size()) - 1)];
    const TeamListImport read = ImportTeamList(path);
    if (read.success) {
      TeamListImport sorted = read;
      SortTeams(sorted.pool);
      expectedPool = sorted.pool;
      stopped = false;
    } else {
      expectedBoxes.push_back(ImportFailureText(read, path));
    }
    Import(path);
    return "liste abîmée";
  }
  std::string CancelTheImport() {
    const Shown before = Show();
    const std::optional<std::string> ini = ReadFileBytes(folder.File("poules.ini"));
    Import("");
    EXPECT_TRUE(Show() == before);
    EXPECT_EQ(ReadFileBytes(folder.File("poules.ini")), ini);
    return "import annulé";
  }
  std::string ClickAPage() {
    QTabBar* bar = Find<QTabWidget>("PageControl1")->tabBar();
    const int page = Pick(0, 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    return "page " + std::to_string(page);
  }
  std::string ClickARound() {
    const int page = Find<QTabWidget>("PageControl1")->currentIndex();
    if (page == 0) return "";
    auto* tabs = Find<MultiLineTabs>(page == 1 ? "TabControlSerp" : "TabControlOpt");
    if (tabs->count() == 0) return "";
    const int round = Pick(0, tabs->count() - 1);
    QToolButton* tab = tabs->findChild<QToolButton*>("Tab" + QString::number(round));
    if (!tab || !tab->isVisible()) return "";
    QTest::mouseClick(tab, Qt::LeftButton);
    return "tour " + std::to_string(round + 1) + " de la page " + std::to_string(page);
  }
  std::string Print() {
    const size_t previews = fake.previews.size();
    QTest::mouseClick(Find<QPushButton>("Edition"), Qt::LeftButton);
    EXPECT_EQ(fake.previews.size(), previews + 1);
    if (fake.previews.size() == previews + 1) ExpectThePrintoutOfTheScreen(*fake.previews.back());
    return "Edition";
  }
  std::string CloseAndShowAgain() {
    QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    test::Activate(window);
    return "fermée puis rouverte";
  }
  std::string Act() {
    switch (Pick(0, 11)) {
      case 0:
      case 1: return ImportAList();
      case 2: return ImportADamagedList();
      case 3: return CancelTheImport();
      case 4:
      case 5: return ClickAPage();
      case 6:
      case 7: return ClickARound();
      case 8: return Print();
      case 9:
        test::VisitAnotherWindow(window);
        return "autre fenêtre";
      case 10:
        test::ReturnFromAnotherApplication(window);
        return "autre application";
      default: return CloseAndShowAgain();
    }
  }

  // --- what must hold after every step -------------------------------------------

  // What the window shows: caption, grids, tabs, page.
  struct Shown {
    std::string caption, teams, tabs, rounds;
    int page = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown Show() {
    Shown shown;
    shown.caption = S(window.windowTitle());
    auto* teams = Find<QTableWidget>("StringGrid1");
    for (int r = 0; r < teams->rowCount(); ++r)
      for (int c = 0; c < 6; ++c) shown.teams += Cell(teams, r, c) + (c < 5 ? "|" : "\n");
    for (const char* name : {"TabControlSerp", "TabControlOpt"}) {
      auto* tabs = Find<MultiLineTabs>(name);
      for (int t = 0; t < tabs->count(); ++t) shown.tabs += S(tabs->tabText(t)) + ",";
      shown.tabs += " " + std::to_string(tabs->currentIndex()) + "\n";
    }
    for (const char* name : {"StringGridSerp", "StringGridOpt"}) {
      auto* grid = Find<QTableWidget>(name);
      for (int r = 1; r < grid->rowCount(); ++r)
        for (int c = 0; c < 5; ++c) shown.rounds += Cell(grid, r, c) + (c < 4 ? "|" : "\n");
    }
    shown.page = Find<QTabWidget>("PageControl1")->currentIndex();
    return shown;
  }

  void ExpectTheSessionShown() {
    EXPECT_EQ(S(window.windowTitle()), Session().Caption());
    if (!Session().PoolLoaded()) return;
    auto* teams = Find<QTableWidget>("StringGrid1");
    const auto rows = Session().TeamRows();
    ASSERT_EQ(teams->rowCount(), static_cast<int>(rows.size()) + 1);
    for (size_t k = 0; k < rows.size(); ++k)
      for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(teams, static_cast<int>(k) + 1, c), rows[k][c]) << k;
    const std::vector<std::string> tabs = Session().Tabs();
    const struct {
      const char *tabs, *grid;
      bool serpentine;
    } orders[] = {{"TabControlSerp", "StringGridSerp", true}, {"TabControlOpt", "StringGridOpt", false}};
    for (const auto& order : orders) {
      auto* bar = Find<MultiLineTabs>(order.tabs);
      ASSERT_EQ(bar->count(), static_cast<int>(tabs.size())) << order.tabs;
      for (int t = 0; t < bar->count(); ++t) EXPECT_EQ(S(bar->tabText(t)), tabs[t]);
      auto* grid = Find<QTableWidget>(order.grid);
      const int tables = Session().CurrentPool().count / 2;
      ASSERT_EQ(grid->rowCount(), tables + 1) << order.grid;
      if (tables == 0) continue;
      const auto round = Session().RoundRows(order.serpentine, bar->currentIndex() + 1);
      for (int t = 1; t <= tables; ++t)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(grid, t, c), round[t - 1][c]) << order.grid << " " << t;
    }
  }

  // The pool is the last whole list, with its orders.
  void ExpectTheLastWholeList() {
    EXPECT_EQ(Session().PoolLoaded(), expectedPool.has_value());
    if (!expectedPool) return;
    const Pool& pool = Session().CurrentPool();
    EXPECT_EQ(pool, *expectedPool);
    EXPECT_EQ(Session().Serpentine(), BuildSerpentine(pool));
    const RoundTable none{};
    EXPECT_EQ(Session().Optimised(), stopped ? none : BuildOptimised(pool, Session().Serpentine()));
    EXPECT_EQ(Boxes(), expectedBoxes);
  }

  // The printout is the order of the page on screen: its title, and each
  // round's tables as the grid shows them for the round on screen.
  void ExpectThePrintoutOfTheScreen(const ReportDocument& report) {
    std::string printed;
    for (const ReportPage& page : report.pages)
      for (const auto& item : page.items)
        if (item.kind == ReportItem::Kind::Text) printed += item.text + "\n";
    const bool serpentine = Find<QTabWidget>("PageControl1")->currentIndex() == 1;
    const Pool& pool = Session().CurrentPool();
    if (pool.count < 2) {
      EXPECT_EQ(printed.find("Tour "), std::string::npos) << printed;
      return;
    }
    EXPECT_NE(printed.find(std::string("Ordre des Tours ") + (serpentine ? "Serpentin" : "Optimisé")),
              std::string::npos);
    EXPECT_NE(printed.find(pool.title), std::string::npos) << pool.title;
    if (Session().Order(serpentine) == RoundTable{}) return;  // a stopped search: no order to print
    auto* grid = Find<QTableWidget>(serpentine ? "StringGridSerp" : "StringGridOpt");
    const int shownRound = Find<MultiLineTabs>(serpentine ? "TabControlSerp" : "TabControlOpt")->currentIndex() + 1;
    for (int r = 1; r < pool.count; ++r) {
      size_t at = printed.find("Tour " + std::to_string(r) + "\n");
      ASSERT_NE(at, std::string::npos) << r;
      for (int t = 1; t <= pool.count / 2; ++t) {
        std::string line;
        for (int c = 0; c < 5; ++c) {
          const std::string cell =
              r == shownRound ? Cell(grid, t, c) : Session().RoundRows(serpentine, r)[t - 1][c];
          line += cell + "\n";
        }
        at = printed.find(line, at);
        ASSERT_NE(at, std::string::npos) << "tour " << r << ", table " << t << ":\n" << line;
      }
    }
  }

  test::TempDir folder, lists;
  test::FakePlatform fake;
  AppContext context{fake, folder.Folder(), LocaleFormat::French()};
  TPoulFPrg window{context};
  std::mt19937 random{GetParam()};
  std::vector<std::string> damaged;
  std::optional<Pool> expectedPool;
  std::vector<std::string> expectedBoxes;
  bool stopped = false;  // the optimised order's search of the pool shown was stopped
  int lists_ = 0;
};

TEST_P(PoolOnScreenModel, WhatIsShownAndPrintedIsThePoolOnScreen) {
  for (int step = 0; step < 40; ++step) {
    std::string what;
    while (what.empty()) what = Act();
    SCOPED_TRACE("étape " + std::to_string(step) + " (" + what + ")");
    ExpectTheSessionShown();
    ExpectTheLastWholeList();
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PoolOnScreenModel, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace ked
