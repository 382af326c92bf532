#pragma once
// The section balancing window: one study shown column by column, its score,
// the search of the best seating with its memory, the report and the seeding
// file for Magic Contest France.
#include <QElapsedTimer>
#include <array>
#include <memory>
#include <string>

#include "balancing/BalancingSearch.h"
#include "balancing/BalancingSession.h"
#include "platform/ui/KedWindow.h"
#include "platform/ui/LongWork.h"
#include "report/ReportEngine.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace ked {

class TFUtil_Equilibre : public KedWindow {
  Q_OBJECT
 public:
  explicit TFUtil_Equilibre(AppContext& context, QWidget* parent = nullptr);
  ~TFUtil_Equilibre() override;

  // Handlers, public so that the program and the tests can drive them.
  // The study the window opens on: 10 tables, one session, nothing scored.
  // Only at creation: afterwards the study is the director's until he changes
  // it, whatever windows he visits in between.
  void ShowDefaultStudy();
  void UpDownNbreClick();
  void UpDownSeancesClick();
  void PositionClick(int session, int table);
  void AffichageClick();
  void ManuelClick();
  void CalculClick();
  void OptimisationClick();
  void EditionClick();
  void ModificationClick();
  void AideClick();
  void BitBtn1Click();

  // "Arrêter": ends the running search with the best seating found so far,
  // not proven.
  void BtArreterClick();

  const BalancingStudy& Study() const { return session_.Study(); }
  bool Searching() const { return searching_; }

 signals:
  // While a search runs, at its start and then a few times a second, from the
  // window's event loop (the search itself runs on other threads).
  void searchRunning();
  // "Optimisation" has done all it does (at once, or when its search ends).
  void optimisationEnded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  // The study's columns, its ranks and its score as the session holds them.
  void ShowStudy();
  // The outputs of the last score: "Ordre des tables :", "Edition", the seeding file.
  void ShowOutputs();
  void SetStudyControlsEnabled(bool enabled);
  void ShowSessionRows();
  struct Optimising;
  void StartSearch();
  void SearchEnded(bool stopped, const QString& failure);
  void EndOptimisation(bool powerOff);
  void ShowSearchProgress();
  void frReport1GetValue(const std::string& name, ReportValue& value);

  QSpinBox* UpDownNbre;
  QLineEdit* EditNbre;
  QSpinBox* UpDownSeances;
  QLineEdit* EditSeances;
  QLineEdit* Edit1;
  QPushButton* Manuel;
  QPushButton* Affichage;
  std::array<QLabel*, kMaxBalancingTables + 1> T{};
  std::array<QLabel*, kMaxBalancingTables + 1> E{};
  std::array<QCheckBox*, kMaxBalancingTables + 1> S{};
  std::array<QCheckBox*, kMaxBalancingTables + 1> SS{};
  std::array<QCheckBox*, kMaxBalancingTables + 1> SSS{};
  std::array<QLabel*, kMaxBalancingTables + 1> M{};
  QPushButton* Calcul;
  QLabel* Moyen;
  QLabel* Ecart;
  QPushButton* Optimisation;
  QCheckBox* ArretPC;
  QPushButton* BtArreter;
  QProgressBar* ProgressBar1;
  QLabel* LbTemps;
  QLabel* Verif;
  QLabel* NbVerif;
  QLabel* Label5;
  QLineEdit* Edit2;
  QPushButton* Edition;
  QSpinBox* SpEd_A;
  QSpinBox* SpEd_B;
  QSpinBox* SpEd_C;
  QGroupBox* RadGp_F;
  QRadioButton* RadGp_F_Completes;
  QRadioButton* RadGp_F_Incompletes;
  QPushButton* Modification;
  QPushButton* Aide;
  QPushButton* BitBtn1;

  TfrReport frReport1;
  BalancingSession session_;
  bool searching_ = false;
  bool updating_ = false;
  bool closedDuringSearch_ = false;  // controls set from code call no handler
  int progressShift_ = 0;
  std::unique_ptr<Optimising> optimising_;  // during one "Optimisation"
  SearchMonitor monitor_;
  SearchOutcome searchOutcome_;
  QElapsedTimer clock_;
  uint64_t shownBest_ = 0;
  LongWork search_;  // last: stopped and waited for before the rest goes
};

}  // namespace ked
