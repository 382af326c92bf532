/*
 * Shows and edits the properties of what the designer has selected (the page, a band or an
 * object), each on its own sheet of a stack. Refresh picks the sheet from the editor's selection
 * and fills its fields while updating_ is set, so the change signals that this filling causes are
 * ignored by every handler. Each field's handler gathers the sheet's values, makes an edit through
 * the TemplateEditor, and then usually calls Changed, which refills the fields with what the
 * editor kept and calls onChanged. All fields are wired once, when the sheets are built in the
 * constructor.
 */
#include "report/ui/DesignerProperties.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QPushButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <cmath>

#include "platform/ui/QtText.h"
#include "report/ReportSyntax.h"

namespace ked {

namespace {

// Added after every paper of PaperSizes, so its index equals PaperSizes().size(); ShowPage and
// PaperChange read that index as a custom size.
constexpr const char* kCustomPaper = "Personnalisé";
// In the order of BandKind.
const char* const kBandKindLabels[] = {"En-tête de page", "Titre", "Données maître",
                                       "Données détail", "Résumé", "Pied de page", "Enfant"};

// A millimetre field with one decimal and half-millimetre steps, limited to [min, max].
QDoubleSpinBox* MmField(QWidget* parent, const char* name, double min, double max) {
  auto* field = new QDoubleSpinBox(parent);
  field->setObjectName(name);
  field->setRange(min, max);
  field->setDecimals(1);
  field->setSingleStep(0.5);
  field->setSuffix(" mm");
  field->setKeyboardTracking(false);  // one change when the value is typed, not one per key
  return field;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

// A line field whose tooltip explains what to type; the tip is empty when none is given.
QLineEdit* Line(QWidget* parent, const char* name, const QString& tip = {}) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setToolTip(tip);
  return field;
}

// A variable's name: one word, or nothing.
bool IsVariableWord(const QString& text) {
  // An empty text passes, meaning no condition; any space, double quote or '#' fails, and the
  // handlers then keep the condition as it was.
  return !text.contains(' ') && !text.contains('"') && !text.contains('#');
}

// In the order of TextFit.
const char* const kFitLabels[] = {"Coupé (signalé)", "Police réduite", "Renvoi à la ligne",
                                  "Coupé (voulu)"};

// Shared by the band's and the object's condition fields.
const QString kConditionTip =
    "Nom d'une variable : imprimé seulement si elle est vraie (fausse avec « sauf si »)";

}  // namespace

DesignerProperties::DesignerProperties(TemplateEditor& editor, QWidget* parent)
    : QStackedWidget(parent), editor_(editor) {
  setObjectName("PnProperties");
  pageSheet_ = BuildPageSheet();
  bandSheet_ = BuildBandSheet();
  objectSheet_ = BuildObjectSheet();
  // The order in which sheets are added gives the stack indices Refresh uses: 0 page, 1 band, 2
  // object.
  for (QWidget* sheet : {pageSheet_, bandSheet_, objectSheet_}) {
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(sheet);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    addWidget(scroll);
  }
  // Fills the fields from the editor's current selection before anything is shown.
  Refresh();
}

QWidget* DesignerProperties::BuildPageSheet() {
  auto* sheet = new QWidget(this);
  auto* form = new QFormLayout(sheet);
  form->addRow(new QLabel("<b>Page</b>", sheet));
  CbPaper = new QComboBox(sheet);
  CbPaper->setObjectName("CbPaper");
  // Papers are listed in PaperSizes order, so combo index i is PaperSizes()[i].
  for (const auto& paper : PaperSizes()) CbPaper->addItem(paper.name);
  CbPaper->addItem(kCustomPaper);
  CbOrientation = new QComboBox(sheet);
  CbOrientation->setObjectName("CbOrientation");
  CbOrientation->addItems({"Portrait", "Paysage"});
  SpPageWidth = MmField(sheet, "SpPageWidth", 10, 2000);
  SpPageHeight = MmField(sheet, "SpPageHeight", 10, 2000);
  SpMarginLeft = MmField(sheet, "SpMarginLeft", 0, 500);
  SpMarginTop = MmField(sheet, "SpMarginTop", 0, 500);
  SpMarginRight = MmField(sheet, "SpMarginRight", 0, 500);
  SpMarginBottom = MmField(sheet, "SpMarginBottom", 0, 500);
  EdTitle = Line(sheet, "EdTitle", "Titre de l'aperçu");
  form->addRow("Papier", CbPaper);
  form->addRow("Orientation", CbOrientation);
  form->addRow("Largeur", SpPageWidth);
  form->addRow("Hauteur", SpPageHeight);
  form->addRow("Marge gauche", SpMarginLeft);
  form->addRow("Marge haute", SpMarginTop);
  form->addRow("Marge droite", SpMarginRight);
  form->addRow("Marge basse", SpMarginBottom);
  form->addRow("Titre", EdTitle);
  // Both combos go to PaperChange, which reads paper and orientation together.
  connect(CbPaper, &QComboBox::currentIndexChanged, this, &DesignerProperties::PaperChange);
  connect(CbOrientation, &QComboBox::currentIndexChanged, this, &DesignerProperties::PaperChange);
  // A change of any one of these six fields runs PageFieldChange, which reads all six.
  for (QDoubleSpinBox* field : {SpPageWidth, SpPageHeight, SpMarginLeft, SpMarginTop,
                                SpMarginRight, SpMarginBottom})
    connect(field, &QDoubleSpinBox::valueChanged, this, &DesignerProperties::PageFieldChange);
  connect(EdTitle, &QLineEdit::editingFinished, this, &DesignerProperties::TitleChange);
  return sheet;
}

QWidget* DesignerProperties::BuildBandSheet() {
  auto* sheet = new QWidget(this);
  auto* form = new QFormLayout(sheet);
  form->addRow(new QLabel("<b>Bande</b>", sheet));
  CbBandKind = new QComboBox(sheet);
  CbBandKind->setObjectName("CbBandKind");
  // The item index is cast straight to BandKind, so the list must follow that enum's order.
  for (const char* label : kBandKindLabels) CbBandKind->addItem(label);
  EdBandName = Line(sheet, "EdBandName", "Un mot : le nom que la fenêtre qui imprime connaît");
  CbBandDataset = new QComboBox(sheet);
  CbBandDataset->setObjectName("CbBandDataset");
  CbBandDataset->setEditable(true);
  // Editable, so a dataset name not in the list can be typed.
  CbBandDataset->addItems({"", "frUserDataset1", "frUserDataset2"});
  SpBandHeight = MmField(sheet, "SpBandHeight", TemplateEditor::kMinSizeMm, 2000);
  EdBandCondition = Line(sheet, "EdBandCondition", kConditionTip);
  CkBandConditionNot = Check(sheet, "CkBandConditionNot", "sauf si");
  form->addRow("Type", CbBandKind);
  form->addRow("Nom", EdBandName);
  form->addRow("Données", CbBandDataset);
  form->addRow("Hauteur", SpBandHeight);
  form->addRow("Si variable", EdBandCondition);
  form->addRow("", CkBandConditionNot);
  connect(CbBandKind, &QComboBox::currentIndexChanged, this, &DesignerProperties::BandFieldChange);
  connect(EdBandName, &QLineEdit::editingFinished, this, &DesignerProperties::BandFieldChange);
  // activated covers a choice from the list and the line edit's editingFinished a typed name; both
  // may fire for one change, and BandFieldChange reads every field each time.
  connect(CbBandDataset, &QComboBox::activated, this, &DesignerProperties::BandFieldChange);
  connect(CbBandDataset->lineEdit(), &QLineEdit::editingFinished, this,
          &DesignerProperties::BandFieldChange);
  connect(SpBandHeight, &QDoubleSpinBox::valueChanged, this, &DesignerProperties::BandFieldChange);
  connect(EdBandCondition, &QLineEdit::editingFinished, this, &DesignerProperties::BandFieldChange);
  connect(CkBandConditionNot, &QCheckBox::toggled, this, &DesignerProperties::BandFieldChange);
  return sheet;
}

QWidget* DesignerProperties::BuildObjectSheet() {
  auto* sheet = new QWidget(this);
  auto* form = new QFormLayout(sheet);
  EdText = new QPlainTextEdit(sheet);
  EdText->setObjectName("EdText");
  EdText->setToolTip("Les variables s'écrivent entre crochets : [Titre]");
  EdText->setMaximumHeight(90);
  // Wide ranges on purpose: the editor keeps the object inside its band, and Changed then shows
  // the position and size it kept.
  SpX = MmField(sheet, "SpX", -1000, 1000);
  SpY = MmField(sheet, "SpY", -1000, 1000);
  SpWidth = MmField(sheet, "SpWidth", -1000, 1000);
  SpHeight = MmField(sheet, "SpHeight", -1000, 1000);
  CbFontName = new QFontComboBox(sheet);  // the system's fonts
  CbFontName->setObjectName("CbFontName");
  // The list of the system's fonts would otherwise set the sheet's width.
  CbFontName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CbFontName->setMinimumContentsLength(12);
  SpFontSize = new QDoubleSpinBox(sheet);
  SpFontSize->setObjectName("SpFontSize");
  SpFontSize->setRange(1, 200);
  SpFontSize->setDecimals(1);
  SpFontSize->setSuffix(" pt");
  SpFontSize->setKeyboardTracking(false);
  CkBold = Check(sheet, "CkBold", "Gras");
  CkItalic = Check(sheet, "CkItalic", "Italique");
  CkUnderline = Check(sheet, "CkUnderline", "Souligné");
  auto* style = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(CkBold), static_cast<QWidget*>(CkItalic),
                     static_cast<QWidget*>(CkUnderline)})
    style->addWidget(w);
  CbAlign = new QComboBox(sheet);
  CbAlign->setObjectName("CbAlign");
  CbAlign->addItems({"Gauche", "Centre", "Droite"});
  CbVAlign = new QComboBox(sheet);
  CbVAlign->setObjectName("CbVAlign");
  CbVAlign->addItems({"Haut", "Milieu", "Bas"});
  CkFrameLeft = Check(sheet, "CkFrameLeft", "G");
  CkFrameTop = Check(sheet, "CkFrameTop", "H");
  CkFrameRight = Check(sheet, "CkFrameRight", "D");
  CkFrameBottom = Check(sheet, "CkFrameBottom", "B");
  auto* sides = new QHBoxLayout;
  for (QCheckBox* box : {CkFrameLeft, CkFrameTop, CkFrameRight, CkFrameBottom}) {
    box->setToolTip("Côté du cadre : gauche, haut, droite, bas");
    sides->addWidget(box);
  }
  SpLineWidth = MmField(sheet, "SpLineWidth", 0, 20);
  SpLineWidth->setDecimals(2);
  SpLineWidth->setSingleStep(0.1);
  CbFormat = new QComboBox(sheet);
  CbFormat->setObjectName("CbFormat");
  CbFormat->setEditable(true);
  CbFormat->addItems({"", "0", "0.00", "0,00", "0,0", report_syntax::kTimeFormat});
  CbFormat->setToolTip("Format des nombres : 0 sans décimale, 0,00 deux décimales avec une "
                       "virgule ; des heures : hh:mm sans les secondes");
  CkNoWrap = Check(sheet, "CkNoWrap", "Sans retour à la ligne");
  CbFit = new QComboBox(sheet);
  CbFit->setObjectName("CbFit");
  for (const char* label : kFitLabels) CbFit->addItem(label);
  CbFit->setToolTip("Quand le texte ne tient pas dans son cadre : réduire la police, "
                    "l'écrire sur plusieurs lignes (la bande s'agrandit) ou le couper");
  SpFitMinSize = new QDoubleSpinBox(sheet);
  SpFitMinSize->setObjectName("SpFitMinSize");
  SpFitMinSize->setRange(1, 200);
  SpFitMinSize->setDecimals(1);
  SpFitMinSize->setSuffix(" pt");
  SpFitMinSize->setKeyboardTracking(false);
  SpFitMinSize->setToolTip("Taille en dessous de laquelle la police n'est pas réduite");
  EdColor = Line(sheet, "EdColor", "Couleur du texte ou du trait, #rrvvbb (vide : noir)");
  EdFill = Line(sheet, "EdFill", "Couleur du fond, #rrvvbb (vide : aucun)");
  auto colorRow = [&](QLineEdit* field, const char* name) {
    auto* row = new QHBoxLayout;
    field->setPlaceholderText(field == EdColor ? "noir" : "aucun");
    auto* pick = new QPushButton("…", sheet);
    pick->setObjectName(name);
    pick->setAutoDefault(false);
    pick->setMaximumWidth(30);
    connect(pick, &QPushButton::clicked, this, [this, field] { PickColor(field); });
    row->addWidget(field);
    row->addWidget(pick);
    return row;
  };
  EdCondition = Line(sheet, "EdCondition", kConditionTip);
  CkConditionNot = Check(sheet, "CkConditionNot", "sauf si");
  form->addRow("Texte", EdText);
  form->addRow("Gauche", SpX);
  form->addRow("Haut", SpY);
  form->addRow("Largeur", SpWidth);
  form->addRow("Hauteur", SpHeight);
  form->addRow("Police", CbFontName);
  form->addRow("Taille", SpFontSize);
  form->addRow("Style", style);
  form->addRow("Alignement", CbAlign);
  form->addRow("Vertical", CbVAlign);
  form->addRow("Cadre", sides);
  form->addRow("Épaisseur", SpLineWidth);
  form->addRow("Format", CbFormat);
  form->addRow("", CkNoWrap);
  form->addRow("Trop long", CbFit);
  form->addRow("Taille minimale", SpFitMinSize);
  form->addRow("Couleur", colorRow(EdColor, "BtColor"));
  form->addRow("Fond", colorRow(EdFill, "BtFill"));
  form->addRow("Si variable", EdCondition);
  form->addRow("", CkConditionNot);
  // Fields that apply only to texts: ShowObject disables them for other kinds, and OptionChange
  // does not apply them to other kinds.
  textOnly_ = {EdText, CbFontName, SpFontSize, CkBold, CkItalic, CkUnderline, CbAlign, CbVAlign,
               CkFrameLeft, CkFrameTop, CkFrameRight, CkFrameBottom, CbFormat, CkNoWrap, CbFit, SpFitMinSize};

  // textChanged fires on each key, so each key makes a SetSelectedText call.
  connect(EdText, &QPlainTextEdit::textChanged, this, &DesignerProperties::TextChange);
  for (QDoubleSpinBox* field : {SpX, SpY, SpWidth, SpHeight})
    connect(field, &QDoubleSpinBox::valueChanged, this, &DesignerProperties::GeometryChange);
  // Name, size and style all go to FontChange, which uses the sender to tell a chosen family from
  // the other fields.
  connect(CbFontName, &QFontComboBox::currentFontChanged, this, &DesignerProperties::FontChange);
  connect(SpFontSize, &QDoubleSpinBox::valueChanged, this, &DesignerProperties::FontChange);
  for (QCheckBox* box : {CkBold, CkItalic, CkUnderline})
    connect(box, &QCheckBox::toggled, this, &DesignerProperties::FontChange);
  connect(CbAlign, &QComboBox::currentIndexChanged, this, &DesignerProperties::OptionChange);
  connect(CbVAlign, &QComboBox::currentIndexChanged, this, &DesignerProperties::OptionChange);
  for (QCheckBox* box : {CkFrameLeft, CkFrameTop, CkFrameRight, CkFrameBottom, CkNoWrap,
                         CkConditionNot})
    connect(box, &QCheckBox::toggled, this, &DesignerProperties::OptionChange);
  connect(SpLineWidth, &QDoubleSpinBox::valueChanged, this, &DesignerProperties::OptionChange);
  connect(CbFit, &QComboBox::currentIndexChanged, this, &DesignerProperties::OptionChange);
  connect(SpFitMinSize, &QDoubleSpinBox::valueChanged, this, &DesignerProperties::OptionChange);
  // Same pair of signals as the dataset field: a format picked from the list, or one typed.
  connect(CbFormat, &QComboBox::activated, this, &DesignerProperties::OptionChange);
  connect(CbFormat->lineEdit(), &QLineEdit::editingFinished, this, &DesignerProperties::OptionChange);
  connect(EdCondition, &QLineEdit::editingFinished, this, &DesignerProperties::OptionChange);
  // Typed colours apply when editing finishes; the pick buttons call OptionChange themselves.
  connect(EdColor, &QLineEdit::editingFinished, this, &DesignerProperties::OptionChange);
  connect(EdFill, &QLineEdit::editingFinished, this, &DesignerProperties::OptionChange);
  return sheet;
}

