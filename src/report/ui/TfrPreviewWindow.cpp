/*
 * Shows a built report in a modal dialog and lets the user zoom, reopen, save, print and search
 * it. The constructor builds the button row, the cut-texts warning and the scroll area, sizes the
 * window for a page at 100 %, and calls ShowDocument, which every newly loaded document also goes
 * through. The zoom runs from the combo box through ZoomPercent and FittedZoom to ApplyZoom, which
 * redraws only when the percentage changes and keeps currentPage_ in view. Printing and PDF saving
 * share PaintWithProgress, which always paints document_; printing swaps the chosen pages into it
 * for the duration.
 */
#include "report/ui/TfrPreviewWindow.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/Platform.h"
#include "platform/FileNameFromTitle.h"
#include "platform/ProgramFiles.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowPlacement.h"
#include "report/PreviewZoom.h"
#include "report/ReportFile.h"
#include "report/ReportSearch.h"
#include "report/ReportTextFit.h"
#include "report/ui/ReportPagesView.h"
#include "report/ui/ReportPdf.h"

namespace ked {

namespace {

constexpr const char* kPreviewHelpFile = "FRuser.hlp";
constexpr int kPreviewHelpNumber = 1;
constexpr const char* kPdfFilter = "Document PDF (*.pdf)";
constexpr const char* kReportFilter = "Etat préparé (*.frp)";

// Auto-default is off, so Return in the search field triggers the find through returnPressed and
// presses no button.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// Decides whether Save writes a prepared report or a PDF: "x.FRP" and "x.frp" both match.
bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  return Q(text).endsWith(Q(end), Qt::CaseInsensitive);
}

}  // namespace

