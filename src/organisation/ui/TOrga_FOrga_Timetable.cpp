// The timetable panel of TOrga_FOrga: its controls, the type presets and the
// recomputation of the proposal.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include "organisation/RuntimeFailure.h"
#include "organisation/ui/ChoiceRadioGroup.h"
#include "organisation/ui/TOrga_FOrga.h"
#include "platform/DateTime.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"

namespace ked {

using namespace orga;

namespace {

QLineEdit* ReadOnlyField(const QString& name, QWidget* parent) {
  auto* field = Named(new QLineEdit(parent), name);
  field->setReadOnly(true);
  field->setMaximumWidth(80);
  return field;
}

constexpr int kInitialGaps[kGapCount] = {10, 15, 15, 15, 15};

}  // namespace

void TOrga_FOrga::BuildTimetablePanel(QVBoxLayout* window) {
  auto* panel = Named(new QFrame(this), "PanelHoraires");
  panel->setFrameShape(QFrame::StyledPanel);
  window->addWidget(panel);
  auto* grid = new QGridLayout(panel);

  // Type, day and start.
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Calcul des horaires pour le", panel));
  RgType = Named(new ChoiceRadioGroup("Type", {"Paires", "Suisse", "Poule"}, Qt::Horizontal, panel),
                 "RgType");
  DateComp = Named(new QDateEdit(panel), "DateComp");
  DateComp->setCalendarPopup(true);
  DateComp->setDisplayFormat(Q(ctx_.locale.shortDateFormat));
  // Typed as 15:30 or 1530, shown with two-digit hours as the computation reads it.
  Heure = Named(new TypedTimeEdit(
                    14 * 3600, [](int seconds) { return QTime(0, 0).addSecs(seconds).toString("HH:mm"); },
                    panel, TypedTimeEdit::WholeMinutes),
                "Heure");
  DateComp->setAccessibleName(QString::fromUtf8("Date de la compétition"));
  Heure->setAccessibleName(QString::fromUtf8("Heure de début"));
  RG1 = Named(new ChoiceRadioGroup("", {"09h30", "13h30"}, Qt::Horizontal, panel), "RG1");
  top->addWidget(RgType);
  top->addWidget(DateComp);
  top->addWidget(Heure);
  top->addWidget(RG1);
  top->addStretch();
  grid->addLayout(top, 0, 0, 1, 13);

  // Shape of the day.
  auto* shape = new QHBoxLayout;
  NbSe = Named(new TypedSpinBox({kMinSessions, kMaxSessions}, 2, "Séances", panel), "NbSe");
  NbDo = Named(new TypedSpinBox({kMinDeals, kMaxDeals}, 27, "Nombre de donnes", panel), "NbDo");
  Ecran = Named(new ChoiceRadioGroup("Ecrans", {"Avec", "Sans"}, Qt::Horizontal, panel), "Ecran");
  Ecran->setItemIndex(1);
  Cb_Nb_Part = Named(new QComboBox(panel), "Cb_Nb_Part");
  Cb_Nb_Part->setEditable(true);
  for (int i = 1; i <= 60; ++i) Cb_Nb_Part->addItem(QString("%1").arg(i, 2, 10, QChar('0')));
  Cb_Nb_Part->setEditText("22");
  Lb_Part = Named(new QLabel(panel), "Lb_Part");
  SetParticipantsLabel("de paires");
  shape->addWidget(new QLabel("Séances : ", panel));
  shape->addWidget(NbSe);
  shape->addWidget(new QLabel("de donnes : ", panel));
  shape->addWidget(NbDo);
  shape->addWidget(Ecran);
  shape->addWidget(Cb_Nb_Part);
  shape->addWidget(Lb_Part);
  shape->addStretch();
  grid->addLayout(shape, 1, 0, 1, 13);

  // Sessions in the odd columns under their headings, the gaps between them in
  // the even ones: a pause or a meal is ticked beside its own word, on no
  // session's row of times.
  grid->addWidget(new QLabel("Début", panel), 3, 0);
  grid->addWidget(new QLabel("Fin", panel), 4, 0);
  for (int n = 0; n < kMaxSessions; ++n) {
    SessionHeading[n] = Named(new QLabel(QString::fromUtf8("Séance %1").arg(n + 1), panel),
                              QString("Seance%1").arg(n + 1));
    Sc[n] = ReadOnlyField(QString("Sc%1").arg(n + 1), panel);
    Sf[n] = ReadOnlyField(QString("Sf%1").arg(n + 1), panel);
    Sc[n]->setAccessibleName(QString::fromUtf8("Début de la séance %1").arg(n + 1));
    Sf[n]->setAccessibleName(QString::fromUtf8("Fin de la séance %1").arg(n + 1));
    grid->addWidget(SessionHeading[n], 2, 1 + 2 * n);
    grid->addWidget(Sc[n], 3, 1 + 2 * n);
    grid->addWidget(Sf[n], 4, 1 + 2 * n);
  }
  for (int n = 0; n < kGapCount; ++n) {
    const QString number = QString::number(n + 1);
    const QString between = QString::fromUtf8(" entre les séances %1 et %2").arg(n + 1).arg(n + 2);
    Pau[n] = Named(new QLabel("Pause", panel), "Pau" + number);
    Ps[n] = Named(new QCheckBox(panel), "Ps" + number);
    Rep[n] = Named(new QLabel("Repas", panel), "Rep" + number);
    Pp[n] = Named(new QCheckBox(panel), "Pp" + number);
    Pau[n]->setBuddy(Ps[n]);
    Rep[n]->setBuddy(Pp[n]);
    Ps[n]->setAccessibleName("Pause" + between);
    Pp[n]->setAccessibleName("Repas" + between);
    Rp[n] = Named(new TypedSpinBox({kMinGap, kMaxGap}, kInitialGaps[n],
                                   "Minutes entre les séances " + number + " et " +
                                       QString::number(n + 2),
                                   panel),
                  "Rp" + number);
    const int column = 2 + 2 * n;
    auto* pause = new QHBoxLayout;
    pause->addWidget(Pau[n]);
    pause->addWidget(Ps[n]);
    pause->addStretch();
    auto* meal = new QHBoxLayout;
    meal->addWidget(Rep[n]);
    meal->addWidget(Pp[n]);
    meal->addStretch();
    grid->addLayout(pause, 3, column);
    grid->addLayout(meal, 4, column);
    grid->addWidget(Rp[n], 5, column);
  }
  grid->addWidget(new QLabel("Durée d'une séance : ", panel), 7, 0, 1, 2);
  Sc0 = ReadOnlyField("Sc0", panel);
  grid->addWidget(Sc0, 7, 2, 1, 2);

  // The lines of the timetable are as long as the day: wrapped, never cut.
  auto timetableLine = [panel](const char* name, const QString& accessible) {
    auto* line = Named(new QLabel(panel), name);
    line->setWordWrap(true);
    line->setFrameShape(QFrame::StyledPanel);
    line->setFrameShadow(QFrame::Sunken);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    line->setTextFormat(Qt::PlainText);
    line->setAccessibleName(accessible);
    line->setMargin(2);
    return line;
  };
  Phrase = timetableLine("Phrase", "Phrase de l'horaire");
  Horraire = timetableLine("Horraire", QString::fromUtf8("Horaire des séances"));
  Modalite = timetableLine("Modalite", QString::fromUtf8("Modalités"));
  grid->addWidget(Phrase, 8, 0, 1, 13);
  grid->addWidget(Horraire, 9, 0, 1, 13);
  grid->addWidget(Modalite, 10, 0, 1, 13);
  BtCopierHoraires = Named(new QPushButton("Copier l'horaire", panel), "BtCopierHoraires");
  BtQuitterHoraires = Named(new QPushButton("Quitter", panel), "Button1");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BtCopierHoraires);
  buttons->addWidget(BtQuitterHoraires);
  grid->addLayout(buttons, 11, 0, 1, 13);

