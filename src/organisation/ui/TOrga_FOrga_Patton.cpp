// The Swiss Patton panel of TOrga_FOrga: the bonus and its advice.
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "organisation/PattonBonus.h"
#include "organisation/ui/TOrga_FOrga.h"
#include "organisation/ui/WindowsColour.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"

namespace ked {

using namespace orga;

void TOrga_FOrga::BuildPattonPanel(QVBoxLayout* window) {
  auto* panel = Named(new QFrame(this), "PanelPatton");
  panel->setFrameShape(QFrame::StyledPanel);
  window->addWidget(panel);
  auto* row = new QHBoxLayout(panel);

  NbEq = Named(new TypedSpinBox(kPattonTeams, 18, "Nombre d'équipe", panel), "NbEq");
  NbTr = Named(new TypedSpinBox(kPattonRounds, 6, "Tours", panel), "NbTr");
  Bonus = Named(new QLineEdit(panel), "Bonus");
  Bonus->setReadOnly(true);
  Information = Named(new QLabel(panel), "Information");
  // The three advice texts are ten characters: a fixed pitch keeps the label's width.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFixedPitch(true);
  fixed.setStyleHint(QFont::TypeWriter);
  Information->setFont(fixed);

  row->addWidget(new QLabel("Calcul Bonus Patton Suisse", panel));
  row->addWidget(new QLabel("Nombre d'équipe : ", panel));
  row->addWidget(NbEq);
  row->addWidget(new QLabel("Tours : ", panel));
  row->addWidget(NbTr);
  row->addWidget(new QLabel("Bonus : ", panel));
  row->addWidget(Bonus);
  row->addWidget(Information);
  row->addStretch();

  // Computed once a count is typed whole, never from its first digit.
  connect(NbEq, &TypedSpinBox::committed, this, &TOrga_FOrga::NbEqChange);
  connect(NbTr, &TypedSpinBox::committed, this, &TOrga_FOrga::NbTrChange);
}

void TOrga_FOrga::NbEqChange() { ComputePatton(); }

void TOrga_FOrga::NbTrChange() { ComputePatton(); }

void TOrga_FOrga::ComputePatton() {
  const int teams = NbEq->value();
  const int rounds = NbTr->value();
  // Within the fields' ranges no divisor is zero.
  Bonus->setText(Q(BonusText(PattonBonus(teams, rounds), ctx_.locale)));
  // Outside the advice table, colour and text stay as they were.
  if (auto advice = AdviceFor(teams, rounds)) {
    SetFieldColour(Bonus, AdviceColour(*advice));
    Information->setText(Q(AdviceText(*advice)));
  }
}

}  // namespace ked
