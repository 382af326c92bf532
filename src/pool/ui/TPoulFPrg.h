#pragma once
// The pool window: imports a pool's team list, shows the serpentine and the
// optimised order of rounds round by round, and prints either one.
#include <QPointer>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/ui/KedWindow.h"
#include "platform/ui/LongWork.h"
#include "pool/PoolSession.h"
#include "pool/Utildec.h"
#include "report/ReportEngine.h"

class QLabel;
class QPushButton;
class QProgressBar;
class QTabWidget;
class QTableWidget;

namespace ked {

class MultiLineTabs;

class TPoulFPrg : public KedWindow {
  Q_OBJECT
 public:
  explicit TPoulFPrg(AppContext& context, QWidget* parent = nullptr);

  // Handlers, public so that the program and the tests can drive them.
  void FormActivate();
  void Importer1Click();
  void EditionClick();
  void Quiter1Click();
  void TabControlSerpChange();
  void TabControlOptChange();
  // "Arrêter": ends the running search of the optimised order, which then has
  // no round.
  void BtArreterClick();

  const PoolSession& Session() const { return session_; }
  const Pool& CurrentPool() const { return session_.CurrentPool(); }
  const RoundTable& Serpentine() const { return session_.Serpentine(); }
  const RoundTable& Optimised() const { return session_.Optimised(); }
  bool PoolLoaded() const { return session_.PoolLoaded(); }
  bool Searching() const { return searching_; }

 signals:
  // The search of the optimised order has ended, its order shown or not.
  void optimisedEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormClose();
  // Draws the pool of the session: caption, teams, tabs, both orders.
  void ShowLoaded();
  // The optimised order is searched on another thread; the window answers.
  void StartOptimisedSearch();
  void OptimisedSearchEnded(bool stopped, const QString& failure);
  void ShowSearchProgress(uint64_t position);
  void FillRound(QTableWidget* grid, bool serpentine, int tabIndex);
  void frReport1GetValue(const std::string& name, ReportValue& value);
  void frReport1ManualBuild(ReportBuildPage& page);

  QLabel* Label1;
  QPushButton* BtImporter;
  QPushButton* Edition;
  QPushButton* BtFermer;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;
  QTableWidget* StringGrid1;
  MultiLineTabs* TabControlSerp;
  QTableWidget* StringGridSerp;
  MultiLineTabs* TabControlOpt;
  QTableWidget* StringGridOpt;
  QProgressBar* ProgressBar1;
  QPushButton* BtArreter;

  TfrReport frReport1;
  TfrUserDataset frUserDataset1{"frUserDataset1"};
  TfrUserDataset frUserDataset2{"frUserDataset2"};

  PoolSession session_;
  bool printSerpentine_ = false;
  bool searching_ = false;
  bool closedDuringSearch_ = false;  // a hidden window has nothing to say
  QPointer<QWidget> focusBeforeSearch_;  // given back when the search ends
  uint64_t searchMaximum_ = 0;
  Pool searchedPool_;    // the pool whose order is searched
  RoundTable searched_;  // written by the search, read once it has ended
  LongWork search_;      // last: stopped and waited for before the rest goes
};

}  // namespace ked
