/*
 * Modal designer dialog around one TemplateEditor. Load parses the file into the editor; if that
 * fails the constructor stops, no controls are built and loadError_ keeps the message. The canvas
 * and the property sheet work on the same editor. Each menu action, button and canvas callback
 * calls an editor method and then Refresh. Refresh rebuilds the page list, the tree, the sheet,
 * the canvas size, the caption and the enabled actions, with updating_ set so that the widgets'
 * own change signals are ignored meanwhile. Every close path goes through done, which asks to save
 * unsaved changes first.
 */
#include "report/ui/TfrDesignerWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/FileIO.h"
#include "platform/NoCaseFile.h"
#include "platform/Platform.h"
#include "platform/ProgramFiles.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "report/ReportFields.h"
#include "report/SampleReport.h"
#include "report/ui/DesignerProperties.h"
#include "report/ui/TemplateCanvas.h"

namespace ked {

namespace {

// Help file and topic passed to ShowHelp by BtHelpClick.
constexpr const char* kDesignerHelpFile = "FRuser.hlp";
constexpr int kDesignerHelpNumber = 2;
constexpr int kObjectRole = Qt::UserRole;  // tree items: the band, and the object or -1
// Together with kObjectRole it lets TvObjectsSelect rebuild the ObjectRef of a clicked row.
constexpr int kBandRole = Qt::UserRole + 1;
// Pictures live inside the template; a heavier file would make it slow to read.
constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;

// " si MiTemps", " si non MiTemps": the designer shows every object, so it says
// which are printed only on a condition.
QString ConditionLabel(const VisibleIf& condition) {
  // With no condition variable the suffix is empty, so unconditional objects and bands get no
  // label tail.
  if (condition.variable.empty()) return {};
  return QString(condition.negated ? " si non " : " si ") + Q(condition.variable);
}

QString ObjectLabel(const TemplateObject& object) {
  switch (object.item.kind) {
    case ReportItem::Kind::Line: return "Trait" + ConditionLabel(object.visibleIf);
    case ReportItem::Kind::Frame: return "Cadre" + ConditionLabel(object.visibleIf);
    case ReportItem::Kind::Picture: return "Image" + ConditionLabel(object.visibleIf);
    // Texts fall through to the label built from their content below.
    case ReportItem::Kind::Text: break;
  }
  // Newlines become spaces to keep each tree row on one line; a 55-character text shows its first
  // 40 characters and "…".
  QString text = Q(object.item.text).replace('\n', ' ');
  if (text.size() > 40) text = text.left(40) + "…";
  return "Texte « " + text + " »" + ConditionLabel(object.visibleIf);
}

// The same wording as the canvas caption, plus the band's printing condition.
QString BandLabel(const TemplateBand& band) {
  QString label = QString("%1 %2").arg(BandKindKeyword(band.kind), Q(band.name));
  if (!band.dataset.empty()) label += " (" + Q(band.dataset) + ")";
  return label + ConditionLabel(band.visibleIf);
}

// The fields list: an entry dragged onto the canvas carries its "[Name]".
class FieldList : public QListWidget {
 public:
  // Drag only: the list never accepts drops.
  explicit FieldList(QWidget* parent) : QListWidget(parent) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
  }

 protected:
  // Carries the item's UserRole text, which FillFields sets to the bracketed placeholder that the
  // canvas's drop test looks for; only the first dragged item counts.
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    auto* data = new QMimeData;
    if (!items.isEmpty()) data->setText(items.first()->data(Qt::UserRole).toString());
    return data;
  }
};

// autoDefault is off so pressing Enter in a dialog field does not click whichever button last had
// focus.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption,
                    const QString& tip = {}) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  button->setToolTip(tip);
  return button;
}

}  // namespace

TfrDesignerWindow::TfrDesignerWindow(const std::string& templatePath, Platform& platform,
                                     QWidget* parent)
    : QDialog(parent), path_(templatePath), platform_(platform) {
  setObjectName("TfrDesignerWindow");
  setModal(true);
  MarkAsProgramWindow(this);
  // F1 opens the designer's own help, as its help button does.
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &TfrDesignerWindow::BtHelpClick);
  // On failure editor_ stays empty and no widgets exist, so nothing below may run.
  if (!Load(templatePath)) return;
  BuildControls();
  // Fields come first, then Refresh, which needs every widget built by BuildControls.
  FillFields();
  Refresh();
  resize(1280, 700);  // shrunk to a smaller screen when shown, the canvas scrolling
}