TfrPreviewWindow::TfrPreviewWindow(const ReportDocument& document, Platform& platform,
                                   QWidget* parent)
    : QDialog(parent), document_(document), platform_(platform) {
  setObjectName("TfrPreviewWindow");
  setModal(true);
  MarkAsProgramWindow(this);
  // F1 opens the preview's and designer's own help, as their help button does.
  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &TfrPreviewWindow::BtHelpClick);
  auto* layout = new QVBoxLayout(this);

  auto* buttons = new QWidget(this);
  buttons->setObjectName("PreviewButtons");
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  CbZoom = new QComboBox(buttons);
  CbZoom->setObjectName("CbZoom");
  CbZoom->addItem("Largeur de page");
  CbZoom->addItem("Pleine page");
  for (int level : kZoomLevels) CbZoom->addItem(QString::number(level) + " %");
  CbZoom->setCurrentIndex(kPageWidthIndex);
  BtOpen = Button(buttons, "BtOpen", "Ouvrir");
  BtSave = Button(buttons, "BtSave", "Enregistrer");
  BtPrint = Button(buttons, "BtPrint", "Imprimer");
  EdFind = new QLineEdit(buttons);
  EdFind->setObjectName("EdFind");
  EdFind->setPlaceholderText("Texte à rechercher");
  BtFind = Button(buttons, "BtFind", "Rechercher");
  BtHelp = Button(buttons, "BtHelp", "Aide");
  BtExit = Button(buttons, "BtExit", "Fermer");
  LbPage = new QLabel(buttons);
  LbPage->setObjectName("LbPage");
  for (QWidget* w : std::initializer_list<QWidget*>{CbZoom, BtOpen, BtSave, BtPrint, EdFind, BtFind,
                                                    BtHelp, BtExit})
    row->addWidget(w);
  row->addStretch();
  row->addWidget(LbPage);
  layout->addWidget(buttons);

  // Dark red on the dialog's light ground: the warning reads at any size.
  LbCutTexts = new QLabel(this);
  LbCutTexts->setObjectName("LbCutTexts");
  LbCutTexts->setWordWrap(true);
  LbCutTexts->setStyleSheet("QLabel { color: #a00000; font-weight: bold; }");
  layout->addWidget(LbCutTexts);

  ScPages = new QScrollArea(this);
  ScPages->setObjectName("ScPages");
  ScPages->setAlignment(Qt::AlignHCenter);
  PnPages = new ReportPagesView(ScPages);
  PnPages->setObjectName("PnPages");
  ScPages->setWidget(PnPages);
  layout->addWidget(ScPages, 1);

  connect(CbZoom, &QComboBox::currentIndexChanged, this, &TfrPreviewWindow::CbZoomChange);
  connect(BtOpen, &QPushButton::clicked, this, &TfrPreviewWindow::BtOpenClick);
  connect(BtSave, &QPushButton::clicked, this, &TfrPreviewWindow::BtSaveClick);
  connect(BtPrint, &QPushButton::clicked, this, &TfrPreviewWindow::BtPrintClick);
  connect(BtFind, &QPushButton::clicked, this, &TfrPreviewWindow::BtFindClick);
  connect(EdFind, &QLineEdit::returnPressed, this, &TfrPreviewWindow::BtFindClick);
  connect(BtHelp, &QPushButton::clicked, this, &TfrPreviewWindow::BtHelpClick);
  connect(BtExit, &QPushButton::clicked, this, &TfrPreviewWindow::BtExitClick);
  // Tracks the page in view as the last page whose top is at or above the middle of the viewport:
  // with top 1000 and a viewport 600 high, the loop advances while the next page starts at or
  // before 1300.
  connect(ScPages->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int top) {
    int page = 0;
    while (page + 1 < static_cast<int>(document_.pages.size()) && PnPages->PageTop(page + 1) <= top + ScPages->viewport()->height() / 2)
      ++page;
    currentPage_ = page;
    LbPage->setText(QString("Page %1 / %2").arg(page + 1).arg(document_.pages.size()));
  });

  // The default printer question; tests replace it, and BtPrintClick prints nothing when it is
  // empty or returns false.
  askPrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  // Runs before the sizing below, so the pages view already holds the document whose widest and
  // tallest pages it measures.
  ShowDocument();
  // A page at 100 % and as tall as can be: the placement shrinks it to the screen.
  const QMargins margins = layout->contentsMargins();
  const int frame = 2 * ScPages->frameWidth();
  const int scrollBar = ScPages->verticalScrollBar()->sizeHint().width();
  const int pageWidth = static_cast<int>(PnPages->WidestPageMm() * PnPages->PixelsPerMmAt(100));
  // Width is the margins, the scroll area's frame, the widest page at 100 %, a gap on each side
  // and a vertical scroll bar, but never less than the layout's hint; height swaps the scroll
  // area's hinted height for all pages at 100 %.
  resize(std::max(sizeHint().width(), margins.left() + margins.right() + frame + pageWidth +
                                          2 * ReportPagesView::kGap + scrollBar),
         sizeHint().height() - ScPages->sizeHint().height() + frame + PnPages->HeightAt(100));
  // The layout is activated so the viewport has its real size before the first fitted zoom is
  // computed.
  layout->activate();
  ApplyZoom();
}

void TfrPreviewWindow::setVisible(bool visible) {
  // Placement runs before the base class shows the dialog; only the first showing moves it.
  if (visible) PlaceOverOnFirstShow(this, parentWidget());
  QDialog::setVisible(visible);
}

void TfrPreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The viewport has its final size only once shown, so a fitted zoom is computed again here.
  ApplyZoom();
}

void TfrPreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Only "Largeur de page" and "Pleine page" depend on the view's size; a fixed percentage keeps
  // its zoom.
  if (CbZoom->currentIndex() <= kWholePageIndex) ApplyZoom();
}

int TfrPreviewWindow::ZoomPercent() const {
  const int index = CbZoom->currentIndex();
  // Fixed entries follow the two fitted ones: index 2 is 50 %, index 4 is 100 %, index 7 is 200 %.
  if (index > kWholePageIndex) return kZoomLevels[index - kWholePageIndex - 1];
  return FittedZoom(index == kWholePageIndex);
}

