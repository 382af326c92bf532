#include "scales/ui/TUtilGhaF.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "scales/GanaTimes.h"

namespace ked {

namespace {

QLineEdit* MakeBox(QWidget* parent, const char* name, const char* text) {
  auto* box = Named(new QLineEdit(QString::fromUtf8(text), parent), name);
  return box;
}

// Typed as 15:30, 1530 or 15:30:00; shown in the locale's long time format.
TypedTimeEdit* MakeTimeBox(QWidget* parent, const char* name, int seconds,
                           const LocaleFormat& locale) {
  auto format = [locale](int secondsOfDay) { return Q(FormatLongTime(secondsOfDay, locale)); };
  return Named(new TypedTimeEdit(seconds, format, parent), name);
}

constexpr int Hms(int h, int m, int s) { return h * 3600 + m * 60 + s; }

QLabel* MakeLabel(QWidget* parent, const char* text) {
  return new QLabel(QString::fromUtf8(text), parent);
}

std::string FirstLineOf(const QLineEdit* box) { return FirstTextLine(S(box->text())); }

}  // namespace

TUtilGhaF::TUtilGhaF(AppContext& context, QWidget* parent)
    : KedWindow(context, "TUtilGhaF", parent) {
  setWindowTitle("GaNa");

  NbEtuis = Named(new TypedSpinBox({kGanaMinBoards, kGanaMaxBoards}, 14,
                                   QString::fromUtf8("Nombre d'étuis par mi-temps"), this),
                  "NbEtuis");
  RdBtAvecEcrans = new QRadioButton(QString::fromUtf8("Avec écrans"), this);
  RdBtAvecEcrans->setObjectName("RdBtAvecEcrans");
  RdBtAvecEcrans->setChecked(true);
  RdBtSansEcran = new QRadioButton(QString::fromUtf8("Sans écran"), this);
  RdBtSansEcran->setObjectName("RdBtSansEcran");

  EqA = MakeBox(this, "EqA", "(8)  Equipe");
  EqB = MakeBox(this, "EqB", "(11)  Equipe");
  EqC = MakeBox(this, "EqC", "(14) Equipe ");
  for (auto* team : {EqA, EqB, EqC}) team->setAlignment(Qt::AlignCenter);
  TaA = MakeBox(this, "TaA", "B10");
  TaB = MakeBox(this, "TaB", "B11");
  TaC = MakeBox(this, "TaC", "B12");
  SeA = MakeBox(this, "SeA", "1-14");
  SeB = MakeBox(this, "SeB", "15-28");
  SeC = MakeBox(this, "SeC", "29-42");
  Ho1 = MakeTimeBox(this, "Ho1", Hms(14, 0, 0), ctx_.locale);
  Ho2 = MakeTimeBox(this, "Ho2", Hms(15, 55, 30), ctx_.locale);
  Ho3 = MakeTimeBox(this, "Ho3", Hms(17, 51, 0), ctx_.locale);
  Ho4 = MakeTimeBox(this, "Ho4", Hms(19, 46, 30), ctx_.locale);

  CkBxMiTemps = new QCheckBox("Avec mi-temps", this);
  CkBxMiTemps->setObjectName("CkBxMiTemps");
  BpFiches = new QPushButton("Fiches de Tables", this);
  BpFiches->setObjectName("BpFiches");
  BpVierge = new QPushButton("Feuilles de route", this);
  BpVierge->setObjectName("BpVierge");
  BpQuitter = new QPushButton("Quitter", this);
  BpQuitter->setObjectName("BpQuitter");

  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "Remplacer les valeurs par défauts"), 0, 0, 1, 4,
                  Qt::AlignCenter);
  grid->addWidget(MakeLabel(this, "Nombre d'étuis par mi-temps :"), 1, 0, 1, 2);
  grid->addWidget(NbEtuis, 1, 2);
  grid->addWidget(RdBtAvecEcrans, 2, 0, 1, 2);
  grid->addWidget(RdBtSansEcran, 2, 2, 1, 2);
  const char* headings[] = {"Equipes", "Tables", "Série d'étuis", "Horaires"};
  for (int column = 0; column < 4; ++column)
    grid->addWidget(MakeLabel(this, headings[column]), 3, column, Qt::AlignCenter);
  QLineEdit* columns[4][4] = {{EqA, EqB, EqC, nullptr},
                              {TaA, TaB, TaC, nullptr},
                              {SeA, SeB, SeC, nullptr},
                              {Ho1, Ho2, Ho3, Ho4}};
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      if (columns[column][row]) grid->addWidget(columns[column][row], 4 + row, column);
  grid->addWidget(CkBxMiTemps, 8, 0, 1, 2);
  grid->addWidget(BpFiches, 9, 0);
  grid->addWidget(BpVierge, 9, 1);
  grid->addWidget(BpQuitter, 9, 3);

  frReport1.AddDataset(frUserDataset1);
  frReport1.Dataset = &frUserDataset1;
  frReport1.OnGetValue = [this](const std::string& name, ReportValue& value) {
    frReport1GetValue(name, value);
  };

  // The series and the times follow a value once it is typed whole.
  connect(NbEtuis, &TypedSpinBox::committed, this, &TUtilGhaF::NbEtuisChange);
  connect(Ho1, &TypedTimeEdit::committed, this, &TUtilGhaF::Ho1Change);
  connect(RdBtAvecEcrans, &QRadioButton::clicked, this, &TUtilGhaF::RdBtAvecEcransClick);
  connect(RdBtSansEcran, &QRadioButton::clicked, this, &TUtilGhaF::RdBtSansEcranClick);
  connect(BpFiches, &QPushButton::clicked, this, &TUtilGhaF::BpFichesClick);
  connect(BpVierge, &QPushButton::clicked, this, &TUtilGhaF::BpViergeClick);
  connect(BpQuitter, &QPushButton::clicked, this, &TUtilGhaF::BpQuitterClick);
}