  // Nothing but the type can be set until a type is chosen.
  for (QWidget* w : std::initializer_list<QWidget*>{Ecran, DateComp, Heure, NbSe, NbDo})
    w->setEnabled(false);
  for (int n = 0; n < kGapCount; ++n) {
    Ps[n]->setEnabled(false);
    Pp[n]->setEnabled(false);
    Rp[n]->setEnabled(false);
  }

  connect(RgType, &ChoiceRadioGroup::selectionChanged, this, &TOrga_FOrga::RgTypeClick);
  connect(RG1, &ChoiceRadioGroup::itemClicked, this, &TOrga_FOrga::RG1Click);
  connect(Ecran, &ChoiceRadioGroup::itemClicked, this, &TOrga_FOrga::TimetableFieldChange);
  connect(DateComp, &QDateEdit::dateChanged, this, &TOrga_FOrga::TimetableFieldChange);
  // A number or a time counts once it is typed whole.
  connect(Heure, &TypedTimeEdit::committed, this, &TOrga_FOrga::TimetableFieldChange);
  connect(NbDo, &TypedSpinBox::committed, this, &TOrga_FOrga::TimetableFieldChange);
  connect(NbSe, &TypedSpinBox::committed, this, &TOrga_FOrga::NbSeChange);
  connect(Cb_Nb_Part, &QComboBox::editTextChanged, this, &TOrga_FOrga::Cb_Nb_PartChange);
  for (int n = 0; n < kGapCount; ++n) {
    connect(Rp[n], &TypedSpinBox::committed, this, &TOrga_FOrga::TimetableFieldChange);
    connect(Ps[n], &QCheckBox::toggled, this, [this, n] { PsClick(n); });
    connect(Pp[n], &QCheckBox::toggled, this, [this, n] { PpClick(n); });
  }
  connect(BtQuitterHoraires, &QPushButton::clicked, this, &TOrga_FOrga::BtQuitterClick);
  connect(BtCopierHoraires, &QPushButton::clicked, this, &TOrga_FOrga::CopyTimetable);
}