void TfrDesignerWindow::setVisible(bool visible) {
  // Placement happens before the base class shows the window, so it appears where it is placed.
  if (visible) PlaceOverOnFirstShow(this, parentWidget());
  QDialog::setVisible(visible);
}

TfrDesignerWindow::~TfrDesignerWindow() = default;

bool TfrDesignerWindow::Load(const std::string& path) {
  TemplateParseError error;
  auto source = ReadFileBytes(path);
  // Bytes read from the path are parsed directly; otherwise the template is loaded by path.
  auto model = source ? ParseTemplate(*source, error) : LoadTemplateFile(path, error);
  if (!model) {
    // path_ and the current editor are left unchanged, so a failed open keeps the template being
    // edited.
    loadError_ = TemplateErrorMessage(path, error);
    return false;
  }
  path_ = path;
  // The canvas and the sheet keep the same editor: it takes the new template.
  if (editor_) *editor_ = TemplateEditor(std::move(*model), *source);
  else editor_ = std::make_unique<TemplateEditor>(std::move(*model), *source);
  return true;
}

QAction* TfrDesignerWindow::Action(QMenu* menu, const char* name, const QString& caption,
                                   const QKeySequence& keys, void (TfrDesignerWindow::*slot)()) {
  // Every menu entry is also added to the dialog and connected to one slot, so its shortcut works
  // from any focused widget.
  auto* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setShortcut(keys);
  addAction(action);  // the keys work wherever the focus is in the window
  connect(action, &QAction::triggered, this, slot);
  return action;
}