int TfrPreviewWindow::FittedZoom(bool wholePage) const {
  // The view without scroll bars; a vertical one is taken off when the pages
  // at that zoom are taller than the view (the horizontal never shows).
  const QSize view = ScPages->maximumViewportSize();
  const double perMm = PnPages->PixelsPerMmAt(100);
  const int gap = ReportPagesView::kGap;
  const int tallest =
      wholePage ? FittingZoom(PnPages->TallestPageMm(), perMm, gap, view.height()) : kMostPreviewZoom;
  const int zoom = std::min(tallest, FittingZoom(PnPages->WidestPageMm(), perMm, gap, view.width()));
  // If the pages fit the height at that zoom no vertical scroll bar appears and the zoom stands;
  // otherwise the width is recomputed with the scroll bar taken off.
  if (PnPages->HeightAt(zoom) <= view.height()) return zoom;
  const int scrollBar = ScPages->verticalScrollBar()->sizeHint().width();
  return std::min(tallest,
                  FittingZoom(PnPages->WidestPageMm(), perMm, gap, view.width() - scrollBar));
}

void TfrPreviewWindow::ApplyZoom() {
  const int zoom = ZoomPercent();
  // Skipping an unchanged zoom keeps resizes at the same fitted zoom from jumping the scroll
  // position back to a page top.
  if (zoom == appliedZoom_) return;
  appliedZoom_ = zoom;
  // The page shown stays the one in view.
  const int page = currentPage_;
  PnPages->SetZoom(zoom);
  ShowPage(page);
}

void TfrPreviewWindow::ShowDocument() {
  setWindowTitle("Aperçu - " + Q(document_.title));
  PnPages->SetDocument(&document_);
  const std::string warning = CutTextsWarning(document_.cutTexts);
  LbCutTexts->setText(Q(warning));
  LbCutTexts->setVisible(!warning.empty());
  // Previous search results point into the old document, so the next search starts from the first
  // page.
  foundPage_ = foundItem_ = -1;
  currentPage_ = 0;
  appliedZoom_ = 0;  // its widest page sets the page width anew
  ApplyZoom();
}

void TfrPreviewWindow::ShowPage(int page) {
  currentPage_ = page;
  LbPage->setText(QString("Page %1 / %2").arg(page + 1).arg(document_.pages.size()));
  // Scrolls so the page's top is at the top of the viewport; the scroll handler then confirms
  // currentPage_.
  ScPages->verticalScrollBar()->setValue(PnPages->PageTop(page));
}

void TfrPreviewWindow::CbZoomChange(int) { ApplyZoom(); }

void TfrPreviewWindow::BtOpenClick() {
  FileDialogRequest request;
  request.title = "Ouvrir un état préparé";
  request.initialDirectory = platform_.DocumentsFolder();
  request.filter = kReportFilter;
  request.defaultExtension = "frp";
  auto path = platform_.OpenFileDialog(request);
  // A cancelled dialog returns with nothing loaded.
  if (!path) return;
  TemplateParseError error;
  auto loaded = LoadReportFile(*path, error);
  // On a parse failure the document shown stays as it was; the line number is added only when the
  // error carries one above zero.
  if (!loaded) {
    std::string where = error.line > 0 ? ", ligne " + std::to_string(error.line) : "";
    platform_.MessageBox(MessageKind::Error, "État préparé " + *path + where + " : " + error.message,
                         BtnOk);
    return;
  }
  // The loaded report replaces the copy held by the window, and ShowDocument resets the zoom,
  // search and page to match.
  document_ = std::move(*loaded);
  ShowDocument();
}

void TfrPreviewWindow::BtSaveClick() {
  FileDialogRequest request;
  request.title = "Enregistrer l'état";
  request.initialDirectory = platform_.DocumentsFolder();
  request.fileName = FileNameFromTitle(document_.title, "Etat") + ".pdf";
  request.filter = std::string(kPdfFilter) + ";;" + kReportFilter;
  request.defaultExtension = "pdf";
  auto path = platform_.SaveFileDialog(request);
  if (!path) return;
  FileResult saved;
  if (EndsWithIgnoringCase(*path, ".frp")) {
    saved = SaveReportFile(*path, document_);
  } else {
    // Painted in memory, then written whole: a full disk is never "saved".
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool cancelled = false;
    bool painted = false;
    {
      QPdfWriter writer(&pdf);
      writer.setResolution(300);
      writer.setTitle(Q(document_.title));
      writer.setCreator("Util_Ked");
      painted = PaintWithProgress(writer, "Enregistrement en PDF...", &cancelled);
    }
    // A cancelled export writes no file and shows no message.
    if (cancelled) return;
    saved = painted ? WriteWholeFile(*path, std::string_view(pdf.data().constData(),
                                                             static_cast<size_t>(pdf.size())))
                    : FileResult::Failure(CannotSaveMessage(*path, "le document est vide"));
  }
  if (!saved) platform_.MessageBox(MessageKind::Error, saved.message, BtnOk);
}

