#include "pool/ui/TPoulFPrg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "platform/ui/Named.h"
#include "platform/ProgressText.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "pool/PoulOpt.h"
#include "pool/ui/MultiLineTabs.h"
#include "pool/ui/PoolReport.h"

namespace ked {

namespace {

// A grid whose row 0 is its fixed header row, as the program's grids are drawn.
QTableWidget* MakeGrid(const char* name, int columns, QWidget* parent) {
  auto* grid = Named(new QTableWidget(2, columns, parent), name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->verticalHeader()->setDefaultSectionSize(22);
  return grid;
}

void SetCell(QTableWidget* grid, int row, int column, const std::string& text,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setTextAlignment(align);
  if (row == 0) {
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(grid->palette().button());
  }
  grid->setItem(row, column, item);
}

// Names of up to 70 characters shown whole: their column widened to the
// longest (`widen`), or else each name wrapped onto the lines it needs.
void ShowNamesWhole(QTableWidget* grid, std::initializer_list<int> nameColumns, bool widen) {
  if (widen)
    for (int column : nameColumns) {
      const int drawn = grid->columnWidth(column);
      grid->resizeColumnToContents(column);
      grid->setColumnWidth(column, std::max(drawn, grid->columnWidth(column)));
    }
  grid->resizeRowsToContents();
}

MultiLineTabs* MakeRoundTabs(const char* name, QWidget* parent) {
  auto* tabs = Named(new MultiLineTabs(parent), name);
  tabs->SetTabs({"Tour 1", "Tour 2"});
  return tabs;
}

}  // namespace

TPoulFPrg::TPoulFPrg(AppContext& context, QWidget* parent) : KedWindow(context, "TPoulFPrg", parent) {
  setWindowTitle(Q(session_.Caption()));
  resize(820, 560);

  Label1 = Named(new QLabel("Optimisé pour que les équipes 'proches' jouent dans les premiers tours.", this),
                 "Label1");
  BtImporter = Named(new QPushButton("Chargement des données Importées d'Internet", this), "Button1");
  Edition = Named(new QPushButton("Edition", this), "Edition");
  BtFermer = Named(new QPushButton("&Fermer", this), "BitBtn1");
  ProgressBar1 = Named(new QProgressBar(this), "ProgressBar1");
  ProgressBar1->setRange(0, kProgressSteps);
  // The count inside the bar: the bar keeps its width whatever the count.
  ProgressBar1->setAlignment(Qt::AlignCenter);
  BtArreter = Named(new QPushButton(QString::fromUtf8("Arrêter"), this), "BtArreter");
  BtArreter->hide();

  PageControl1 = Named(new QTabWidget(this), "PageControl1");
  TabSheet1 = Named(new QWidget, "TabSheet1");
  TabSheet2 = Named(new QWidget, "TabSheet2");
  TabSheet3 = Named(new QWidget, "TabSheet3");
  PageControl1->addTab(TabSheet1, "Liste des équipes");
  PageControl1->addTab(TabSheet2, "Ordre des Tours Serpentin");
  PageControl1->addTab(TabSheet3, "Ordre des Tours Optimisé");

  StringGrid1 = MakeGrid("StringGrid1", 6, TabSheet1);
  const int teamWidths[] = {45, 60, 50, 50, 60, 420};
  for (int c = 0; c < 6; ++c) StringGrid1->setColumnWidth(c, teamWidths[c]);
  (new QVBoxLayout(TabSheet1))->addWidget(StringGrid1);

  const int roundWidths[] = {300, 45, 50, 45, 300};
  auto roundPage = [&](QWidget* page, const char* tabsName, const char* gridName,
                       MultiLineTabs*& tabs, QTableWidget*& grid) {
    tabs = MakeRoundTabs(tabsName, page);
    grid = MakeGrid(gridName, 5, page);
    for (int c = 0; c < 5; ++c) grid->setColumnWidth(c, roundWidths[c]);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->addWidget(tabs);
    layout->addWidget(grid);
  };
  roundPage(TabSheet2, "TabControlSerp", "StringGridSerp", TabControlSerp, StringGridSerp);
  roundPage(TabSheet3, "TabControlOpt", "StringGridOpt", TabControlOpt, StringGridOpt);
  PageControl1->setCurrentWidget(TabSheet3);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtImporter);
  buttons->addWidget(Edition);
  buttons->addStretch();
  buttons->addWidget(BtFermer);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(buttons);
  auto* progress = new QHBoxLayout;
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(BtArreter);
  layout->addLayout(progress);
  layout->addWidget(PageControl1, 1);

