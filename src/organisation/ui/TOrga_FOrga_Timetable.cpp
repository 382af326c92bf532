// The timetable panel of TOrga_FOrga: its controls, sending what is typed or
// ticked to the timetable's session and showing the proposal it holds.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDate>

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

}  // namespace

void TOrga_FOrga::BuildTimetablePanel(QVBoxLayout* window) {
  auto* panel = Named(new QFrame(this), "PanelHoraires");
  panel->setFrameShape(QFrame::StyledPanel);
  window->addWidget(panel);
  auto* grid = new QGridLayout(panel);
  const TimetableSession& timetable = session_.Timetable();
  const TimetableInput& input = timetable.Input();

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
                    timetable.StartMinutes() * 60,
                    [](int seconds) { return Q(StartFieldText(seconds / 60)); }, panel,
                    TypedTimeEdit::WholeMinutes),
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
  NbSe = Named(new TypedSpinBox({kMinSessions, kMaxSessions}, input.sessions, "Séances", panel), "NbSe");
  NbDo = Named(new TypedSpinBox({kMinDeals, kMaxDeals}, input.deals, "Nombre de donnes", panel), "NbDo");
  Ecran = Named(new ChoiceRadioGroup("Ecrans", {"Avec", "Sans"}, Qt::Horizontal, panel), "Ecran");
  Cb_Nb_Part = Named(new QComboBox(panel), "Cb_Nb_Part");
  Cb_Nb_Part->setEditable(true);
  for (int i = 1; i <= 60; ++i) Cb_Nb_Part->addItem(QString("%1").arg(i, 2, 10, QChar('0')));
  Lb_Part = Named(new QLabel(panel), "Lb_Part");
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
    Rp[n] = Named(new TypedSpinBox({kMinGap, kMaxGap}, input.gap[n],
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

  ShowTimetable();

  // What is typed, ticked or clicked goes to the session; the panel then shows
  // what it holds.
  auto send = [this](auto change) {
    return [this, change](auto... value) {
      change(session_.Timetable(), value...);
      ShowTimetable();
    };
  };
  connect(RgType, &ChoiceRadioGroup::selectionChanged, this,
          send([](TimetableSession& t, int item) { t.SelectType(static_cast<CompetitionType>(item)); }));
  connect(RG1, &ChoiceRadioGroup::itemClicked, this,
          send([](TimetableSession& t, int item) { t.ChooseStart(item); }));
  connect(Ecran, &ChoiceRadioGroup::itemClicked, this,
          send([](TimetableSession& t, int item) { t.SetScreens(item == 0); }));
  connect(DateComp, &QDateEdit::dateChanged, this, send([](TimetableSession& t, QDate date) {
            t.SetDate(DayNumberFromCivil({date.year(), date.month(), date.day()}));
          }));
  // A number or a time counts once it is typed whole.
  connect(Heure, &TypedTimeEdit::committed, this,
          send([](TimetableSession& t, int seconds) { t.SetStart(seconds / 60); }));
  connect(NbDo, &TypedSpinBox::committed, this,
          send([](TimetableSession& t, int deals) { t.SetDeals(deals); }));
  connect(NbSe, &TypedSpinBox::committed, this,
          send([](TimetableSession& t, int sessions) { t.SetSessions(sessions); }));
  connect(Cb_Nb_Part, &QComboBox::editTextChanged, this,
          send([](TimetableSession& t, const QString& text) { t.SetParticipants(S(text)); }));
  for (int n = 0; n < kGapCount; ++n) {
    connect(Rp[n], &TypedSpinBox::committed, this,
            send([n](TimetableSession& t, int minutes) { t.SetGap(n, minutes); }));
    connect(Ps[n], &QCheckBox::toggled, this,
            send([n](TimetableSession& t, bool ticked) { t.TickPause(n, ticked); }));
    connect(Pp[n], &QCheckBox::toggled, this,
            send([n](TimetableSession& t, bool ticked) { t.TickMeal(n, ticked); }));
  }
  connect(BtQuitterHoraires, &QPushButton::clicked, this, &TOrga_FOrga::BtQuitterClick);
  connect(BtCopierHoraires, &QPushButton::clicked, this, [this] { session_.Timetable().CopyLines(); });
}

void TOrga_FOrga::ShowTimetable() {
  const TimetableSession& timetable = session_.Timetable();
  const TimetableInput& in = timetable.Input();
  const QSignalBlocker blocks[] = {QSignalBlocker(RgType), QSignalBlocker(RG1),  QSignalBlocker(DateComp),
                                   QSignalBlocker(Heure),  QSignalBlocker(NbSe), QSignalBlocker(NbDo),
                                   QSignalBlocker(Ecran),  QSignalBlocker(Cb_Nb_Part)};
  RgType->setItemIndex(static_cast<int>(in.type));
  RG1->setItemIndex(timetable.StartPreset());
  const CivilDate day = CivilFromDayNumber(in.date);
  if (const QDate date(day.year, day.month, day.day); DateComp->date() != date) DateComp->setDate(date);
  if (Heure->seconds() != timetable.StartMinutes() * 60) Heure->setSeconds(timetable.StartMinutes() * 60);
  if (NbSe->value() != in.sessions) NbSe->setValue(in.sessions);
  if (NbDo->value() != in.deals) NbDo->setValue(in.deals);
  Ecran->setItemIndex(in.screens ? 0 : 1);
  if (Cb_Nb_Part->currentText() != Q(timetable.Participants()))
    Cb_Nb_Part->setEditText(Q(timetable.Participants()));
  SetParticipantsLabel(Q(timetable.ParticipantsLabel()));

  // Nothing but the type and the participants can be set until a type is chosen.
  for (QWidget* w : std::initializer_list<QWidget*>{Ecran, DateComp, Heure, NbSe, NbDo})
    w->setEnabled(timetable.FieldsOpen());
  for (int n = 0; n < kGapCount; ++n) {
    const QSignalBlocker pause(Ps[n]), meal(Pp[n]), gap(Rp[n]);
    Ps[n]->setChecked(in.pause[n]);
    Pp[n]->setChecked(in.meal[n]);
    if (Rp[n]->value() != in.gap[n]) Rp[n]->setValue(in.gap[n]);
    Ps[n]->setEnabled(timetable.PauseOpen(n));
    Pp[n]->setEnabled(timetable.MealOpen(n));
    Rp[n]->setEnabled(timetable.FieldsOpen());
  }

  const TimetableLines& lines = timetable.Lines();
  for (int n = 0; n < kMaxSessions; ++n)
    for (QWidget* w : std::initializer_list<QWidget*>{SessionHeading[n], Sc[n], Sf[n]})
      w->setVisible(n < lines.sessions);
  for (int n = 0; n < kGapCount; ++n)
    for (QWidget* w : std::initializer_list<QWidget*>{Rep[n], Pp[n], Pau[n], Ps[n], Rp[n]})
      w->setVisible(n + 1 < lines.sessions);
  Sc0->setText(Q(lines.length));
  for (int n = 0; n < kMaxSessions; ++n) {
    Sc[n]->setText(Q(lines.start[n]));
    Sf[n]->setText(Q(lines.end[n]));
  }
  Phrase->setText(Q(lines.sentence));
  Horraire->setText(Q(lines.timetable));
  Modalite->setText(Q(lines.modalities));
}

// The count comes before its label ("22 de paires"): it is named from it.
void TOrga_FOrga::SetParticipantsLabel(const QString& label) {
  Lb_Part->setText(label);
  Cb_Nb_Part->setAccessibleName(QString::fromUtf8("Nombre ") + label);
}

}  // namespace ked