void DesignerProperties::Refresh() {
  // Set while fields are filled, so the handlers that filling triggers return at once.
  updating_ = true;
  const auto& selection = editor_.Selection();
  // A band selection (object -1) has no selected object, so it falls to the band sheet; no
  // selection shows the page sheet.
  if (const TemplateObject* object = editor_.Selected()) {
    setCurrentIndex(2);
    ShowObject(*object);
  } else if (selection) {
    setCurrentIndex(1);
    ShowBand(editor_.Page().bands[selection->band]);
  } else {
    setCurrentIndex(0);
    ShowPage();
  }
  updating_ = false;
}

void DesignerProperties::ShowPage() {
  const TemplatePage& page = editor_.Page();
  // Starts at the custom index; while customPaper_ is set the loop does not run, so custom stays
  // shown.
  int paper = static_cast<int>(PaperSizes().size());  // custom
  for (size_t i = 0; i < PaperSizes().size() && !customPaper_; ++i) {
    const auto& p = PaperSizes()[i];
    // Sizes match in either orientation, by exact equality: a 297 × 210 page matches a 210 × 297
    // paper.
    if ((page.widthMm == p.width && page.heightMm == p.height) ||
        (page.widthMm == p.height && page.heightMm == p.width))
      paper = static_cast<int>(i);
  }
  CbPaper->setCurrentIndex(paper);
  // A square page shows as portrait.
  CbOrientation->setCurrentIndex(page.widthMm > page.heightMm ? 1 : 0);
  SpPageWidth->setValue(page.widthMm);
  SpPageHeight->setValue(page.heightMm);
  // Width and height can be typed only for a custom size; a listed paper fixes them.
  const bool custom = paper == static_cast<int>(PaperSizes().size());
  SpPageWidth->setEnabled(custom);
  SpPageHeight->setEnabled(custom);
  SpMarginLeft->setValue(page.marginLeft);
  SpMarginTop->setValue(page.marginTop);
  SpMarginRight->setValue(page.marginRight);
  SpMarginBottom->setValue(page.marginBottom);
  EdTitle->setText(Q(editor_.Model().title));
}