void TOrga_FOrga::RgTypeClick(int item) {
  const auto type = static_cast<CompetitionType>(item);
  for (int n = 0; n < kGapCount; ++n) {
    Ps[n]->setEnabled(true);
    Pp[n]->setEnabled(true);
    Rp[n]->setEnabled(true);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Ecran, DateComp, Heure, NbSe, NbDo})
    w->setEnabled(true);
  for (int n = 0; n < kGapCount; ++n) {
    Ps[n]->setChecked(false);
    Pp[n]->setChecked(false);
  }
  const auto preset = PresetOf(type);
  if (!preset) return;
  NbSe->setValue(preset->sessions);
  NbDo->setValue(preset->deals);
  SetParticipantsLabel(Q(preset->participantsLabel));
  Cb_Nb_Part->setEditText(preset->participants);
  for (int n = 0; n < kGapCount; ++n) Rp[n]->setValue(n == 0 ? preset->firstGap : preset->otherGaps);
}

void TOrga_FOrga::RG1Click(int item) {
  const int start = item == 0 ? 9 * 3600 + 30 * 60 : 13 * 3600 + 30 * 60;
  if (Heure->seconds() == start) RefreshTimetable();
  else Heure->setSeconds(start);  // its change recomputes
}

void TOrga_FOrga::PsClick(int gap) {
  const bool ticked = Ps[gap]->isChecked();
  Pp[gap]->setEnabled(!ticked);
  if (ticked) SetPauseGap(gap);
  else SetDefaultGap(gap);
}

