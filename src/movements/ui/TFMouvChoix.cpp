#include "movements/ui/TFMouvChoix.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Named.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "platform/ui/WindowPlacement.h"

namespace ked {
namespace {

constexpr const char* kHelpFile = "Mouvements.pdf";
constexpr const char* kSpecialHelpFile = "Mouvements_Speciaux.pdf";

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = Named(new QPushButton(QString::fromUtf8(caption), parent), name);
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
  auto* label = Named(new QLabel(QString::fromUtf8(caption), parent), name);
  return label;
}

// A radio group of two columns; its items are numbered from 0 in caption order.
QButtonGroup* AddItems(QGroupBox* box, const std::vector<const char*>& captions) {
  auto* group = new QButtonGroup(box);
  auto* grid = new QGridLayout(box);
  const int rows = static_cast<int>(captions.size() + 1) / 2;
  for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(captions[i]), box);
    radio->setObjectName(box->objectName() + "_" + QString::number(i));
    group->addButton(radio, i);
    grid->addWidget(radio, i % rows, i / rows);
  }
  return group;
}

void Check(QButtonGroup* group, int index) {
  if (QAbstractButton* b = group->button(index)) {
    b->setChecked(true);
    return;
  }
  // No item selected: an exclusive group cannot uncheck its last button itself.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

// The spin box shows the plan's value even where the runtime's rule lets it leave the range.
void Show(TypedSpinBox* spin, const SpinValue& v) {
  spin->setRange({std::min(v.min, v.value), std::max({v.min, v.max, v.value})});
  spin->setValue(v.value);
}

TypedSpinBox* Spin(QWidget* parent, const char* name, const char* label, const SpinValue& v) {
  return Named(new TypedSpinBox({v.min, v.max}, v.value, QString::fromUtf8(label), parent), name);
}

}  // namespace

