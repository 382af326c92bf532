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

  const PattonSession& patton = session_.Patton();
  NbEq = Named(new TypedSpinBox(kPattonTeams, patton.Teams(), "Nombre d'équipe", panel), "NbEq");
  NbTr = Named(new TypedSpinBox(kPattonRounds, patton.Rounds(), "Tours", panel), "NbTr");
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

  ShowPatton();
  // Computed once a count is typed whole, never from its first digit.
  connect(NbEq, &TypedSpinBox::committed, this, [this](int teams) {
    session_.Patton().SetTeams(teams);
    ShowPatton();
  });
  connect(NbTr, &TypedSpinBox::committed, this, [this](int rounds) {
    session_.Patton().SetRounds(rounds);
    ShowPatton();
  });
}

void TOrga_FOrga::ShowPatton() {
  const PattonSession& patton = session_.Patton();
  const QSignalBlocker blocks[] = {QSignalBlocker(NbEq), QSignalBlocker(NbTr)};
  if (NbEq->value() != patton.Teams()) NbEq->setValue(patton.Teams());
  if (NbTr->value() != patton.Rounds()) NbTr->setValue(patton.Rounds());
  Bonus->setText(Q(patton.Bonus()));
  SetFieldColour(Bonus, patton.Colour());
  Information->setText(Q(patton.Advice()));
}

}  // namespace ked