// AcUndo, AcRedo, AcRemovePage and AcGrid are kept in members because UpdateActions and GridClick
// change them later.
void TfrDesignerWindow::BuildMenus(QMenuBar* bar) {
  QMenu* file = bar->addMenu("&Fichier");
  Action(file, "AcOpen", "&Ouvrir…", QKeySequence::Open, &TfrDesignerWindow::OpenClick);
  Action(file, "AcPreview", "&Aperçu", QKeySequence(Qt::CTRL | Qt::Key_P),
         &TfrDesignerWindow::PreviewClick);
  Action(file, "AcSave", "&Enregistrer", QKeySequence::Save, &TfrDesignerWindow::BtSaveClick);
  file->addSeparator();
  Action(file, "AcClose", "&Fermer", {}, &TfrDesignerWindow::BtExitClick);

  QMenu* edit = bar->addMenu("É&dition");
  AcUndo = Action(edit, "AcUndo", "&Annuler", QKeySequence(Qt::CTRL | Qt::Key_Z),
                  &TfrDesignerWindow::BtUndoClick);
  AcRedo = Action(edit, "AcRedo", "&Rétablir", QKeySequence(Qt::CTRL | Qt::Key_Y),
                  &TfrDesignerWindow::BtRedoClick);
  edit->addSeparator();
  Action(edit, "AcCut", "Co&uper", QKeySequence::Cut, &TfrDesignerWindow::CutClick);
  Action(edit, "AcCopy", "&Copier", QKeySequence::Copy, &TfrDesignerWindow::CopyClick);
  Action(edit, "AcPaste", "C&oller", QKeySequence::Paste, &TfrDesignerWindow::PasteClick);
  Action(edit, "AcDuplicate", "D&upliquer", QKeySequence(Qt::CTRL | Qt::Key_D),
         &TfrDesignerWindow::DuplicateClick);
  Action(edit, "AcDelete", "&Supprimer", QKeySequence::Delete, &TfrDesignerWindow::BtDeleteClick);

  QMenu* insert = bar->addMenu("&Insertion");
  Action(insert, "AcAddText", "&Texte", {}, &TfrDesignerWindow::BtAddTextClick);
  Action(insert, "AcAddLine", "T&rait", {}, &TfrDesignerWindow::BtAddLineClick);
  Action(insert, "AcAddFrame", "&Cadre", {}, &TfrDesignerWindow::BtAddFrameClick);
  Action(insert, "AcAddPicture", "&Image…", {}, &TfrDesignerWindow::BtAddPictureClick);
  insert->addSeparator();
  Action(insert, "AcAddBand", "&Bande", {}, &TfrDesignerWindow::BtAddBandClick);

  QMenu* page = bar->addMenu("&Page");
  Action(page, "AcAddPage", "&Ajouter une page", {}, &TfrDesignerWindow::AddPageClick);
  AcRemovePage =
      Action(page, "AcRemovePage", "&Supprimer la page", {}, &TfrDesignerWindow::RemovePageClick);

  QMenu* layout = bar->addMenu("&Disposition");
  const struct {
    const char* name;
    const char* caption;
    AlignEdge edge;
  } aligns[] = {
      {"AcAlignLeft", "Aligner à &gauche", AlignEdge::Left},
      {"AcAlignRight", "Aligner à &droite", AlignEdge::Right},
      {"AcAlignTop", "Aligner en &haut", AlignEdge::Top},
      {"AcAlignBottom", "Aligner en &bas", AlignEdge::Bottom},
      {"AcAlignHCenter", "Centrer &horizontalement", AlignEdge::HCenter},
      {"AcAlignVCenter", "Centrer &verticalement", AlignEdge::VCenter},
  };
  for (const auto& a : aligns) {
    auto* action = layout->addAction(a.caption);
    action->setObjectName(a.name);
    const AlignEdge edge = a.edge;
    // Each alignment action captures its own edge by value; the table is gone once this method
    // returns.
    connect(action, &QAction::triggered, this, [this, edge] { AlignClick(edge); });
  }
  layout->addSeparator();
  const struct {
    const char* name;
    const char* caption;
    bool width, height;
  } sizes[] = {{"AcSameWidth", "Même &largeur", true, false},
               {"AcSameHeight", "Même ha&uteur", false, true},
               {"AcSameSize", "Même &taille", true, true}};
  for (const auto& s : sizes) {
    auto* action = layout->addAction(s.caption);
    action->setObjectName(s.name);
    const bool w = s.width, h = s.height;
    // Width and height flags are copied into the lambda for the same reason.
    connect(action, &QAction::triggered, this, [this, w, h] { SameSizeClick(w, h); });
  }
  layout->addSeparator();
  AcGrid = Action(layout, "AcGrid", "&Grille magnétique (1 mm)", {}, &TfrDesignerWindow::GridClick);
  AcGrid->setCheckable(true);
  // The check mark starts from the editor's state, so this needs a loaded editor.
  AcGrid->setChecked(editor_->SnapToGrid());

  QMenu* view = bar->addMenu("&Affichage");
  Action(view, "AcZoomIn", "Zoom &avant", QKeySequence::ZoomIn, &TfrDesignerWindow::ZoomInClick);
  Action(view, "AcZoomOut", "Zoom a&rrière", QKeySequence::ZoomOut, &TfrDesignerWindow::ZoomOutClick);
  Action(view, "AcZoomLife", "&Taille réelle", QKeySequence(Qt::CTRL | Qt::Key_0),
         &TfrDesignerWindow::ZoomLifeClick);
  Action(view, "AcZoomFit", "&Page entière", {}, &TfrDesignerWindow::ZoomFitClick);

  QMenu* help = bar->addMenu("&Aide");
  Action(help, "AcHelp", "&Aide du concepteur", {}, &TfrDesignerWindow::BtHelpClick);
}