TFMouvChoix::TFMouvChoix(AppContext& context, QWidget* parent)
    : KedWindow(context, "TFMouvChoix", parent), session_(context.platform, context.files) {
  setWindowTitle(QString::fromUtf8("Util_Ked Choisir Mouvements Inter-Séances"));

  const SectionPlan& plan = session_.Plan();
  SpPaires = Spin(this, "SpPaires", "Nb Paires", plan.PairsSpin());
  SpSeance = Spin(this, "SpSeance", "Nb Séances", session_.Sessions());
  MemoPropositions = new QPlainTextEdit(this);
  MemoPropositions->setObjectName("Memo1");
  MemoPropositions->setAccessibleName("Propositions de mouvements");
  MemoPropositions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoPropositions->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // read whole, without scrolling sideways
  Bt_Analyser = Button(this, "Bt_Analyser", "Extraction de la sélection");
  SpEd_Section = Spin(this, "SpEd_Section", "Nb Sections", plan.SectionCount());
  SpEd_T = Spin(this, "SpEd_T", "Nb de Tours", plan.Rounds());

  const char* groupNames[] = {"Rgp_A", "Rgp_B", "Rgp_C", "Rgp_D"};
  const char* groupCaptions[] = {"Section A", "Section B", "Section C", "Section D"};
  const char* spinNames[] = {"SpEd_A", "SpEd_B", "SpEd_C", "SpEd_D"};
  const char* labelNames[] = {"Lb_A", "Lb_B", "Lb_C", "Lb_D"};
  for (int i = 0; i < 4; ++i) {
    groups_[i] = new QGroupBox(QString::fromUtf8(groupCaptions[i]), this);
    groups_[i]->setObjectName(groupNames[i]);
    const std::string label = std::string("Nb Tables de la ") + groupCaptions[i];
    tables_[i] = Spin(this, spinNames[i], label.c_str(), plan.TablesOf(static_cast<Section>(i)));
    tableLabels_[i] = Label(this, labelNames[i], "Nb Tables");
  }
  kinds_[0] = AddItems(groups_[0], {"Mitchell", "Elargi", "Appendice", "H. Entrelacés",
                                    "Howell", "H. Partiel"});
  kinds_[1] = AddItems(groups_[1], {"Mitchell", "Elargi"});
  kinds_[2] = AddItems(groups_[2], {"Mitchell", "Elargi"});
  new QVBoxLayout(groups_[3]);
  tables_[0]->setButtonSymbols(QAbstractSpinBox::NoButtons);

  BtFichierEquilibrage = Button(this, "Button1", "Création Fichier d'equilibrage pour MCF");
  BtAide = Button(this, "BtAide", "Aides pour mouvements spéciaux ");
  BtAideMouvements = Button(this, "BitBtn2", "&Aide");
  BtFermer = Button(this, "BitBtn1", "&Fermer");

  // Layout: the event and the catalogue on the left, the sections on the right.
  auto* event = new QHBoxLayout;
  event->addWidget(Label(this, "Lb_Paires", "Nb Paires"));
  event->addWidget(SpPaires);
  event->addWidget(Label(this, "Lb_Seance", "Nb Séances"));
  event->addWidget(SpSeance);
  event->addStretch();
  auto* left = new QVBoxLayout;
  left->addLayout(event);
  left->addWidget(MemoPropositions, 1);
  left->addWidget(Bt_Analyser);

  auto* right = new QVBoxLayout;
  right->addWidget(Label(this, "Lb_MiseEnPlace", "  Fichier de mise en place"));
  right->addWidget(Label(this, "Lb_Equilibrage", "avec équilibrage."));
  auto* counts = new QHBoxLayout;
  counts->addWidget(Label(this, "Lb_Section", "Nb Sections"));
  counts->addWidget(SpEd_Section);
  counts->addWidget(Label(this, "Lb_T", "Nb de Tours"));
  counts->addWidget(SpEd_T);
  right->addLayout(counts);
  for (int i = 0; i < 4; ++i) {
    auto* row = new QHBoxLayout;
    row->addWidget(groups_[i], 1);
    row->addWidget(tableLabels_[i]);
    row->addWidget(tables_[i]);
    right->addLayout(row);
  }
  right->addWidget(BtFichierEquilibrage);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtAide);
  buttons->addWidget(BtAideMouvements);
  buttons->addWidget(BtFermer);
  right->addLayout(buttons);
  right->addStretch();

  auto* all = new QHBoxLayout(this);
  all->addLayout(left, 3);
  all->addLayout(right, 2);
  resize(820, 520);

  ShowMemo();
  ShowPlan();

  // Each count is taken once typed whole (or stepped by the arrows).
  connect(SpPaires, &TypedSpinBox::committed, this,
          [this](int v) { Send([v](MovementsSession& s) { s.SetPairs(v); }); });
  connect(SpSeance, &TypedSpinBox::committed, this,
          [this](int v) { Send([v](MovementsSession& s) { s.SetSessions(v); }); });
  connect(SpEd_Section, &TypedSpinBox::committed, this,
          [this](int v) { Send([v](MovementsSession& s) { s.SetSectionCount(v); }); });
  connect(SpEd_T, &TypedSpinBox::committed, this,
          [this](int v) { Send([v](MovementsSession& s) { s.SetRounds(v); }); });
  for (int i = 0; i < 4; ++i) {
    const auto section = static_cast<Section>(i);
    connect(tables_[i], &TypedSpinBox::committed, this,
            [this, section](int v) { Send([=](MovementsSession& s) { s.SetTables(section, v); }); });
  }
  for (int i = 0; i < 3; ++i) {
    const auto section = static_cast<Section>(i);
    connect(kinds_[i], &QButtonGroup::idClicked, this,
            [this, section](int id) { Send([=](MovementsSession& s) { s.SetKind(section, id); }); });
  }
  connect(Bt_Analyser, &QPushButton::clicked, this, [this] {
    const std::string selected = S(SelectedLines());
    Send([&](MovementsSession& s) { s.Extract(selected); });
  });
  connect(BtFichierEquilibrage, &QPushButton::clicked, this,
          [this] { Send([](MovementsSession& s) { s.WriteSeedingFile(); }); });
  connect(BtAide, &QPushButton::clicked, this, &TFMouvChoix::BtAideClick);
  connect(BtAideMouvements, &QPushButton::clicked, this, &TFMouvChoix::BtAideMouvementsClick);
  connect(BtFermer, &QPushButton::clicked, this, &QWidget::close);
}