void DesignerProperties::ShowBand(const TemplateBand& band) {
  CbBandKind->setCurrentIndex(static_cast<int>(band.kind));
  EdBandName->setText(Q(band.name));
  CbBandDataset->setCurrentText(Q(band.dataset));
  SpBandHeight->setValue(band.heightMm);
  EdBandCondition->setText(Q(band.visibleIf.variable));
  CkBandConditionNot->setChecked(band.visibleIf.negated);
}

void DesignerProperties::ShowObject(const TemplateObject& object) {
  const ReportItem& item = object.item;
  const bool text = item.kind == ReportItem::Kind::Text;
  for (QWidget* w : textOnly_) w->setEnabled(text);
  SpX->setValue(item.x);
  SpY->setValue(item.y);
  SpWidth->setValue(item.width);
  SpHeight->setValue(item.height);
  // Set only when different, so a refill while typing leaves the text and its cursor alone.
  if (EdText->toPlainText() != Q(item.text)) EdText->setPlainText(Q(item.text));
  CbFontName->setCurrentFont(QFont(Q(item.font.family)));
  SpFontSize->setValue(item.font.size);
  CkBold->setChecked(item.font.bold);
  CkItalic->setChecked(item.font.italic);
  CkUnderline->setChecked(item.font.underline);
  CbAlign->setCurrentIndex(static_cast<int>(item.align));
  CbVAlign->setCurrentIndex(static_cast<int>(item.valign));
  // Each side box shows one bit of the frame mask.
  CkFrameLeft->setChecked(item.frame & FrameLeft);
  CkFrameTop->setChecked(item.frame & FrameTop);
  CkFrameRight->setChecked(item.frame & FrameRight);
  CkFrameBottom->setChecked(item.frame & FrameBottom);
  SpLineWidth->setValue(item.lineWidth);
  CbFormat->setCurrentText(Q(object.format));
  // The box says "no wrap", so it shows the inverse of wrap.
  CkNoWrap->setChecked(!item.wrap);
  CbFit->setCurrentIndex(static_cast<int>(object.fit.kind));
  SpFitMinSize->setValue(object.fit.minSize);
  // The minimum size matters only for a text that shrinks its font.
  SpFitMinSize->setEnabled(text && object.fit.kind == TextFit::Shrink);
  EdColor->setText(Q(item.color));
  EdFill->setText(Q(item.fill));
  // A fill is offered only for texts and frames, the kinds OptionChange gives one.
  EdFill->setEnabled(item.kind == ReportItem::Kind::Text || item.kind == ReportItem::Kind::Frame);
  EdCondition->setText(Q(object.visibleIf.variable));
  CkConditionNot->setChecked(object.visibleIf.negated);
}