void TfrDesignerWindow::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  bar->setObjectName("MnDesigner");
  // The menu bar goes in the layout's menu slot, above the button rows.
  layout->setMenuBar(bar);
  BuildMenus(bar);

  auto* buttons = new QHBoxLayout;
  CbPage = new QComboBox(this);
  CbPage->setObjectName("CbPage");
  BtUndo = Button(this, "BtUndo", "Annuler", "Annuler la dernière modification (Ctrl+Z)");
  BtRedo = Button(this, "BtRedo", "Rétablir", "Rétablir la modification annulée (Ctrl+Y)");
  BtAddText = Button(this, "BtAddText", "+ Texte",
                     "Ajouter un texte dans la place libre de la bande choisie ; "
                     "double-clic sur une bande : à l'endroit cliqué");
  BtAddLine = Button(this, "BtAddLine", "+ Trait", "Ajouter un trait");
  BtAddFrame = Button(this, "BtAddFrame", "+ Cadre", "Ajouter un cadre");
  BtAddPicture = Button(this, "BtAddPicture", "+ Image",
                        "Une image PNG ou JPEG, gardée dans le modèle (un logo...)");
  BtDelete = Button(this, "BtDelete", "Supprimer");
  BtAddBand = Button(this, "BtAddBand", "+ Bande", "Ajouter une bande après celle choisie");
  BtDeleteBand = Button(this, "BtDeleteBand", "− Bande", "Supprimer la bande choisie");
  BtBandUp = Button(this, "BtBandUp", "▲", "Monter la bande");
  BtBandDown = Button(this, "BtBandDown", "▼", "Descendre la bande");
  BtSave = Button(this, "BtSave", "Enregistrer");
  BtPreview = Button(this, "BtPreview", "Aperçu", "Le modèle avec des valeurs d'exemple (Ctrl+P)");
  BtHelp = Button(this, "BtHelp", "Aide");
  BtExit = Button(this, "BtExit", "Fermer");
  // Two rows, objects then bands, so that the window fits a laptop's screen.
  buttons->addWidget(CbPage);
  for (QWidget* w : std::initializer_list<QWidget*>{BtUndo, BtRedo, BtAddText, BtAddLine,
                                                    BtAddFrame, BtAddPicture, BtDelete})
    buttons->addWidget(w);
  buttons->addStretch();
  for (QWidget* w : std::initializer_list<QWidget*>{BtPreview, BtSave, BtHelp, BtExit})
    buttons->addWidget(w);
  layout->addLayout(buttons);
  auto* bandButtons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{BtAddBand, BtDeleteBand, BtBandUp, BtBandDown})
    bandButtons->addWidget(w);
  bandButtons->addStretch();
  layout->addLayout(bandButtons);

  auto* splitter = new QSplitter(this);
  // The left column splits vertically: object tree above, field list and Insert button below.
  auto* left = new QSplitter(Qt::Vertical, splitter);
  TvObjects = new QTreeWidget(left);
  TvObjects->setObjectName("TvObjects");
  TvObjects->setHeaderLabel("Bandes et objets");
  auto* fieldsPanel = new QWidget(left);
  auto* fieldsLayout = new QVBoxLayout(fieldsPanel);
  fieldsLayout->setContentsMargins(0, 0, 0, 0);
  fieldsLayout->addWidget(new QLabel("Champs (variables du modèle)", fieldsPanel));
  LbFields = new FieldList(fieldsPanel);
  LbFields->setObjectName("LbFields");
  LbFields->setToolTip("Double-clic ou « Insérer » : au curseur du texte choisi, ou en nouveau "
                       "texte dans la bande choisie ; on peut aussi le glisser sur une bande");
  fieldsLayout->addWidget(LbFields);
  BtInsertField = Button(fieldsPanel, "BtInsertField", "Insérer");
  fieldsLayout->addWidget(BtInsertField);
  left->addWidget(TvObjects);
  left->addWidget(fieldsPanel);
  left->setSizes({400, 200});
  ScDesign = new QScrollArea(splitter);
  ScDesign->setObjectName("ScDesign");
  // Canvas and sheet get the same editor, so an edit in one shows in the other after Refresh.
  PnDesign = new TemplateCanvas(*editor_, ScDesign);
  PnDesign->setObjectName("PnDesign");
  // The canvas is not made resizable: it keeps the fixed size Relayout gives it, and the area
  // scrolls around it.
  ScDesign->setWidget(PnDesign);
  // The property sheet scrolls rather than widen the window past the screen.
  auto* propertiesScroll = new QScrollArea(splitter);
  propertiesScroll->setWidgetResizable(true);
  propertiesScroll->setMinimumWidth(250);
  PnProperties = new DesignerProperties(*editor_, propertiesScroll);
  propertiesScroll->setWidget(PnProperties);
  splitter->addWidget(left);
  splitter->addWidget(ScDesign);
  splitter->addWidget(propertiesScroll);
  // Only the canvas column takes extra width when the window grows.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 760, 290});
  layout->addWidget(splitter, 1);

  connect(CbPage, &QComboBox::currentIndexChanged, this, &TfrDesignerWindow::CbPageChange);
  connect(TvObjects, &QTreeWidget::itemSelectionChanged, this, &TfrDesignerWindow::TvObjectsSelect);
  const struct {
    QPushButton* button;
    void (TfrDesignerWindow::*slot)();
  } clicks[] = {
      {BtUndo, &TfrDesignerWindow::BtUndoClick},         {BtRedo, &TfrDesignerWindow::BtRedoClick},
      {BtAddText, &TfrDesignerWindow::BtAddTextClick},   {BtAddLine, &TfrDesignerWindow::BtAddLineClick},
      {BtAddFrame, &TfrDesignerWindow::BtAddFrameClick}, {BtDelete, &TfrDesignerWindow::BtDeleteClick},
      {BtAddPicture, &TfrDesignerWindow::BtAddPictureClick},
      {BtAddBand, &TfrDesignerWindow::BtAddBandClick},   {BtDeleteBand, &TfrDesignerWindow::BtDeleteBandClick},
      {BtBandUp, &TfrDesignerWindow::BtBandUpClick},     {BtBandDown, &TfrDesignerWindow::BtBandDownClick},
      {BtSave, &TfrDesignerWindow::BtSaveClick},         {BtPreview, &TfrDesignerWindow::PreviewClick},
      {BtInsertField, &TfrDesignerWindow::InsertFieldClick},         {BtHelp, &TfrDesignerWindow::BtHelpClick},
      {BtExit, &TfrDesignerWindow::BtExitClick},
  };
  // Buttons share slots with the menu actions, so both routes behave alike.
  for (const auto& c : clicks) connect(c.button, &QPushButton::clicked, this, c.slot);
  connect(LbFields, &QListWidget::itemDoubleClicked, this, &TfrDesignerWindow::InsertFieldClick);
  // Any change made on the canvas or in the sheet ends in a full Refresh of the window.
  PnDesign->onSelectionChanged = [this] { Refresh(); };
  PnDesign->onObjectChanged = [this] { Refresh(); };
  PnDesign->onContextMenu = [this](int band, double x, double y, QPoint at) {
    CanvasMenu(band, x, y, at);
  };
  PnProperties->onChanged = [this] { Refresh(); };
}

