/*
 * Builds the section balancing window and passes each control's action to a BalancingSession,
 * which holds the study. After each change the window redraws the table columns with ShowStudy and
 * the score outputs with ShowOutputs. An "Optimisation" click first scores the study. A
 * MemorisedOptimisation then either answers from its memory file or asks for a search. The search
 * runs through the LongWork member away from the event loop: its ticks refresh the progress and
 * the best seating so far from the SearchMonitor, and its end goes through SearchEnded to
 * EndOptimisation. optimising_ lives only from the click to EndOptimisation, and searching_ gates
 * ticks, repeated clicks and closing.
 */
#include "balancing/ui/TFUtil_Equilibre.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "balancing/BalancingMemory.h"
#include "balancing/BalancingSearch.h"
#include "balancing/ui/BalancingReport.h"
#include "balancing/BalancingSeeding.h"
#include "balancing/MemorisedOptimisation.h"
#include "movements/SeedingGrid.h"
#include "platform/RuntimeConvert.h"
#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"

namespace ked {

namespace {
constexpr const char* kKnownStudyQuestion =
    "L'étude ayant déjà été faite \rDésirez vous utiliser les \rdonnées mémorisées ?";
constexpr const char* kStopSearchToCloseQuestion =
    "Une étude est en cours.\rL'arrêter et fermer la fenêtre ?";

// Each control is given, through Named, the same name as the field that holds it.
QPushButton* Button(const char* name, const char* caption) {
  return Named(new QPushButton(QString::fromUtf8(caption)), name);
}

QSpinBox* Spin(const char* name, int low, int high, int value) {
  return NamedSpin(nullptr, name, low, high, value);
}

// Up-down arrows: a spin box narrowed to its arrows, the number shown beside it.
QSpinBox* Arrows(const char* name, int low, int high, int value) {
  QSpinBox* spin = Spin(name, low, high, value);
  // 22 pixels leaves only the arrows; the handlers copy the value into the read-only box beside it
  // by hand.
  spin->setFixedWidth(22);
  return spin;
}

// A hidden widget with this policy keeps its space in the layout, so its neighbours stay put.
void KeepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

QLineEdit* ReadOnlyBox(const char* name, const QString& text) {
  auto* box = Named(new QLineEdit(text), name);
  box->setReadOnly(true);
  return box;
}
}  // namespace

// BuildControls must run first: the callback, the connections and ShowDefaultStudy all use the
// controls it creates.
TFUtil_Equilibre::TFUtil_Equilibre(AppContext& context, QWidget* parent)
    : KedWindow(context, "TFUtil_Equilibre", parent) {
  setWindowTitle(QString::fromUtf8("Util_Ked Equilibrage des Sections"));
  BuildControls();
  // The report engine asks for each field by name; the lambda forwards the request to
  // frReport1GetValue, which reads it from session_.
  frReport1.OnGetValue = [this](const std::string& name, ReportValue& value) {
    frReport1GetValue(name, value);
  };
  // A tick handled once SearchEnded has cleared searching_ does nothing, so it neither refreshes
  // the progress nor emits searchRunning.
  connect(&search_, &LongWork::ticked, this, [this] {
    if (!searching_) return;
    ShowSearchProgress();
    emit searchRunning();
  });
  connect(&search_, &LongWork::finished, this, &TFUtil_Equilibre::SearchEnded);
  ShowDefaultStudy();
}

void TFUtil_Equilibre::BuildControls() {
  auto* layout = new QVBoxLayout(this);

  auto* counts = new QHBoxLayout;
  // Starts at 10, like the default study that ShowDefaultStudy sets.
  UpDownNbre = Arrows("UpDownNbre", kMinBalancingTables, kMaxBalancingTables, 10);
  EditNbre = ReadOnlyBox("EditNbre", "10");
  EditNbre->setFixedWidth(40);
  UpDownSeances = Arrows("UpDownSeances", 1, kMaxBalancingSessions, 1);
  EditSeances = ReadOnlyBox("EditSeances", "1");
  EditSeances->setFixedWidth(40);
  UpDownNbre->setAccessibleName("Nb Tables");
  UpDownSeances->setAccessibleName(QString::fromUtf8("Nb Séances avec changement de mouvement"));
  counts->addWidget(new QLabel("Nb Tables"));
  counts->addWidget(EditNbre);
  counts->addWidget(UpDownNbre);
  counts->addSpacing(20);
  counts->addWidget(new QLabel(QString::fromUtf8("Nb Séances avec changement de mouvement")));
  counts->addWidget(EditSeances);
  counts->addWidget(UpDownSeances);
  counts->addStretch(1);
  layout->addLayout(counts);

  auto* order = new QHBoxLayout;
  // The initial text is the starting order for the default 10 tables; UpDownNbreClick replaces it
  // with the session's order for the new count.
  Edit1 = Named(new QLineEdit("1-7-8-2-6-9-3-5-10-4-"), "Edit1");
  // Wide enough for the order of 17 tables.
  Edit1->setMinimumWidth(Edit1->fontMetrics().horizontalAdvance("1-12-13-2-11-14-3-10-15-4-9-16-5-8-17-6-7-  "));
  Manuel = Button("Manuel", "Ordre manuel");
  Affichage = Button("Affichage", "Affichage des positions de départ");
  order->addWidget(new QLabel(QString::fromUtf8("Ordre initial des équipes :")));
  order->addWidget(Edit1, 1);
  order->addWidget(Manuel);
  order->addWidget(Affichage);
  layout->addLayout(order);

  auto* grid = new QGridLayout;
  const char* headings[] = {"Numéro des tables", "Rang des équipes", "S", "SS", "SSS", "M"};
  // The six headings fill column 0; table t fills column t, so index 0 of each per-table array
  // stays null.
  for (int row = 0; row < 6; ++row) grid->addWidget(new QLabel(QString::fromUtf8(headings[row])), row, 0);
  for (int t = 1; t <= kMaxBalancingTables; ++t) {
    const QString n = QString::number(t);
    T[t] = Named(new QLabel(n), "T" + n);
    E[t] = Named(new QLabel, "E" + n);
    QFont bold = E[t]->font();
    bold.setBold(true);
    E[t]->setFont(bold);
    S[t] = Named(new QCheckBox, "S" + n);
    SS[t] = Named(new QCheckBox, "SS" + n);
    SSS[t] = Named(new QCheckBox, "SSS" + n);
    M[t] = Named(new QLabel, "M" + n);
    QWidget* column[] = {T[t], E[t], S[t], SS[t], SSS[t], M[t]};
    for (int row = 0; row < 6; ++row) grid->addWidget(column[row], row, t, Qt::AlignCenter);
    // A screen reader announces each box by what ticking it means.
    S[t]->setAccessibleName(QString::fromUtf8("Table %1 non jouée en séance 1").arg(t));
    SS[t]->setAccessibleName(QString::fromUtf8("Table %1 non jouée en séance 2").arg(t));
    SSS[t]->setAccessibleName(QString::fromUtf8("Table %1 non jouée en séance 3").arg(t));
    // clicked fires on a user click, not on setChecked, so ShowDefaultStudy can tick boxes without
    // calling PositionClick.
    connect(S[t], &QCheckBox::clicked, this, [this, t] { PositionClick(1, t); });
    connect(SS[t], &QCheckBox::clicked, this, [this, t] { PositionClick(2, t); });
    connect(SSS[t], &QCheckBox::clicked, this, [this, t] { PositionClick(3, t); });
  }
  layout->addLayout(grid);

  auto* score = new QHBoxLayout;
  Calcul = Button("Calcul", "Calcul de la somme des rangs des équipes NON rencontrées");
  Moyen = Named(new QLabel, "Moyen");
  Ecart = Named(new QLabel, "Ecart");
  score->addWidget(Calcul);
  score->addWidget(Moyen);
  score->addWidget(Ecart);
  score->addStretch(1);
  layout->addLayout(score);

  auto* search = new QHBoxLayout;
  Optimisation = Button("Optimisation", "Optimisation");
  ArretPC = Named(new QCheckBox(QString::fromUtf8("Arrêt du PC à la fin de l'étude")), "ArretPC");
  ProgressBar1 = Named(new QProgressBar, "ProgressBar1");
  Verif = Named(new QLabel(QString::fromUtf8("Numéro du test")), "Verif");
  NbVerif = Named(new QLabel("Nombre de test"), "NbVerif");
  BtArreter = Button("BtArreter", "Arrêter");
  LbTemps = Named(new QLabel, "LbTemps");
  search->addWidget(Optimisation);
  search->addWidget(BtArreter);
  search->addWidget(ArretPC);
  search->addStretch(1);
  layout->addLayout(search);
  auto* progress = new QHBoxLayout;
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(LbTemps);
  progress->addSpacing(12);
  progress->addWidget(Verif);
  progress->addWidget(new QLabel("/"));
  progress->addWidget(NbVerif);
  layout->addLayout(progress);

  auto* result = new QHBoxLayout;
  Label5 = Named(new QLabel("Ordre des tables :"), "Label5");
  Edit2 = ReadOnlyBox("Edit2", "");
  Edition = Button("Edition", "Edition");
  result->addWidget(Label5);
  result->addWidget(Edit2, 1);
  result->addWidget(Edition);
  layout->addLayout(result);
  // What a score or a search shows or hides keeps its place: the other
  // controls never move under the director's mouse (a late click on
  // "Arrêter" must not land on "Optimisation").
  for (QWidget* w : std::initializer_list<QWidget*>{BtArreter, ArretPC, ProgressBar1, LbTemps,
                                                    Label5, Edit2, Edition})
    KeepPlaceWhenHidden(w);

  auto* seeding = new QHBoxLayout;
  auto* sections = new QGroupBox("Nombre de Tables par section");
  auto* sectionLayout = new QHBoxLayout(sections);
  // Section A starts at the default 10 tables and follows the table count in UpDownNbreClick; B
  // and C start empty.
  SpEd_A = Spin("SpEd_A", 0, kBalancingSeedingTables, 10);
  SpEd_B = Spin("SpEd_B", 0, kBalancingSeedingTables, 0);
  SpEd_C = Spin("SpEd_C", 0, kBalancingSeedingTables, 0);
  sectionLayout->addWidget(new QLabel("Section A"));
  sectionLayout->addWidget(SpEd_A);
  sectionLayout->addWidget(new QLabel("Section B"));
  sectionLayout->addWidget(SpEd_B);
  sectionLayout->addWidget(new QLabel("Section C"));
  sectionLayout->addWidget(SpEd_C);
  RadGp_F = Named(new QGroupBox("Tables "), "RadGp_F");
  auto* radioLayout = new QVBoxLayout(RadGp_F);
  RadGp_F_Completes = Named(new QRadioButton(QString::fromUtf8("complètes")), "RadGp_F_Completes");
  RadGp_F_Incompletes =
      Named(new QRadioButton(QString::fromUtf8("incomplètes")), "RadGp_F_Incompletes");
  // Both radio buttons sit in the same group box, so they exclude each other; complete tables is
  // the default.
  RadGp_F_Completes->setChecked(true);
  radioLayout->addWidget(RadGp_F_Completes);
  radioLayout->addWidget(RadGp_F_Incompletes);
  Modification = Button("Modification", "Fichier d'équilibrage pour Magic Contest France");
  seeding->addWidget(sections);
  seeding->addWidget(RadGp_F);
  seeding->addWidget(Modification);
  // ShowOutputs shows and hides Modification along with the score outputs, so it keeps its place
  // too.
  KeepPlaceWhenHidden(Modification);
  layout->addLayout(seeding);

  auto* bottom = new QHBoxLayout;
  Aide = Button("Aide", "Aide");
  BitBtn1 = Button("BitBtn1", "Fermer");
  bottom->addStretch(1);
  bottom->addWidget(Aide);
  bottom->addWidget(BitBtn1);
  layout->addLayout(bottom);

  // valueChanged also fires on setValue from code; updating_ keeps those calls from running the
  // handlers.
  connect(UpDownNbre, &QSpinBox::valueChanged, this, [this] {
    if (!updating_) UpDownNbreClick();
  });
  connect(UpDownSeances, &QSpinBox::valueChanged, this, [this] {
    if (!updating_) UpDownSeancesClick();
  });
  connect(Manuel, &QPushButton::clicked, this, &TFUtil_Equilibre::ManuelClick);
  connect(Affichage, &QPushButton::clicked, this, &TFUtil_Equilibre::AffichageClick);
  connect(Calcul, &QPushButton::clicked, this, &TFUtil_Equilibre::CalculClick);
  connect(Optimisation, &QPushButton::clicked, this, &TFUtil_Equilibre::OptimisationClick);
  connect(BtArreter, &QPushButton::clicked, this, &TFUtil_Equilibre::BtArreterClick);
  connect(Edition, &QPushButton::clicked, this, &TFUtil_Equilibre::EditionClick);
  connect(Modification, &QPushButton::clicked, this, &TFUtil_Equilibre::ModificationClick);
  connect(Aide, &QPushButton::clicked, this, &TFUtil_Equilibre::AideClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TFUtil_Equilibre::BitBtn1Click);
}

// The spin values are set under updating_, so no handler runs; their boxes are therefore filled
// here by hand. The search controls stay hidden until StartSearch.
void TFUtil_Equilibre::ShowDefaultStudy() {
  updating_ = true;
  UpDownNbre->setValue(10);
  UpDownSeances->setValue(1);
  updating_ = false;
  EditNbre->setText("10");
  EditSeances->setText("1");
  for (QWidget* w : std::initializer_list<QWidget*>{ProgressBar1, ArretPC, BtArreter, LbTemps})
    w->hide();
  // The session is reset before its study is read, so the boxes copy the flags of the fresh study
  // (1 means ticked).
  session_.Reset();
  const BalancingStudy& study = session_.Study();
  for (int t = 1; t <= kMaxBalancingTables; ++t) {
    S[t]->setChecked(study.at(t).S == 1);
    SS[t]->setChecked(study.at(t).SS == 1);
    SSS[t]->setChecked(study.at(t).SSS == 1);
  }
  ShowStudy();
  ShowOutputs();
}

// The new count goes to the session first; section A and the initial order then follow it. For
// example, 12 tables sets SpEd_A to 12 and Edit1 to the session's order for 12.
void TFUtil_Equilibre::UpDownNbreClick() {
  const int n = UpDownNbre->value();
  session_.SetTableCount(n);
  EditNbre->setText(QString::number(n));
  SpEd_A->setValue(n);
  Edit1->setText(Q(session_.InitialOrder()));
  ShowStudy();
  ShowOutputs();
}

void TFUtil_Equilibre::UpDownSeancesClick() {
  session_.SetSessionCount(UpDownSeances->value());
  // Shows the count the session kept, read back from its study rather than from the spin box.
  EditSeances->setText(QString::number(session_.Study().sessionCount));
  ShowStudy();
  ShowOutputs();
}

void TFUtil_Equilibre::PositionClick(int session, int table) {
  // The connects pass session 1, 2 or 3; any value other than 1 or 2 reads the SSS row.
  const QCheckBox* box = session == 1 ? S[table] : session == 2 ? SS[table] : SSS[table];
  session_.SetFlag(session, table, box->isChecked());
  ShowStudy();
  ShowOutputs();
}

// Columns past tableCount are hidden; the SS row also needs two sessions and the SSS row three.
// For example, with 12 tables and 2 sessions, columns 1 to 12 show S and SS, and SSS stays hidden.
void TFUtil_Equilibre::ShowStudy() {
  const BalancingStudy& study = session_.Study();
  const int n = study.tableCount;
  for (int t = 1; t <= kMaxBalancingTables; ++t) {
    const bool inUse = t <= n;
    T[t]->setVisible(inUse);
    E[t]->setVisible(inUse);
    S[t]->setVisible(inUse);
    M[t]->setVisible(inUse);
    SS[t]->setVisible(inUse && study.sessionCount >= 2);
    SSS[t]->setVisible(inUse && study.sessionCount >= 3);
    // Only tables in use get their rank; hidden columns keep their old text. M is rewritten for
    // every column.
    if (inUse) E[t]->setText(QString::number(study.at(t).E));
    M[t]->setText(Q(session_.SumText(t)));
  }
  Moyen->setText(Q(session_.MeanCaption(ctx_.locale)));
  Ecart->setText(Q(session_.DeviationCaption(ctx_.locale)));
}

void TFUtil_Equilibre::ShowOutputs() {
  // Edit2 is filled even while hidden, so it is current whenever OutputsShown makes it visible.
  Edit2->setText(Q(session_.TableOrder()));
  for (QWidget* w : std::initializer_list<QWidget*>{Label5, Edit2, Modification, Edition})
    w->setVisible(session_.OutputsShown());
}

void TFUtil_Equilibre::AffichageClick() { ShowStudy(); }

void TFUtil_Equilibre::ManuelClick() {
  // If the session refuses the typed order, an error box is shown and focus goes back to Edit1;
  // nothing is redrawn.
  if (!session_.ApplyOrder(ked::S(Edit1->text()))) {
    ctx_.platform.MessageBox(MessageKind::Error, session_.InvalidOrderMessage(), BtnOk);
    Edit1->setFocus();
    return;
  }
  ShowStudy();
  ShowOutputs();
}

void TFUtil_Equilibre::CalculClick() {
  // OptimisationClick also calls this handler, so the study it copies has just been scored.
  session_.Score();
  ShowStudy();
  ShowOutputs();
}

// One click on "Optimisation": the study searched (or taken from the memory)
// and the memory's steps for it.
struct TFUtil_Equilibre::Optimising {
  // Members are built in declaration order, so study is copied before command is built on it;
  // command gets this member, not the argument.
  BalancingStudy study;
  MemorisedOptimisation command;
  Optimising(const BalancingStudy& s, const std::string& memory) : study(s), command(study, memory) {}
};

// Defined here, where Optimising is complete, as the unique_ptr member's deleter requires.
TFUtil_Equilibre::~TFUtil_Equilibre() = default;

void TFUtil_Equilibre::OptimisationClick() {
  // The button is disabled during a search; this guard also covers direct calls to the public
  // handler.
  if (searching_) return;
  CalculClick();
  using Step = MemorisedOptimisation::Step;
  optimising_ =
      std::make_unique<Optimising>(session_.Study(), ctx_.WrittenFile(kBalancingMemoryFileName));
  // Start returns Ask when the memory already knows the study, and the yes or no answer picks the
  // next step. Search ends later through SearchEnded; any other step ends the command at once,
  // with no power-off.
  Step step = optimising_->command.Start();
  if (step == Step::Ask)
    step = optimising_->command.Answer(ctx_.platform.MessageBox(
                                           MessageKind::Confirmation, kKnownStudyQuestion,
                                           BtnYes | BtnNo) == BtnYes);
  if (step == Step::Search) return StartSearch();
  EndOptimisation(false);
}

void TFUtil_Equilibre::EndOptimisation(bool powerOff) {
  using Result = MemorisedOptimisation::Result;
  // This reference points into optimising_, which must be set here; it becomes invalid once
  // optimising_ is reset below.
  const MemorisedOptimisation& command = optimising_->command;
  ArretPC->hide();
  ArretPC->setChecked(false);
  switch (command.result()) {
    case Result::Memorised:
      Edit1->setText(Q(command.MemorisedOrderText()));
      // The study found in memory replaces the session's study, and its order is written into
      // Edit1.
      session_.TakeSearched(optimising_->study);
      session_.TakeMemorised();
      ShowStudy();
      ShowOutputs();
      break;
    case Result::Stopped:
      // The best seating so far is shown, nothing is stored and the computer
      // stays on to show why; a window closed meanwhile has nothing to say.
      if (!closedDuringSearch_)
        ctx_.platform.MessageBox(MessageKind::Warning, kSearchInterruptedMessage, BtnOk);
      break;
    case Result::Searched:
      // The oldest studies forgotten to keep the memory within its size are
      // told; not before a power-off, which no box may hold up.
      if (!command.Message().empty() && !powerOff)
        ctx_.platform.MessageBox(MessageKind::Information, command.Message(), BtnOk);
      break;
    case Result::InvalidLine:
    case Result::ReadFailed:
    case Result::WriteFailed:
      ctx_.platform.MessageBox(MessageKind::Error, command.Message(),
                               command.result() == Result::InvalidLine ? BtnYes : BtnOk);
      break;
  }
  // Cleared for the next optimisation, whatever the result.
  closedDuringSearch_ = false;
  // The result is read before the reset, because reset destroys the command that command refers
  // to.
  const bool searched = command.result() == Result::Searched;
  optimising_.reset();
  // The power-off runs only after a search result and only once the command's state is gone;
  // optimisationEnded is still emitted on every other path.
  if (powerOff && searched) PowerOffComputer(ctx_.platform);
  emit optimisationEnded();
}

void TFUtil_Equilibre::SetStudyControlsEnabled(bool enabled) {
  // Everything that would change the study or its outputs is locked during a search; BtArreter,
  // Aide and BitBtn1 stay usable.
  for (QWidget* w : std::initializer_list<QWidget*>{UpDownNbre, UpDownSeances, Affichage, Manuel,
                                                    Calcul, Optimisation, Edition, Modification})
    w->setEnabled(enabled);
  for (int t = 1; t <= kMaxBalancingTables; ++t) {
    S[t]->setEnabled(enabled);
    SS[t]->setEnabled(enabled);
    SSS[t]->setEnabled(enabled);
  }
}

void TFUtil_Equilibre::StartSearch() {
  // The previous order is hidden while a search may replace it.
  Label5->hide();
  Edit2->hide();
  ArretPC->setChecked(false);
  ArretPC->show();
  const uint64_t total = SeatingCount(optimising_->study.tableCount);
  // The bar counts in units of 2 to the power progressShift_ tests; its range here and each value
  // in ShowSearchProgress are shifted by the same amount.
  progressShift_ = ProgressShift(total);
  ProgressBar1->setRange(0, static_cast<int>(total >> progressShift_));
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  NbVerif->setText(Q(SearchCountText(total, ctx_.locale)));
  // Both counters as wide as the total, figures to the right: the bar beside
  // them keeps its width while the count grows.
  const int counterWidth = NbVerif->fontMetrics().horizontalAdvance(NbVerif->text()) + 4;
  for (QLabel* counter : {Verif, NbVerif}) {
    counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counter->setFixedWidth(counterWidth);
  }
  LbTemps->setText(Q(SearchElapsedText(0)));
  LbTemps->show();
  BtArreter->setEnabled(true);
  BtArreter->show();
  SetStudyControlsEnabled(false);
  // Set before Start so the first tick is shown. shownBest_ is 0, so the first best version other
  // than 0 is displayed.
  searching_ = true;
  shownBest_ = 0;
  clock_.start();
  // The search runs on other threads; the window goes on answering, shows the
  // progress at each tick and ends the command when the search ends.
  BalancingStudy* searched = &optimising_->study;
  search_.Start([this, searched](std::stop_token stop, const auto& progress) {
    SearchOptions options;
    options.stop = stop;
    options.monitor = &monitor_;
    options.callbacks.progress = progress;
    searchOutcome_ = RunSeatingSearch(*searched, options);
  });
}

void TFUtil_Equilibre::SearchEnded(bool stopped, const QString& failure) {
  // Cleared first, so the final progress refresh below skips the best-seating update; the finished
  // study is taken just after.
  searching_ = false;
  ShowSearchProgress();
  // Proven only when the search was not stopped, reported no failure, and its outcome says so.
  const bool proven = !stopped && failure.isEmpty() && searchOutcome_.proven;
  session_.TakeSearched(optimising_->study);
  session_.EndSearch(proven);
  ProgressBar1->hide();
  BtArreter->hide();
  ShowStudy();
  ShowOutputs();
  SetStudyControlsEnabled(true);
  if (!failure.isEmpty()) {
    // A failure has its own box here; setting closedDuringSearch_ keeps a Stopped result from
    // adding the interruption warning.
    closedDuringSearch_ = true;  // this box says enough
    ctx_.platform.MessageBox(MessageKind::Error, ked::S(failure), BtnOk);
  }
  // The power-off follows only a search that ran to its end in this click,
  // with its box shown and ticked all along.
  const bool powerOff = proven && !ArretPC->isHidden() && ArretPC->isChecked();
  // The command must learn how the search ended before EndOptimisation reads its result.
  optimising_->command.SearchEnded(proven);
  EndOptimisation(powerOff);
}

void TFUtil_Equilibre::ShowSearchProgress() {
  const SearchMonitor& monitor = monitor_;
  const qint64 elapsedMs = clock_.elapsed();
  // Verif shows the last multiple of 128 reached.
  const uint64_t tests = monitor.Tests() / 128 * 128;
  ProgressBar1->setValue(static_cast<int>(tests >> progressShift_));
  if (tests != 0) Verif->setText(Q(SearchCountText(tests, ctx_.locale)));
  // Whole seconds are shown: 2999 ms displays as 2.
  LbTemps->setText(Q(SearchElapsedText(elapsedMs / 1000)));
  // A new best is taken only while the search is running; SearchEnded takes the final study
  // itself.
  if (monitor.BestVersion() != shownBest_ && searching_) {
    // The seating and its version read together: never the same best twice.
    const SearchMonitor::Snapshot best = monitor.BestSnapshot();
    shownBest_ = best.version;
    session_.TakeSearched(best.best);
    ShowStudy();
  }
}

void TFUtil_Equilibre::BtArreterClick() {
  // Only asks the search to stop; the best seating so far and the Stopped result arrive later
  // through SearchEnded. The disabled button cannot ask twice.
  search_.Stop();
  BtArreter->setEnabled(false);
}

void TFUtil_Equilibre::EditionClick() {
  // Only a score of the study on screen is printed.
  if (!session_.OutputsShown()) {
    ctx_.platform.MessageBox(MessageKind::Warning, kScoreNeededMessage, BtnOk);
    return;
  }
  // The template is reopened on each print.
  frReport1.OpenTemplate(ctx_.ProgramFile(kBalancingTemplate));
  PreviewReport(frReport1, ctx_.platform);
}

void TFUtil_Equilibre::frReport1GetValue(const std::string& name, ReportValue& value) {
  BalancingReportGetValue(session_, ctx_.locale, name, value);
}

void TFUtil_Equilibre::ModificationClick() {
  BalancingSections sections;
  sections.tablesA = SpEd_A->value();
  sections.tablesB = SpEd_B->value();
  sections.tablesC = SpEd_C->value();
  sections.incomplete = RadGp_F_Incompletes->isChecked();
  // SeedingLines returns either a message, shown as a warning with nothing saved, or the file's
  // lines.
  const auto lines = session_.SeedingLines(sections);
  if (const auto* message = std::get_if<std::string>(&lines)) {
    ctx_.platform.MessageBox(MessageKind::Warning, *message, BtnOk);
    return;
  }
  SaveSeedingFile(ctx_.platform, std::get<std::vector<std::string>>(lines), ctx_.files.ProgramFolder(),
                  BalancingSeedingProposal(ctx_.platform.DocumentsFolder(), ctx_.files.ProgramFolder()));
}

// The help document is opened with the platform's shell from the program's files.
void TFUtil_Equilibre::AideClick() { ctx_.platform.ShellOpen(ctx_.ProgramFile("Equilibrage.pdf")); }

void TFUtil_Equilibre::BitBtn1Click() { close(); }

void TFUtil_Equilibre::closeEvent(QCloseEvent* event) {
  // A search left running in a hidden window would go on unseen, and might
  // switch the computer off with no window showing: ask, then stop it.
  if (searching_) {
    if (ctx_.platform.MessageBox(MessageKind::Confirmation, kStopSearchToCloseQuestion,
                                 BtnYes | BtnNo) != BtnYes) {
      event->ignore();
      return;
    }
    // Set before stopping, so EndOptimisation shows no interruption warning. The close itself goes
    // on at once, and the search's end still arrives through SearchEnded.
    closedDuringSearch_ = true;
    BtArreterClick();
  }
  KedWindow::closeEvent(event);
}

}  // namespace ked