void TFMouvChoix::setVisible(bool visible) {
  if (visible) PlaceOverOnFirstShow(this, nullptr);
  KedWindow::setVisible(visible);
}

template <class Change>
void TFMouvChoix::Send(Change change) {
  change(session_);
  ShowMemo();
  ShowPlan();
}

void TFMouvChoix::ShowMemo() {
  if (shownMemo_ == session_.MemoRevision()) return;
  shownMemo_ = session_.MemoRevision();
  QStringList text;
  size_t longest = 0;
  for (const auto& line : session_.Memo()) {
    text << Q(line);
    longest = std::max(longest, line.size());
  }
  // The lines wrap at the memo's width; a damaged catalogue's line of
  // megabytes would take minutes to wrap, and is shown unwrapped.
  constexpr size_t kLongestWrapped = 20000;
  MemoPropositions->setLineWrapMode(longest > kLongestWrapped ? QPlainTextEdit::NoWrap
                                                   : QPlainTextEdit::WidgetWidth);
  MemoPropositions->setPlainText(text.join('\n'));
}

// The whole lines that the selection touches, CR LF ended: a selection that
// starts or ends inside a line takes the whole line.
QString TFMouvChoix::SelectedLines() const {
  const QTextCursor cursor = MemoPropositions->textCursor();
  const QTextDocument* document = MemoPropositions->document();
  const QTextBlock first = document->findBlock(cursor.selectionStart());
  QTextBlock last = document->findBlock(cursor.selectionEnd());
  // A drag down to the start of the next line does not select that line.
  if (cursor.hasSelection() && last != first && cursor.selectionEnd() == last.position())
    last = last.previous();
  QStringList lines;
  for (QTextBlock block = first; block.isValid(); block = block.next()) {
    lines << block.text();
    if (block == last) break;
  }
  return lines.join(QStringLiteral("\r\n"));
}

void TFMouvChoix::BtAideClick() { ctx_.platform.ShellOpen(ctx_.ProgramFile(kSpecialHelpFile)); }

void TFMouvChoix::BtAideMouvementsClick() { ctx_.platform.ShellOpen(ctx_.ProgramFile(kHelpFile)); }

void TFMouvChoix::ShowPlan() {
  const SectionPlan& plan = session_.Plan();
  const QSignalBlocker blocks[] = {QSignalBlocker(SpPaires),   QSignalBlocker(SpSeance),
                                   QSignalBlocker(SpEd_Section), QSignalBlocker(SpEd_T),
                                   QSignalBlocker(tables_[0]), QSignalBlocker(tables_[1]),
                                   QSignalBlocker(tables_[2]), QSignalBlocker(tables_[3])};
  SpPaires->setValue(plan.Pairs());
  if (SpSeance->value() != session_.Sessions().value) SpSeance->setValue(session_.Sessions().value);
  SpPaires->setEnabled(session_.EventOpen());
  SpSeance->setEnabled(session_.EventOpen());
  Show(SpEd_Section, plan.SectionCount());
  Show(SpEd_T, plan.Rounds());
  for (int i = 0; i < 4; ++i) {
    const auto section = static_cast<Section>(i);
    Show(tables_[i], plan.TablesOf(section));
    const bool shown = plan.Shown(section);
    groups_[i]->setVisible(shown);
    tableLabels_[i]->setVisible(shown);
    tables_[i]->setVisible(shown);
  }
  Check(kinds_[0], plan.KindA());
  Check(kinds_[1], plan.KindB());
  Check(kinds_[2], plan.KindC());
}

}  // namespace ked