// --- showing the editor's state ----------------------------------------------

void TfrDesignerWindow::Refresh(bool tree) {
  // Filling the combo and the tree emits their change signals; CbPageChange and TvObjectsSelect
  // return early while this flag is set.
  updating_ = true;
  FillPages();
  // When tree is false the tree is left as it is.
  if (tree) FillTree();
  PnProperties->Refresh();
  PnDesign->Relayout();
  UpdateCaption();
  UpdateActions();
  updating_ = false;
}

void TfrDesignerWindow::FillPages() {
  const int count = static_cast<int>(editor_->Model().pages.size());
  // Rebuilt only when the page count changed, so the entries are not recreated on every refresh.
  if (CbPage->count() != count) {
    CbPage->clear();
    for (int i = 0; i < count; ++i) CbPage->addItem(QString("Page %1").arg(i + 1));
  }
  CbPage->setCurrentIndex(editor_->PageIndex());
  // A single page leaves nothing to choose.
  CbPage->setEnabled(count > 1);
}

void TfrDesignerWindow::FillFields() {
  LbFields->clear();
  // Fields depend on the template's path, so OpenClick calls this again after loading another
  // file.
  for (const ReportField& field : ReportFieldsOf(path_)) {
    auto* item = new QListWidgetItem(Q(FieldPlaceholder(field)), LbFields);
    item->setData(Qt::UserRole, Q(FieldPlaceholder(field)));
    item->setToolTip("Exemple : " + Q(field.sample));
  }
  // The first field is current at once, so Insert works without clicking the list first.
  if (LbFields->count() > 0) LbFields->setCurrentRow(0);
}

void TfrDesignerWindow::FillTree() {
  TvObjects->clear();
  const auto& bands = editor_->Page().bands;
  const auto& selection = editor_->Selection();
  QTreeWidgetItem* current = nullptr;
  for (int b = 0; b < static_cast<int>(bands.size()); ++b) {
    auto* bandItem = new QTreeWidgetItem(TvObjects, {BandLabel(bands[b])});
    // Band rows carry object -1, which TvObjectsSelect turns into a selection of the band itself.
    bandItem->setData(0, kBandRole, b);
    bandItem->setData(0, kObjectRole, -1);
    if (selection == ObjectRef{b, -1}) current = bandItem;
    for (int o = 0; o < static_cast<int>(bands[b].objects.size()); ++o) {
      auto* objectItem = new QTreeWidgetItem(bandItem, {ObjectLabel(bands[b].objects[o])});
      objectItem->setData(0, kBandRole, b);
      objectItem->setData(0, kObjectRole, o);
      if (selection == ObjectRef{b, o}) current = objectItem;
    }
  }
  TvObjects->expandAll();
  // When no row matches the selection, the current item is null and the selection is cleared, so
  // no row stays highlighted.
  TvObjects->setCurrentItem(current);
  if (!current) TvObjects->clearSelection();
}