void TfrPreviewWindow::BtPrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(document_.title));
  printer.setFromTo(1, static_cast<int>(document_.pages.size()));
  if (!askPrinter || !askPrinter(printer)) return;
  // chosen starts as a full copy, so printing "all pages" paints every page.
  ReportDocument chosen = document_;
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    const int from = std::max(1, printer.fromPage());
    const int to = std::min(static_cast<int>(document_.pages.size()), printer.toPage());
    // Keeps pages from through to, counted from 1: pages 2 to 4 of 10 become indexes 1, 2 and 3; a
    // "to" past the end is cut to the page count, and one before "from" yields no pages.
    chosen.pages.assign(document_.pages.begin() + (from - 1),
                        document_.pages.begin() + std::max(from - 1, to));
  }
  // PaintWithProgress paints document_, so the chosen pages are swapped in for the print and the
  // full document swapped back right after.
  std::swap(chosen, document_);
  const bool printed = PaintWithProgress(printer, "Impression en cours...");
  std::swap(chosen, document_);
  if (!printed) platform_.MessageBox(MessageKind::Error, "L'impression a échoué", BtnOk);
}

bool TfrPreviewWindow::PaintWithProgress(QPagedPaintDevice& device, const QString& caption,
                                         bool* wasCancelled) {
  // Shown only when painting lasts, as with many pages.
  QProgressDialog progress(caption, "Annuler", 0, static_cast<int>(document_.pages.size()), this);
  progress.setObjectName("ProgressWindow");
  progress.setWindowModality(Qt::WindowModal);
  // The dialog appears only if painting is still running after half a second.
  progress.setMinimumDuration(500);
  bool cancelled = false;
  const bool painted = PaintReportDocument(document_, device, [&](int page, int) {
    progress.setValue(page);
    cancelled = progress.wasCanceled();
    // Returning false stops the painting at the page reached.
    return !cancelled;
  });
  progress.setValue(progress.maximum());
  if (wasCancelled) *wasCancelled = cancelled;
  // A cancel counts as success, so callers show no failure message for it.
  return painted || cancelled;
}

void TfrPreviewWindow::BtFindClick() {
  std::optional<ReportPosition> after;
  // After a find, the search resumes past the last match, so repeated clicks step through every
  // occurrence.
  if (foundPage_ >= 0) after = ReportPosition{foundPage_, foundItem_};
  auto found = FindInReport(document_, S(EdFind->text()), after);
  if (!found) {
    // An empty search text that finds nothing ends silently.
    if (!EdFind->text().isEmpty())
      platform_.ShowMessage("Texte « " + S(EdFind->text()) + " » introuvable");
    return;
  }
  foundPage_ = found->page;
  foundItem_ = found->item;
  PnPages->SetHighlight(foundPage_, foundItem_);
  const ReportItem& item = document_.pages[foundPage_].items[foundItem_];
  ShowPage(foundPage_);
  // Scrolls the matched item into view, 20 pixels clear horizontally and 40 vertically, its
  // position in millimetres scaled by the current pixels per millimetre.
  ScPages->ensureVisible(static_cast<int>(item.x * PnPages->PixelsPerMm()),
                         PnPages->PageTop(foundPage_) + static_cast<int>(item.y * PnPages->PixelsPerMm()),
                         20, 40);
}

void TfrPreviewWindow::BtHelpClick() {
  // The help file is read from the running program's files and opened at topic 1.
  platform_.ShowHelp(ProgramFiles::OfRunningProgram().Read(kPreviewHelpFile),
                     kPreviewHelpNumber);
}

// Closing accepts the dialog.
void TfrPreviewWindow::BtExitClick() { accept(); }

}  // namespace ked
