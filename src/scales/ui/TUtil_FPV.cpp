/*
 * Runs the IMP to VP window: two spin boxes take the number of deals and the IMP difference, two
 * right-aligned boxes show the winner's and loser's VP, and two buttons print the scale or hide
 * the window. A spin box's committed signal hands its value to the VpSession, then Show rewrites
 * every control from the session, so the session and not the controls holds the numbers. Printing
 * sets the dataset's row count, loads the template and previews it. While the preview runs, the
 * report asks frReport1GetValue for each field, passing the dataset's current row.
 */
#include "scales/ui/TUtil_FPV.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "scales/ui/VpScaleReport.h"

namespace ked {

namespace {

QLineEdit* MakeResultBox(QWidget* parent, const char* name, const std::string& vp) {
  auto* box = Named(new QLineEdit(Q(vp), parent), name);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace

TUtil_FPV::TUtil_FPV(AppContext& context, QWidget* parent)
    : KedWindow(context, "TUtil_FPV", parent) {
  setWindowTitle(QString::fromUtf8("Calcul des barêmes : IMPs -> PV"));

  // Both spin boxes and both result boxes start from the session's own values, so the window
  // agrees with the session before any Show.
  SpDonnes = Named(new TypedSpinBox(kVpDeals, session_.Deals(), "Nb Donnes", this), "SpDonnes");
  SpImps = Named(new TypedSpinBox(kVpImps, session_.Imps(), "IMPSs", this), "SpImps");
  EdGagnant = MakeResultBox(this, "EdGagnant", session_.WinnerText(ctx_.locale));
  EdPerdant = MakeResultBox(this, "EdPerdant", session_.LoserText(ctx_.locale));
  BtImpression = new QPushButton("Impression", this);
  BtImpression->setObjectName("Button1");
  BtFermer = new QPushButton("&Fermer", this);
  BtFermer->setObjectName("BitBtn1");

  auto* LabelPaires = new QLabel("Nb Donnes", this);
  LabelPaires->setObjectName("LabelPaires");
  auto* grid = new QGridLayout(this);
  grid->addWidget(LabelPaires, 0, 0);
  grid->addWidget(SpDonnes, 1, 0);
  grid->addWidget(new QLabel("IMPSs", this), 0, 1);
  grid->addWidget(SpImps, 1, 1);
  grid->addWidget(new QLabel("P. V.", this), 0, 2, 1, 2, Qt::AlignCenter);
  grid->addWidget(EdGagnant, 1, 2);
  grid->addWidget(EdPerdant, 1, 3);
  grid->addWidget(BtImpression, 2, 0, 1, 2);
  grid->addWidget(BtFermer, 2, 2, 1, 2);

  frReport1.AddDataset(frUserDataset1);
  frReport1.Dataset = &frUserDataset1;
  // The report calls back through this lambda for every field it fills; frReport1 is a member, so
  // the captured this never outlives the report.
  frReport1.OnGetValue = [this](const std::string& name, ReportValue& value) {
    frReport1GetValue(name, value);
  };

  // The VP follow a number once it is typed whole.
  connect(SpDonnes, &TypedSpinBox::committed, this, &TUtil_FPV::SpDonnesChange);
  connect(SpImps, &TypedSpinBox::committed, this, &TUtil_FPV::SpImpsChange);
  connect(BtImpression, &QPushButton::clicked, this, &TUtil_FPV::BtImpressionClick);
  connect(BtFermer, &QPushButton::clicked, this, &TUtil_FPV::BtFermerClick);
}

void TUtil_FPV::Show() {
  // The spin box is written only when it differs from the session, which happens when the session
  // kept another value than the one typed.
  if (SpDonnes->value() != session_.Deals()) SpDonnes->setValue(session_.Deals());
  if (SpImps->value() != session_.Imps()) SpImps->setValue(session_.Imps());
  EdGagnant->setText(Q(session_.WinnerText(ctx_.locale)));
  EdPerdant->setText(Q(session_.LoserText(ctx_.locale)));
}

void TUtil_FPV::SpDonnesChange() {
  // If the session keeps its old count, Show puts that count back in the box, so the box never
  // shows a number the VP were not computed for.
  session_.SetDeals(SpDonnes->value());
  Show();
}

void TUtil_FPV::SpImpsChange() {
  session_.SetImps(SpImps->value());
  Show();
}

void TUtil_FPV::BtImpressionClick() {
  // The row count has to be set before the preview, or the template is not repeated once per IMP
  // difference.
  SetVpScaleRows(frUserDataset1);
  // A missing template is not reported: the report keeps the layout it held.
  frReport1.OpenTemplate(ctx_.ProgramFile(kVpScaleTemplate));
  PreviewReport(frReport1, ctx_.platform);
}

// Hiding leaves the window and its session alive, so reopening it shows the last numbers.
void TUtil_FPV::BtFermerClick() { hide(); }

void TUtil_FPV::frReport1GetValue(const std::string& name, ReportValue& value) {
  // RecNo is the row being printed; a field name VpScaleValue does not know leaves value as the
  // report gave it.
  VpScaleValue(session_, frUserDataset1.RecNo(), ctx_.locale, name, value);
}

}  // namespace ked
