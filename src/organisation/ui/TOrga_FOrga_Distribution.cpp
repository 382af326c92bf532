// The distribution panel of TOrga_FOrga: places per centre.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "organisation/ui/RangeSpinEdit.h"
#include "organisation/ui/TOrga_FOrga.h"
#include "organisation/ui/WindowsColour.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"

namespace ked {

using namespace orga;

void TOrga_FOrga::BuildDistributionPanel(QVBoxLayout* window) {
  auto* panel = Named(new QFrame(this), "PanelRepartition");
  panel->setFrameShape(QFrame::StyledPanel);
  window->addWidget(panel);
  auto* grid = new QGridLayout(panel);

  const DistributionSession& distribution = session_.Distribution();
  auto* heading = new QHBoxLayout;
  Centres = Named(new RangeSpinEdit(kCentresRange.low, kCentresRange.high, distribution.Centres(), panel),
                  "Centres");
  Centres->setEditorEnabled(false);
  heading->addWidget(new QLabel("Calcul Répartition pour ", panel));
  heading->addWidget(Centres);
  heading->addWidget(new QLabel("centres", panel));
  heading->addStretch();
  grid->addLayout(heading, 0, 0, 1, 5);

  auto field = [panel](const TypedCount& count, const QString& name) {
    return Named(new RangeSpinEdit(count.range.low, count.range.high, count.Value(), panel), name);
  };
  Qa = field(distribution.Qualified(), "Qa");
  Qo = field(distribution.ExOfficio(), "Qo");
  grid->addWidget(new QLabel("Qualifiées :", panel), 1, 0);
  grid->addWidget(Qa, 1, 1);
  auto* exOfficio = new QVBoxLayout;
  exOfficio->addWidget(new QLabel("Qualifiées", panel));
  exOfficio->addWidget(Qo);
  exOfficio->addWidget(new QLabel("Offices", panel));
  grid->addLayout(exOfficio, 1, 4, 3, 1);

  // Each column says what it holds.
  const int firstRow = 3;
  grid->addWidget(Named(new QLabel("Inscrits", panel), "TitreInscrits"), firstRow - 1, 1);
  grid->addWidget(Named(new QLabel("Part exacte", panel), "TitrePart"), firstRow - 1, 2);
  grid->addWidget(Named(new QLabel("Places", panel), "TitrePlaces"), firstRow - 1, 3);
  for (int n = 0; n < kRows; ++n) {
    const QString number = QString::number(n + 1);
    Etiq[n] = Named(new QLabel(QString("Centre %1 : ").arg(n + 1), panel), "Etiq" + number);
    Ce[n] = field(distribution.Entries(n), "Ce" + number);
    E[n] = Named(new QLineEdit("0,0", panel), "E" + number);
    E[n]->setReadOnly(true);
    Qn[n] = Named(new QLineEdit("0", panel), "Q" + number);
    Qn[n]->setReadOnly(true);
    // A screen reader names each figure by its centre.
    E[n]->setAccessibleName(QString("Centre %1 : quota").arg(n + 1));
    Qn[n]->setAccessibleName(QString::fromUtf8("Centre %1 : places qualifiées").arg(n + 1));
    grid->addWidget(Etiq[n], firstRow + n, 0);
    grid->addWidget(Ce[n], firstRow + n, 1);
    grid->addWidget(E[n], firstRow + n, 2);
    grid->addWidget(Qn[n], firstRow + n, 3);
  }
  BtQuitter = Named(new QPushButton("Quitter", panel), "BtQuitter");
  grid->addWidget(BtQuitter, firstRow + kRows, 4);
  ShowDistribution();

  // Every text typed computes, once the field is not empty.
  for (int n = 0; n < kRows; ++n)
    connect(Ce[n], &RangeSpinEdit::changed, this, [this, n] {
      session_.Distribution().TypeEntries(n, S(Ce[n]->text()));
      ShowDistribution();
    });
  connect(Qa, &RangeSpinEdit::changed, this, [this] {
    session_.Distribution().TypeQualified(S(Qa->text()));
    ShowDistribution();
  });
  connect(Qo, &RangeSpinEdit::changed, this, [this] {
    session_.Distribution().TypeExOfficio(S(Qo->text()));
    ShowDistribution();
  });
  connect(Centres, &RangeSpinEdit::changed, this, [this] {
    session_.Distribution().SetCentres(Centres->value());
    ShowDistribution();
  });
  connect(BtQuitter, &QPushButton::clicked, this, &TOrga_FOrga::BtQuitterClick);
}

// The rows shown take part; the figures are those of the last computation.
// The fields themselves hold what was typed: they are the session's source.
void TOrga_FOrga::ShowDistribution() {
  const DistributionSession& distribution = session_.Distribution();
  for (int n = 0; n < kRows; ++n) {
    for (QWidget* w : std::initializer_list<QWidget*>{Etiq[n], Ce[n], E[n], Qn[n]})
      w->setVisible(distribution.RowShown(n));
    const CentreFigures& figures = distribution.Figures(n);
    E[n]->setText(Q(figures.share));
    if (figures.colour) SetFieldColour(E[n], *figures.colour);
    Qn[n]->setText(Q(figures.places));
  }
}

}  // namespace ked