void TfrDesignerWindow::UpdateCaption() {
  QString name = Q(std::filesystem::path(path_).filename().string());
  // " *" marks unsaved changes; Save removes it by calling this after MarkSaved.
  setWindowTitle("Modèle d'état - " + name + (editor_->Modified() ? " *" : ""));
}

void TfrDesignerWindow::UpdateActions() {
  AcUndo->setEnabled(editor_->CanUndo());
  AcRedo->setEnabled(editor_->CanRedo());
  // Menu entries name the step to be undone or redone, while the buttons keep their short
  // captions.
  AcUndo->setText(editor_->CanUndo() ? "&Annuler : " + Q(editor_->UndoLabel()) : "&Annuler");
  AcRedo->setText(editor_->CanRedo() ? "&Rétablir : " + Q(editor_->RedoLabel()) : "&Rétablir");
  BtUndo->setEnabled(editor_->CanUndo());
  BtRedo->setEnabled(editor_->CanRedo());
  BtDelete->setEnabled(!editor_->SelectedObjects().empty());
  const int band = editor_->SelectedBand();
  BtDeleteBand->setEnabled(band >= 0);
  BtBandUp->setEnabled(band > 0);
  // The last band cannot move down: with 3 bands, band 2 gives 3 < 3, so the button is disabled.
  BtBandDown->setEnabled(band >= 0 && band + 1 < static_cast<int>(editor_->Page().bands.size()));
  AcRemovePage->setEnabled(editor_->Model().pages.size() > 1);
}

// --- handlers ----------------------------------------------------------------

void TfrDesignerWindow::CbPageChange(int index) {
  // The combo reports -1 while it is being cleared.
  if (updating_ || index < 0) return;
  editor_->SetPage(index);
  Refresh();
}

void TfrDesignerWindow::TvObjectsSelect() {
  if (updating_) return;
  QTreeWidgetItem* item = TvObjects->currentItem();
  if (!item) return;
  // The roles set by FillTree give back the band and object, -1 meaning the band itself.
  editor_->Select(ObjectRef{item->data(0, kBandRole).toInt(), item->data(0, kObjectRole).toInt()});
  Refresh(false);  // the tree shows it already, and is not rebuilt under its own signal
}

int TfrDesignerWindow::TargetBand() const {
  // With no band selected, new objects go to the first band.
  return editor_->SelectedBand() >= 0 ? editor_->SelectedBand() : 0;
}

void TfrDesignerWindow::AddObject(ReportItem::Kind kind) {
  editor_->AddObject(TargetBand(), kind);
  Refresh();
}

void TfrDesignerWindow::BtAddPictureClick() {
  FileDialogRequest request;
  request.title = "Choisir une image";
  // The file dialog opens in the template's folder.
  request.initialDirectory = std::filesystem::path(path_).parent_path().string();
  request.filter = "Images PNG ou JPEG (*.png *.jpg *.jpeg);;Tous les fichiers (*)";
  const auto chosen = platform_.OpenFileDialog(request);
  if (!chosen) return;
  const auto bytes = ReadFileBytes(*chosen);
  if (!bytes) {
    platform_.MessageBox(MessageKind::Error, "Impossible d'ouvrir le fichier " + *chosen, BtnOk);
    return;
  }
  // The limit is 2 × 1024 × 1024 = 2,097,152 bytes.
  if (bytes->size() > kMaxPictureBytes) {
    platform_.MessageBox(MessageKind::Error,
                         "L'image " + *chosen + " est trop lourde (plus de 2 Mo) : "
                         "réduisez-la avant de l'ajouter au modèle.", BtnOk);
    return;
  }
  QImage image;
  // The image is decoded only to check it and to get its height-to-width ratio: 400 × 100 pixels
  // gives 0.25.
  image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
  // A zero width is refused before dividing; a refusal by AddPicture shows the same message.
  if (image.isNull() || image.width() <= 0 ||
      !editor_->AddPicture(TargetBand(), *bytes, double(image.height()) / image.width())) {
    platform_.MessageBox(MessageKind::Error,
                         "Le fichier " + *chosen + " n'est pas une image PNG ou JPEG.", BtnOk);
    return;
  }
  Refresh();
}