void DesignerProperties::PickColor(QLineEdit* field) {
  // Starts from the typed colour, or from black for the text colour and white for the fill when
  // the field is empty.
  const QColor start = field->text().isEmpty() ? QColor(field == EdColor ? Qt::black : Qt::white)
                                               : QColor(field->text());
  const QColor chosen = QColorDialog::getColor(start, this, "Choisir une couleur");
  // Cancelling the dialog gives an invalid colour, and nothing changes.
  if (!chosen.isValid()) return;
  // name() gives the #rrggbb form; setText emits no editingFinished, so the change is applied
  // here.
  field->setText(chosen.name());
  OptionChange();
}

void DesignerProperties::Changed() {
  Refresh();  // what the editor kept (inside the band, a valid value)
  if (onChanged) onChanged();
}

void DesignerProperties::PaperChange() {
  if (updating_) return;
  TemplatePage setup = editor_.Page();
  const int paper = CbPaper->currentIndex();
  // "Personnalisé" stays chosen, with its fields open, even on a paper's size.
  customPaper_ = paper == static_cast<int>(PaperSizes().size());
  const bool landscape = CbOrientation->currentIndex() == 1;
  // An index of -1 (no paper chosen) keeps the current size, like custom.
  if (paper >= 0 && paper < static_cast<int>(PaperSizes().size())) {
    setup.widthMm = PaperSizes()[paper].width;
    setup.heightMm = PaperSizes()[paper].height;
  }
  // Turns the size to the chosen orientation: a 210 × 297 paper with "Paysage" becomes 297 × 210;
  // a custom size is only turned.
  if (landscape != (setup.widthMm > setup.heightMm)) std::swap(setup.widthMm, setup.heightMm);
  editor_.SetPageSetup(setup);
  Changed();
}

