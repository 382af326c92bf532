#pragma once
// "Util_Ked Choisir Mouvements Inter-Séances": the proposals of the catalogue for
// a number of pairs and sessions, the extraction of the chosen proposal into the
// section settings, and the seeding file for Magic Contest France. What it shows
// and writes is held by movements/MovementsSession.h.
#include <array>

#include "movements/MovementsSession.h"
#include "platform/ui/KedWindow.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ked {

class TypedSpinBox;

class TFMouvChoix : public KedWindow {
  Q_OBJECT
 public:
  explicit TFMouvChoix(AppContext& context, QWidget* parent = nullptr);

  const MovementsSession& Session() const { return session_; }
  // Shown on its own, in the middle of the screen; from the main window, over it.
  void setVisible(bool visible) override;

 private:
  // Sends a change to the session, then shows what it holds.
  template <class Change>
  void Send(Change change);
  QString SelectedLines() const;
  void BtAideClick();
  void BtAideMouvementsClick();
  // The session's memo, when it has set other lines since they were shown: the
  // director's own edits and selection stay until then.
  void ShowMemo();
  // Writes the event and the plan back into the controls, without running
  // their handlers.
  void ShowPlan();

  MovementsSession session_;
  int shownMemo_ = -1;

  TypedSpinBox* SpPaires = nullptr;
  TypedSpinBox* SpSeance = nullptr;
  QPlainTextEdit* MemoPropositions = nullptr;
  QPushButton* Bt_Analyser = nullptr;
  TypedSpinBox* SpEd_Section = nullptr;
  TypedSpinBox* SpEd_T = nullptr;
  std::array<QGroupBox*, 4> groups_{};           // Rgp_A to Rgp_D
  std::array<QButtonGroup*, 3> kinds_{};         // items of Rgp_A, Rgp_B, Rgp_C
  std::array<TypedSpinBox*, 4> tables_{};       // SpEd_A to SpEd_D
  std::array<QLabel*, 4> tableLabels_{};
  QPushButton* BtFichierEquilibrage = nullptr;
  QPushButton* BtAide = nullptr;
  QPushButton* BtAideMouvements = nullptr;
  QPushButton* BtFermer = nullptr;
};

}  // namespace ked