void TfrDesignerWindow::InsertFieldClick() {
  QListWidgetItem* chosen = LbFields->currentItem();
  if (!chosen) return;
  const QString placeholder = chosen->data(Qt::UserRole).toString();
  const TemplateObject* selected = editor_->Selected();
  // With a text selected, the placeholder goes in at the cursor of the sheet's text field instead
  // of making a new object.
  if (selected && selected->item.kind == ReportItem::Kind::Text) {
    // At the cursor of the text being edited; the field records the change.
    QPlainTextEdit* text = PnProperties->TextField();
    text->textCursor().insertText(placeholder);
    text->setFocus();
    return;
  }
  // Otherwise the field becomes a new text in free room of the target band.
  editor_->AddTextInFreeRoom(TargetBand(), S(placeholder));
  Refresh();
}

void TfrDesignerWindow::OpenClick() {
  // Cancel in the save question leaves everything as it is.
  if (!AskToSaveChanges()) return;
  FileDialogRequest request;
  request.title = "Ouvrir un modèle d'état";
  request.initialDirectory = S(QCoreApplication::applicationDirPath());
  request.filter = "Modèles d'état (*.frf);;Tous les fichiers (*)";
  const auto chosen = platform_.OpenFileDialog(request);
  if (!chosen) return;
  // A failed load reports its message and keeps the current template open.
  if (!Load(*chosen)) {
    platform_.MessageBox(MessageKind::Error, loadError_, BtnOk);
    return;
  }
  // The new path has its own fields.
  FillFields();
  Refresh();
}

void TfrDesignerWindow::PreviewClick() {
  ReportDocument document;
  std::string error;
  // The preview is built from the template with sample values; an error stops before anything is
  // shown.
  if (!BuildSampleReport(editor_->Model(), path_, document, error)) {
    platform_.MessageBox(MessageKind::Error, error, BtnOk);
    return;
  }
  platform_.ShowReportPreview(document);
}

void TfrDesignerWindow::BtDeleteClick() {
  editor_->RemoveSelected();
  Refresh();
}

void TfrDesignerWindow::BtUndoClick() {
  editor_->Undo();
  Refresh();
}

void TfrDesignerWindow::BtRedoClick() {
  editor_->Redo();
  Refresh();
}

void TfrDesignerWindow::BtAddBandClick() {
  editor_->AddBand(BandKind::MasterData, editor_->FreeBandName());
  Refresh();
}

void TfrDesignerWindow::BtDeleteBandClick() {
  const int band = editor_->SelectedBand();
  if (band < 0) return;
  // The name and object count are read before RemoveBand, while the band still exists.
  const TemplateBand& doomed = editor_->Page().bands[band];
  // Only a band with objects asks first; an empty band is removed at once.
  if (!doomed.objects.empty() &&
      platform_.MessageBox(MessageKind::Confirmation,
                           "Supprimer la bande " + doomed.name + " et ses " +
                               std::to_string(doomed.objects.size()) + " objets ?",
                           BtnYes | BtnNo) != BtnYes)
    return;
  editor_->RemoveBand(band);
  Refresh();
}

void TfrDesignerWindow::MoveBand(int delta) {
  editor_->MoveBand(editor_->SelectedBand(), delta);
  Refresh();
}

void TfrDesignerWindow::CutClick() {
  // Copy runs before delete, so the clipboard holds what Cut removed.
  CopyClick();
  BtDeleteClick();
}

void TfrDesignerWindow::CopyClick() {
  const std::string lines = editor_->CopySelected();
  // An empty copy leaves the clipboard as it was.
  if (!lines.empty()) QGuiApplication::clipboard()->setText(Q(lines));
}

void TfrDesignerWindow::PasteClick() {
  // Clipboard text goes to the selected band, or band 0.
  editor_->Paste(S(QGuiApplication::clipboard()->text()), TargetBand());
  Refresh();
}

void TfrDesignerWindow::DuplicateClick() {
  editor_->DuplicateSelected();
  Refresh();
}

void TfrDesignerWindow::AddPageClick() {
  editor_->AddPage();
  Refresh();
}

void TfrDesignerWindow::RemovePageClick() {
  // The question shows the page number counting from 1.
  if (platform_.MessageBox(MessageKind::Confirmation,
                           "Supprimer la page " + std::to_string(editor_->PageIndex() + 1) +
                               " et toutes ses bandes ?",
                           BtnYes | BtnNo) != BtnYes)
    return;
  editor_->RemovePage();
  Refresh();
}