void DesignerProperties::PageFieldChange() {
  if (updating_) return;
  // Starts from the current page so its bands are kept; all six fields are then read, so one
  // change also writes the others as shown.
  TemplatePage setup = editor_.Page();
  setup.widthMm = SpPageWidth->value();
  setup.heightMm = SpPageHeight->value();
  setup.marginLeft = SpMarginLeft->value();
  setup.marginTop = SpMarginTop->value();
  setup.marginRight = SpMarginRight->value();
  setup.marginBottom = SpMarginBottom->value();
  editor_.SetPageSetup(setup);
  Changed();
}

void DesignerProperties::TitleChange() {
  if (updating_) return;
  editor_.SetTitle(S(EdTitle->text()));
  Changed();
}

void DesignerProperties::BandFieldChange() {
  // Needs a selection: its band is the one whose properties are replaced.
  if (updating_ || !editor_.Selection()) return;
  const int index = editor_.Selection()->band;
  TemplateBand band = editor_.Page().bands[index];
  band.kind = static_cast<BandKind>(CbBandKind->currentIndex());
  // Names, dataset and condition are trimmed before the editor checks that they are single words.
  band.name = S(EdBandName->text().trimmed());
  band.dataset = S(CbBandDataset->currentText().trimmed());
  band.heightMm = SpBandHeight->value();
  band.visibleIf = {S(EdBandCondition->text().trimmed()), CkBandConditionNot->isChecked()};
  editor_.SetBand(index, band);  // refused when a name is not one word: the field shows it back
  Changed();
}