void TUtilGhaF::NbEtuisChange() {
  const auto series = GanaSeries(NbEtuis->value());
  SeA->setText(Q(series[0]));
  SeB->setText(Q(series[1]));
  SeC->setText(Q(series[2]));
  ShowTimes();
}

void TUtilGhaF::Ho1Change() { ShowTimes(); }

std::string TUtilGhaF::UnsavedWork() const {
  for (const QLineEdit* box : {EqA, EqB, EqC, TaA, TaB, TaC})
    if (box->isModified()) return "les équipes et les tables de la fenêtre GaNa";
  return "";
}
void TUtilGhaF::RdBtAvecEcransClick() { ShowTimes(); }
void TUtilGhaF::RdBtSansEcranClick() { ShowTimes(); }

void TUtilGhaF::ShowTimes() {
  const auto ends = GanaEndSeconds(NbEtuis->value(), RdBtAvecEcrans->isChecked(), Ho1->seconds());
  Ho2->setSeconds(ends[0]);
  Ho3->setSeconds(ends[1]);
  Ho4->setSeconds(ends[2]);
}

void TUtilGhaF::BpFichesClick() { Print("ghanafm.frf"); }
void TUtilGhaF::BpViergeClick() { Print("ghanagk.frf"); }
void TUtilGhaF::BpQuitterClick() { hide(); }

// The dataset keeps its default end: the templates repeat over nothing.
void TUtilGhaF::Print(const char* templateName) {
  const std::string path = ctx_.ProgramFile(templateName);
  if (!FileExists(path)) {
    ctx_.platform.ShowMessage(MissingFileMessage(path));
    return;
  }
  frReport1.OpenTemplate(path);
  PreviewReport(frReport1, ctx_.platform);
}

std::vector<ReportField> GanaReportFields() {
  return {{"EqA", "Équipe A"}, {"EqB", "Équipe B"}, {"EqC", "Équipe C"}, {"Ta1", "1"},
          {"Ta2", "2"},        {"Ta3", "3"},        {"Se1", "Série 1"},  {"Se2", "Série 2"},
          {"Se3", "Série 3"},  {"Time1", "14:00"},  {"Time2", "15:10"},  {"Time3", "16:20"},
          {"Time4", "17:30"},  {"NbDo", "8"},       {"MiTemps", "1"}};
}

void TUtilGhaF::frReport1GetValue(const std::string& name, ReportValue& value) {
  const struct {
    const char* name;
    const QLineEdit* box;
  } firstLines[] = {
      {"Ta1", TaA}, {"Ta2", TaB}, {"Ta3", TaC}, {"EqA", EqA}, {"EqB", EqB},
      {"EqC", EqC}, {"Se1", SeA}, {"Se2", SeB}, {"Se3", SeC},
  };
  const struct {
    const char* name;
    const TypedTimeEdit* box;
  } times[] = {
      {"Time1", Ho1},
      {"Time2", Ho2},
      {"Time3", Ho3},
      {"Time4", Ho4},
  };
  for (const auto& field : firstLines)
    if (name == field.name) value = FirstLineOf(field.box);
  for (const auto& field : times)
    if (name == field.name) value = S(field.box->committedText());
  if (name == "NbDo")
    value = static_cast<long long>(NbEtuis->value());
  else if (name == "MiTemps")
    value = !CkBxMiTemps->isChecked();  // true without a half-time, as the templates read it
}

}  // namespace ked
