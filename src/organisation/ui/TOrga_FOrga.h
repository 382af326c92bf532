#pragma once
// The competition organisation window: three independent calculators, one per
// panel — timetable proposals, the Swiss Patton bonus, the distribution of
// qualified places among centres. Each panel sends what is typed to its part of
// the session (organisation/OrganisationSession.h) and shows what it holds.
#include <array>

#include "organisation/OrganisationSession.h"
#include "platform/ui/KedWindow.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ked::orga {
class ChoiceRadioGroup;
class RangeSpinEdit;
}  // namespace ked::orga

namespace ked {

class TypedSpinBox;
class TypedTimeEdit;

class TOrga_FOrga : public KedWindow {
  Q_OBJECT
 public:
  explicit TOrga_FOrga(AppContext& context, QWidget* parent = nullptr);

  // Competition type preset by the main window's commands: the item of
  // RgType (0 "Paires", 1 "Suisse"), or -1 for no type selected.
  Q_INVOKABLE void SetCompetitionType(int item);
  int competitionType() const;

  const orga::OrganisationSession& Session() const { return session_; }

 private:
  void BuildTimetablePanel(QVBoxLayout* window);
  void BuildPattonPanel(QVBoxLayout* window);
  void BuildDistributionPanel(QVBoxLayout* window);

  // Each panel's controls written from the session, without running their
  // handlers; a field the director types into is written only where it
  // differs, so that what he is typing stays.
  void ShowTimetable();
  void ShowPatton();
  void ShowDistribution();
  void SetParticipantsLabel(const QString& label);

  void BtQuitterClick();

  orga::OrganisationSession session_;

  // Timetable panel.
  orga::ChoiceRadioGroup* RgType = nullptr;
  QDateEdit* DateComp = nullptr;
  TypedTimeEdit* Heure = nullptr;
  orga::ChoiceRadioGroup* RG1 = nullptr;
  QComboBox* Cb_Nb_Part = nullptr;
  QLabel* Lb_Part = nullptr;
  TypedSpinBox* NbSe = nullptr;
  TypedSpinBox* NbDo = nullptr;
  orga::ChoiceRadioGroup* Ecran = nullptr;
  std::array<QLabel*, orga::kGapCount> Pau{};
  std::array<QCheckBox*, orga::kGapCount> Ps{};
  std::array<QLabel*, orga::kGapCount> Rep{};
  std::array<QCheckBox*, orga::kGapCount> Pp{};
  std::array<TypedSpinBox*, orga::kGapCount> Rp{};
  QLineEdit* Sc0 = nullptr;
  std::array<QLineEdit*, orga::kMaxSessions> Sc{};
  std::array<QLineEdit*, orga::kMaxSessions> Sf{};
  std::array<QLabel*, orga::kMaxSessions> SessionHeading{};
  // The timetable's three lines, wrapped whole and selectable, and copied together.
  QLabel* Phrase = nullptr;
  QLabel* Horraire = nullptr;
  QLabel* Modalite = nullptr;
  QPushButton* BtCopierHoraires = nullptr;
  QPushButton* BtQuitterHoraires = nullptr;

  // Patton panel.
  TypedSpinBox* NbEq = nullptr;
  TypedSpinBox* NbTr = nullptr;
  QLineEdit* Bonus = nullptr;
  QLabel* Information = nullptr;

  // Distribution panel.
  orga::RangeSpinEdit* Centres = nullptr;
  orga::RangeSpinEdit* Qa = nullptr;
  orga::RangeSpinEdit* Qo = nullptr;
  static constexpr int kRows = 6;
  std::array<QLabel*, kRows> Etiq{};
  std::array<orga::RangeSpinEdit*, kRows> Ce{};
  std::array<QLineEdit*, kRows> E{};
  std::array<QLineEdit*, kRows> Qn{};  // Q1..Q6
  QPushButton* BtQuitter = nullptr;
};

}  // namespace ked