void DesignerProperties::TextChange() {
  if (updating_) return;
  // No Refresh here, unlike the other handlers.
  editor_.SetSelectedText(S(EdText->toPlainText()));
  if (onChanged) onChanged();  // the field keeps its cursor
}

void DesignerProperties::GeometryChange() {
  if (updating_) return;
  // Two edits in turn: the current object moves to x, y with the other selected objects moving
  // along, then the selection is resized.
  editor_.MoveSelectedTo(SpX->value(), SpY->value());
  editor_.ResizeSelected(SpWidth->value(), SpHeight->value());
  Changed();
}

void DesignerProperties::FontChange() {
  if (updating_ || !editor_.Selected()) return;
  // The current object's font, with the sheet's size and styles, becomes the font of the selected
  // objects.
  ReportFont font = editor_.Selected()->item.font;
  // The family only when chosen: one the system lacks is kept as written.
  if (sender() == CbFontName) font.family = S(CbFontName->currentFont().family());
  font.size = SpFontSize->value();
  font.bold = CkBold->isChecked();
  font.italic = CkItalic->isChecked();
  font.underline = CkUnderline->isChecked();
  editor_.SetSelectedFont(font);
  Changed();
}

void DesignerProperties::OptionChange() {
  if (updating_ || !editor_.Selected()) return;
  // Read once; a name that is not one word leaves every object's condition unchanged.
  const QString variable = EdCondition->text().trimmed();
  const std::string format = S(CbFormat->currentText().trimmed());
  // An empty format is always accepted and removes the format.
  const bool formatOk = format.empty() || report_syntax::IsValidValueFormat(format);
  unsigned sides = FrameNone;
  if (CkFrameLeft->isChecked()) sides |= FrameLeft;
  if (CkFrameTop->isChecked()) sides |= FrameTop;
  if (CkFrameRight->isChecked()) sides |= FrameRight;
  if (CkFrameBottom->isChecked()) sides |= FrameBottom;
  // Decided on the current object: text-only settings apply only when it is a text, and then only
  // to selected objects that are texts.
  const bool isText = editor_.Selected()->item.kind == ReportItem::Kind::Text;
  // A colour is written #rrggbb; what does not read is left as it was.
  auto colorOf = [](QLineEdit* field, const std::string& was) {
    const std::string typed = S(field->text().trimmed().toLower());
    // A trimmed, lower-cased entry that reads as a colour, or an empty one, replaces the colour;
    // anything else keeps the previous one.
    return typed.empty() || report_syntax::IsValidColor(typed) ? typed : was;
  };
  // Runs for every selected object, reading the sheet's fields each time.
  editor_.ChangeSelected("Propriétés", [&](TemplateObject& object) {
    ReportItem& item = object.item;
    // Rounded to hundredths of a millimetre: 0.256 becomes 25.6, rounds to 26, gives 0.26.
    item.lineWidth = std::round(SpLineWidth->value() * 100) / 100;
    if (item.kind != ReportItem::Kind::Picture) item.color = colorOf(EdColor, item.color);
    if (item.kind == ReportItem::Kind::Text || item.kind == ReportItem::Kind::Frame)
      item.fill = colorOf(EdFill, item.fill);
    if (IsVariableWord(variable)) object.visibleIf = {S(variable), CkConditionNot->isChecked()};
    // A condition with no variable is never negated, whatever the box shows.
    if (object.visibleIf.variable.empty()) object.visibleIf.negated = false;
    if (!isText || item.kind != ReportItem::Kind::Text) return;
    item.align = static_cast<ReportAlign>(CbAlign->currentIndex());
    item.valign = static_cast<ReportVAlign>(CbVAlign->currentIndex());
    item.frame = sides;
    item.wrap = !CkNoWrap->isChecked();
    object.fit.kind = static_cast<TextFit>(CbFit->currentIndex());
    // The minimum size is stored only for shrinking; other fits get the rule's default value.
    object.fit.minSize = object.fit.kind == TextFit::Shrink ? SpFitMinSize->value() : TextFitRule{}.minSize;
    // An invalid format is not stored; Changed then shows the format kept.
    if (formatOk) object.format = format;
  });
  Changed();  // a format that does not read shows the one kept
}

}  // namespace ked