void TOrga_FOrga::PpClick(int gap) {
  const bool ticked = Pp[gap]->isChecked();
  Ps[gap]->setEnabled(!ticked);
  if (ticked) Rp[gap]->setValue(kMealLength);
  else SetDefaultGap(gap);
}

bool TOrga_FOrga::SetPauseGap(int gap) {
  try {
    Rp[gap]->setValue(PauseLength(static_cast<CompetitionType>(RgType->itemIndex()),
                                  S(Cb_Nb_Part->currentText())));
    return true;
  } catch (const RuntimeFailure& failure) {
    ShowFailure(failure.what());
    return false;
  }
}

void TOrga_FOrga::SetDefaultGap(int gap) {
  if (auto minutes = DefaultGap(static_cast<CompetitionType>(RgType->itemIndex()), gap + 1))
    Rp[gap]->setValue(*minutes);
}

void TOrga_FOrga::Cb_Nb_PartChange() {
  if (Cb_Nb_Part->currentText().isEmpty()) return;
  for (int n = 0; n < kGapCount; ++n)
    if (Ps[n]->isChecked() && !SetPauseGap(n)) return;
}

void TOrga_FOrga::NbSeChange() { RefreshTimetable(); }

void TOrga_FOrga::TimetableFieldChange() { RefreshTimetable(); }

void TOrga_FOrga::RefreshTimetable() {
  WriteTimetable(orga::BuildTimetable(ReadTimetable(), ctx_.locale));
}

TimetableInput TOrga_FOrga::ReadTimetable() const {
  TimetableInput in;
  in.type = static_cast<CompetitionType>(RgType->itemIndex());
  const QDate date = DateComp->date();
  in.date = DayNumberFromCivil({date.year(), date.month(), date.day()});
  in.start = S(Heure->committedText());
  in.sessions = NbSe->value();
  in.deals = NbDo->value();
  in.screens = Ecran->itemIndex() == 0;
  for (int n = 0; n < kGapCount; ++n) {
    in.pause[n] = Ps[n]->isChecked();
    in.meal[n] = Pp[n]->isChecked();
    in.gap[n] = Rp[n]->value();
  }
  return in;
}

void TOrga_FOrga::WriteTimetable(const TimetableResult& r) {
  ShowSessions(r.sessions);
  Sc0->setText(Q(r.lengthText));
  Sc[0]->setText(Q(r.startText[0]));
  if (r.failure) {
    ShowFailure(r.failure->c_str());
    return;
  }
  for (int n = 0; n < r.sessions; ++n) {
    Sc[n]->setText(Q(r.startText[n]));
    Sf[n]->setText(Q(r.endText[n]));
  }
  Phrase->setText(Q(r.sentence));
  Horraire->setText(Q(r.timetable));
  Modalite->setText(Q(r.modalities));
}

// The count comes before its label ("22 de paires"): it is named from it.
void TOrga_FOrga::SetParticipantsLabel(const QString& label) {
  Lb_Part->setText(label);
  Cb_Nb_Part->setAccessibleName(QString::fromUtf8("Nombre ") + label);
}

// The three lines as they show, one under the other, for a poster or a mail.
void TOrga_FOrga::CopyTimetable() {
  if (Phrase->text().isEmpty()) return;
  ctx_.platform.CopyToClipboard(
      S(Phrase->text() + "\n" + Horraire->text() + "\n" + Modalite->text() + "\n"));
}

void TOrga_FOrga::ShowSessions(int sessions) {
  for (int n = 0; n < kMaxSessions; ++n)
    for (QWidget* w : std::initializer_list<QWidget*>{SessionHeading[n], Sc[n], Sf[n]})
      w->setVisible(n < sessions);
  for (int n = 0; n < kGapCount; ++n)
    for (QWidget* w : std::initializer_list<QWidget*>{Rep[n], Pp[n], Pau[n], Ps[n], Rp[n]})
      w->setVisible(n + 1 < sessions);
}

}  // namespace ked