  connect(BtImporter, &QPushButton::clicked, this, &TPoulFPrg::Importer1Click);
  connect(Edition, &QPushButton::clicked, this, &TPoulFPrg::EditionClick);
  connect(BtFermer, &QPushButton::clicked, this, &TPoulFPrg::Quiter1Click);
  connect(BtArreter, &QPushButton::clicked, this, &TPoulFPrg::BtArreterClick);
  connect(&search_, &LongWork::ticked, this, [this](quint64 position) {
    if (searching_) ShowSearchProgress(position);
  });
  connect(&search_, &LongWork::finished, this, &TPoulFPrg::OptimisedSearchEnded);
  connect(TabControlSerp, &MultiLineTabs::currentChanged, this, &TPoulFPrg::TabControlSerpChange);
  connect(TabControlOpt, &MultiLineTabs::currentChanged, this, &TPoulFPrg::TabControlOptChange);

  frReport1.AddDataset(frUserDataset1);
  frReport1.AddDataset(frUserDataset2);
  frReport1.Dataset = &frUserDataset2;
  frReport1.OnGetValue = [this](const std::string& name, ReportValue& value) {
    frReport1GetValue(name, value);
  };
  frReport1.OnManualBuild = [this](ReportBuildPage& page) { frReport1ManualBuild(page); };
  WatchActivation(this, [this] { FormActivate(); });
}

void TPoulFPrg::closeEvent(QCloseEvent* event) {
  // A search would go on unseen behind a hidden window: it stops, and the
  // window keeps no order from it.
  if (searching_) {
    closedDuringSearch_ = true;
    BtArreterClick();
  }
  FormClose();
  KedWindow::closeEvent(event);
}

void TPoulFPrg::FormActivate() {
  session_.Activate(ctx_.files);
  setWindowTitle(Q(session_.Caption()));
  const char* headers[] = {"Num", "indice", "PtE", "PtP", "Entité", "Nom"};
  for (int c = 0; c < 6; ++c) SetCell(StringGrid1, 0, c, headers[c]);
}

void TPoulFPrg::FormClose() { session_.Close(ctx_.platform, ctx_.files); }

void TPoulFPrg::Quiter1Click() { close(); }

void TPoulFPrg::Importer1Click() {
  if (searching_) return;  // its button is disabled meanwhile
  // A cancelled dialog or a file that is no team list leaves the window as it is.
  if (session_.Import(ctx_.platform, ctx_.files)) ShowLoaded();
}

void TPoulFPrg::ShowLoaded() {
  setWindowTitle(Q(session_.Caption()));

  const auto teams = session_.TeamRows();
  StringGrid1->setRowCount(static_cast<int>(teams.size()) + 1);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  for (int k = 1; k <= static_cast<int>(teams.size()); ++k)
    for (int c = 0; c < 6; ++c)
      SetCell(StringGrid1, k, c, teams[k - 1][c], c < 5 ? right : Qt::AlignLeft | Qt::AlignVCenter);
  // The list has room beside its names; a round's two names share the width.
  ShowNamesWhole(StringGrid1, {5}, true);

  const int tables = session_.CurrentPool().count / 2;
  TabControlSerp->SetTabs(session_.Tabs());
  TabControlOpt->SetTabs(session_.Tabs());
  StringGridSerp->setRowCount(tables + 1);
  StringGridOpt->setRowCount(tables + 1);

  PageControl1->setCurrentWidget(TabSheet1);

  TabControlSerp->setCurrentIndex(0);
  TabControlSerpChange();
  // No optimised order is shown until the search gives it.
  TabControlOpt->setCurrentIndex(0);
  TabControlOptChange();
  StartOptimisedSearch();
}

void TPoulFPrg::StartOptimisedSearch() {
  searchMaximum_ = CountPairings(session_.CurrentPool().count);
  ShowSearchProgress(0);
  ProgressBar1->show();
  BtArreter->setEnabled(true);
  BtArreter->show();
  // The focus leaves the buttons about to be greyed for "Arrêter", not for
  // "Fermer", where Enter would close the window; it comes back at the end.
  focusBeforeSearch_ = focusWidget();
  if (focusBeforeSearch_ == BtImporter || focusBeforeSearch_ == Edition) BtArreter->setFocus();
  // Nothing that reads or replaces the pool while it is searched.
  BtImporter->setEnabled(false);
  Edition->setEnabled(false);
  searching_ = true;
  searched_ = RoundTable{};
  searchedPool_ = session_.CurrentPool();
  // The search works on its own copies; the window reads its order once it
  // has ended, on the window's thread.
  search_.Start([this, pool = searchedPool_, serpentine = session_.Serpentine()](std::stop_token stop,
                                                               const auto& progress) {
    OptimiseProgress report;
    report.setPosition = progress;
    report.stop = stop;
    searched_ = BuildOptimised(pool, serpentine, report);
  });
}

void TPoulFPrg::ShowSearchProgress(uint64_t position) {
  ProgressBar1->setValue(ProgressStep(position, searchMaximum_));
  ProgressBar1->setFormat(Q(ProgressText(position, searchMaximum_, ctx_.locale)));
}

void TPoulFPrg::BtArreterClick() {
  if (!searching_) return;
  search_.Stop();
  BtArreter->setEnabled(false);
}

void TPoulFPrg::OptimisedSearchEnded(bool stopped, const QString& failure) {
  searching_ = false;
  const bool focusUntouched = focusWidget() == BtArreter || focusWidget() == nullptr;
  ProgressBar1->hide();
  BtImporter->setEnabled(true);
  Edition->setEnabled(true);
  if (focusUntouched && focusBeforeSearch_) focusBeforeSearch_->setFocus();
  BtArreter->hide();
  // Only a search that ran to its end gives the order; otherwise none is shown.
  if (!stopped && failure.isEmpty()) session_.TakeOptimised(searchedPool_, searched_);
  searched_ = RoundTable{};
  TabControlOpt->setCurrentIndex(0);
  TabControlOptChange();
  if (!failure.isEmpty())
    ctx_.platform.MessageBox(MessageKind::Error, S(failure), BtnOk);
  else if (stopped && !closedDuringSearch_)
    ctx_.platform.MessageBox(MessageKind::Warning, kOptimisedStoppedMessage, BtnOk);
  closedDuringSearch_ = false;
  emit optimisedEnded();
}

void TPoulFPrg::FillRound(QTableWidget* grid, bool serpentine, int tabIndex) {
  if (session_.CurrentPool().count <= 1) return;
  const Qt::Alignment center = Qt::AlignCenter;
  const auto rows = session_.RoundRows(serpentine, tabIndex + 1);
  for (int t = 1; t <= static_cast<int>(rows.size()); ++t) {
    const auto& row = rows[t - 1];
    SetCell(grid, t, 0, row[0], Qt::AlignRight | Qt::AlignVCenter);
    SetCell(grid, t, 1, row[1], center);
    SetCell(grid, t, 2, row[2], center);
    SetCell(grid, t, 3, row[3], center);
    SetCell(grid, t, 4, row[4]);
  }
  ShowNamesWhole(grid, {0, 4}, false);
}

void TPoulFPrg::TabControlSerpChange() {
  FillRound(StringGridSerp, true, TabControlSerp->currentIndex());
}

void TPoulFPrg::TabControlOptChange() {
  FillRound(StringGridOpt, false, TabControlOpt->currentIndex());
}

void TPoulFPrg::EditionClick() {
  const std::string path = ctx_.ProgramFile(kPoolTemplate);
  if (!FileExists(path)) {
    ctx_.platform.ShowMessage(MissingFileMessage(path));
    return;
  }
  frReport1.OpenTemplate(path);
  SetPoolReportRows(session_.CurrentPool().count, frUserDataset1, frUserDataset2);
  printSerpentine_ = PageControl1->currentWidget() == TabSheet2;
  PreviewReport(frReport1, ctx_.platform);
}

void TPoulFPrg::frReport1GetValue(const std::string& name, ReportValue& value) {
  PoolReportGetValue(session_.CurrentPool(), session_.Order(printSerpentine_), printSerpentine_,
                     frUserDataset1, frUserDataset2, name, value);
}

void TPoulFPrg::frReport1ManualBuild(ReportBuildPage& page) {
  PoolReportManualBuild(session_.CurrentPool().count, frUserDataset1, frUserDataset2, page);
}

}  // namespace ked
