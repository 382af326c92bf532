#pragma once
// "Util_Ked Choisir Mouvements Inter-Séances": the proposals of the catalogue for
// a number of pairs and sessions, the extraction of the chosen proposal into the
// section settings, and the seeding file for Magic Contest France.
#include <array>

#include "movements/SectionPlan.h"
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

  // Shown on its own, in the middle of the screen; from the main window, over it.
  void setVisible(bool visible) override;

 private:
  void SpPairesChange(int value);
  void SpSeanceChange(int value);
  void SpEd_SectionChange(int value);
  void SpEd_TChange(int value);
  void SpEd_TablesChange(Section section, int value);
  void Bt_AnalyserClick();
  QString SelectedLines() const;
  void BtFichierEquilibrageClick();
  void BtAideClick();
  void BtAideMouvementsClick();
  void ShowCatalogueEntry();
  void SetMemoLines(const std::vector<std::string>& lines);
  // Writes the plan back into the controls, without running their handlers.
  void ShowPlan();

  SectionPlan plan_;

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