void TfrDesignerWindow::ZoomInClick() { PnDesign->SetZoom(PnDesign->Zoom() * 1.25); }
void TfrDesignerWindow::ZoomOutClick() { PnDesign->SetZoom(PnDesign->Zoom() / 1.25); }
void TfrDesignerWindow::ZoomLifeClick() { PnDesign->SetZoom(1); }

void TfrDesignerWindow::ZoomFitClick() {
  const QSize room = ScDesign->viewport()->size();
  // Zoom is the ratio of free viewport pixels to the page's life-size pixels: a 760 px wide
  // viewport and a 210 mm page give (760 − 18 − 4) / 793.8 ≈ 0.93.
  const double across = (room.width() - TemplateCanvas::kRulerPx - 4) /
                        (editor_->Page().widthMm * TemplateCanvas::kPixelsPerMm);
  const double down = (room.height() - TemplateCanvas::kRulerPx - 4) /
                      (editor_->CanvasHeight() * TemplateCanvas::kPixelsPerMm);
  // The smaller ratio lets both width and height fit; SetZoom still clamps it.
  PnDesign->SetZoom(std::min(across, down));
}

// Reads the check mark after the toggle and passes it to the editor.
void TfrDesignerWindow::GridClick() { editor_->SetSnapToGrid(AcGrid->isChecked()); }

void TfrDesignerWindow::AlignClick(AlignEdge edge) {
  editor_->AlignSelected(edge);
  Refresh();
}

void TfrDesignerWindow::SameSizeClick(bool width, bool height) {
  editor_->SameSizeSelected(width, height);
  Refresh();
}

void TfrDesignerWindow::CanvasMenu(int band, double xMm, double yMm, QPoint globalPos) {
  // No menu opens outside a band.
  if (band < 0) return;
  QMenu menu(this);
  menu.setObjectName("MnCanvas");
  const struct {
    const char* caption;
    ReportItem::Kind kind;
  } kinds[] = {{"Texte ici", ReportItem::Kind::Text},
               {"Trait ici", ReportItem::Kind::Line},
               {"Cadre ici", ReportItem::Kind::Frame}};
  for (const auto& k : kinds) {
    const ReportItem::Kind kind = k.kind;
    // Band, kind and point are copied into each lambda, since the actions run after this loop.
    menu.addAction(k.caption, this, [=, this] {
      editor_->AddObjectAt(band, kind, xMm, yMm);
      Refresh();
    });
  }
  menu.addAction("Coller ici", this, [=, this] {
    editor_->Paste(S(QGuiApplication::clipboard()->text()), band);
    Refresh();
  });
  // Blocks until the menu closes; the chosen action runs before this returns.
  menu.exec(globalPos);
}

bool TfrDesignerWindow::Save() {
  // A failed write shows its message and leaves the editor marked as modified.
  if (const FileResult saved = SaveTemplateText(path_, editor_->Text()); !saved) {
    platform_.MessageBox(MessageKind::Error, saved.message, BtnOk);
    return false;
  }
  // The editor is marked saved only after a successful write.
  editor_->MarkSaved();
  UpdateCaption();
  return true;
}

void TfrDesignerWindow::BtSaveClick() { Save(); }

void TfrDesignerWindow::BtHelpClick() {
  // The help file is looked up among the running program's files.
  platform_.ShowHelp(ProgramFiles::OfRunningProgram().Read(kDesignerHelpFile),
                     kDesignerHelpNumber);
}

// Goes through the overridden done, so unsaved changes are asked about first.
void TfrDesignerWindow::BtExitClick() { done(QDialog::Accepted); }

bool TfrDesignerWindow::AskToSaveChanges() {
  // Nothing to ask when the template is unchanged, or when none was ever loaded.
  if (!editor_ || !editor_->Modified()) return true;
  const MessageButton answer = platform_.MessageBox(
      MessageKind::Confirmation,
      "Enregistrer les modifications de " + std::filesystem::path(path_).filename().string() + " ?",
      BtnYes | BtnNo | BtnCancel);
  if (answer == BtnCancel) return false;
  // No discards and lets closing go on; Yes returns Save's result, so a failed save keeps the
  // window open.
  return answer != BtnYes || Save();
}

// QDialog's accept and reject, Escape included, end here, so every close path checks for unsaved
// changes.
void TfrDesignerWindow::done(int result) {
  if (!AskToSaveChanges()) return;
  QDialog::done(result);
}

}  // namespace ked
