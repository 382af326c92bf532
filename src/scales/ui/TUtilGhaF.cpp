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

namespace ked {

namespace {

QLineEdit* MakeBox(QWidget* parent, const char* name, const std::string& text) {
  return Named(new QLineEdit(Q(text), parent), name);
}

// Typed as 15:30, 1530 or 15:30:00; shown in the locale's long time format.
TypedTimeEdit* MakeTimeBox(QWidget* parent, const char* name, int seconds,
                           const LocaleFormat& locale) {
  auto format = [locale](int secondsOfDay) { return Q(FormatLongTime(secondsOfDay, locale)); };
  return Named(new TypedTimeEdit(seconds, format, parent), name);
}

QLabel* MakeLabel(QWidget* parent, const char* text) {
  return new QLabel(QString::fromUtf8(text), parent);
}

void ShowText(QLineEdit* box, const std::string& text) {
  if (box->text() != Q(text)) box->setText(Q(text));
}

}  // namespace

TUtilGhaF::TUtilGhaF(AppContext& context, QWidget* parent)
    : KedWindow(context, "TUtilGhaF", parent) {
  setWindowTitle("GaNa");

  NbEtuis = Named(new TypedSpinBox(kGanaBoards, session_.Boards(),
                                   QString::fromUtf8("Nombre d'étuis par mi-temps"), this),
                  "NbEtuis");
  RdBtAvecEcrans = new QRadioButton(QString::fromUtf8("Avec écrans"), this);
  RdBtAvecEcrans->setObjectName("RdBtAvecEcrans");
  RdBtSansEcran = new QRadioButton(QString::fromUtf8("Sans écran"), this);
  RdBtSansEcran->setObjectName("RdBtSansEcran");
  (session_.Screens() ? RdBtAvecEcrans : RdBtSansEcran)->setChecked(true);

  const auto& teams = session_.Teams();
  const auto& tables = session_.Tables();
  const auto& series = session_.Series();
  EqA = MakeBox(this, "EqA", teams[0]);
  EqB = MakeBox(this, "EqB", teams[1]);
  EqC = MakeBox(this, "EqC", teams[2]);
  for (auto* team : {EqA, EqB, EqC}) team->setAlignment(Qt::AlignCenter);
  TaA = MakeBox(this, "TaA", tables[0]);
  TaB = MakeBox(this, "TaB", tables[1]);
  TaC = MakeBox(this, "TaC", tables[2]);
  SeA = MakeBox(this, "SeA", series[0]);
  SeB = MakeBox(this, "SeB", series[1]);
  SeC = MakeBox(this, "SeC", series[2]);
  Ho1 = MakeTimeBox(this, "Ho1", session_.TimeSeconds(0), ctx_.locale);
  Ho2 = MakeTimeBox(this, "Ho2", session_.TimeSeconds(1), ctx_.locale);
  Ho3 = MakeTimeBox(this, "Ho3", session_.TimeSeconds(2), ctx_.locale);
  Ho4 = MakeTimeBox(this, "Ho4", session_.TimeSeconds(3), ctx_.locale);

  CkBxMiTemps = new QCheckBox("Avec mi-temps", this);
  CkBxMiTemps->setObjectName("CkBxMiTemps");
  CkBxMiTemps->setChecked(session_.HalfTime());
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
  const std::array<TypedTimeEdit*, 3> ends = {Ho2, Ho3, Ho4};
  for (int k = 0; k < 3; ++k)
    connect(ends[k], &TypedTimeEdit::committed, this, [this, k](int secondsOfDay) {
      if (!showing_) session_.SetEnd(k, secondsOfDay);
    });
  // A text box holds no value to refuse: the session takes every change.
  const std::array<QLineEdit*, 3> texts[] = {{EqA, EqB, EqC}, {TaA, TaB, TaC}, {SeA, SeB, SeC}};
  bool (GanaSession::*const setters[])(int, const std::string&) = {
      &GanaSession::SetTeam, &GanaSession::SetTable, &GanaSession::SetSeries};
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3; ++k)
      connect(texts[row][k], &QLineEdit::textChanged, this,
              [this, setter = setters[row], k](const QString& text) {
                if (!showing_) (session_.*setter)(k, S(text));
              });
  connect(CkBxMiTemps, &QCheckBox::toggled, this,
          [this](bool ticked) { session_.SetHalfTime(ticked); });
  connect(RdBtAvecEcrans, &QRadioButton::clicked, this, &TUtilGhaF::RdBtAvecEcransClick);
  connect(RdBtSansEcran, &QRadioButton::clicked, this, &TUtilGhaF::RdBtSansEcranClick);
  connect(BpFiches, &QPushButton::clicked, this, &TUtilGhaF::BpFichesClick);
  connect(BpVierge, &QPushButton::clicked, this, &TUtilGhaF::BpViergeClick);
  connect(BpQuitter, &QPushButton::clicked, this, &TUtilGhaF::BpQuitterClick);
}

void TUtilGhaF::NbEtuisChange() {
  if (showing_) return;
  session_.SetBoards(NbEtuis->value());
  Show();
}

void TUtilGhaF::Ho1Change() {
  if (showing_) return;
  session_.SetStart(Ho1->seconds());
  Show();
}

void TUtilGhaF::RdBtAvecEcransClick() {
  session_.SetScreens(true);
  Show();
}

void TUtilGhaF::RdBtSansEcranClick() {
  session_.SetScreens(false);
  Show();
}

std::string TUtilGhaF::UnsavedWork() const { return session_.UnsavedWork(); }

// Only what differs is written: a field keeps its refusal, and its typing,
// while its value stays.
void TUtilGhaF::Show() {
  showing_ = true;
  if (NbEtuis->value() != session_.Boards()) NbEtuis->setValue(session_.Boards());
  if (RdBtAvecEcrans->isChecked() != session_.Screens())
    (session_.Screens() ? RdBtAvecEcrans : RdBtSansEcran)->setChecked(true);
  const std::array<QLineEdit*, 3> texts[] = {{EqA, EqB, EqC}, {TaA, TaB, TaC}, {SeA, SeB, SeC}};
  const std::array<std::string, 3>* values[] = {&session_.Teams(), &session_.Tables(),
                                                &session_.Series()};
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k < 3; ++k) ShowText(texts[row][k], (*values[row])[k]);
  TypedTimeEdit* const times[] = {Ho1, Ho2, Ho3, Ho4};
  for (int k = 0; k < 4; ++k)
    if (times[k]->seconds() != session_.TimeSeconds(k))
      times[k]->setSeconds(session_.TimeSeconds(k));
  if (CkBxMiTemps->isChecked() != session_.HalfTime()) CkBxMiTemps->setChecked(session_.HalfTime());
  showing_ = false;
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

void TUtilGhaF::frReport1GetValue(const std::string& name, ReportValue& value) {
  GanaValue(session_, ctx_.locale, name, value);
}

}  // namespace ked
