#pragma once
// The preview window on a built report: the pages stacked in a scroll area,
// and the preview buttons (zoom, load, save, print, find, help, exit). It
// opens over the window that asked for it, as tall as the screen allows and
// as wide as a page at 100 % (narrower on a small screen), the page fitted to
// its width.
#include <QDialog>
#include <functional>

#include "report/ReportDocument.h"

class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QLineEdit;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace ked {

class Platform;
class ReportPagesView;

class TfrPreviewWindow : public QDialog {
  Q_OBJECT
 public:
  TfrPreviewWindow(const ReportDocument& document, Platform& platform, QWidget* parent = nullptr);

  const ReportDocument& Document() const { return document_; }
  // The zoom of the pages; at "Largeur de page" or "Pleine page", the one
  // that fits the view.
  int ZoomPercent() const;
  int CurrentPage() const { return currentPage_; }  // from 0
  // The page and item of the last text found, or -1.
  int FoundPage() const { return foundPage_; }
  int FoundItem() const { return foundItem_; }

  // Asks where to print; the system's print dialog unless a test sets its own.
  std::function<bool(QPrinter& printer)> askPrinter;

  // The zoom's list: "Largeur de page" (the opening one), "Pleine page", then these.
  static constexpr int kPageWidthIndex = 0;
  static constexpr int kWholePageIndex = 1;
  static constexpr int kZoomLevels[] = {50, 75, 100, 125, 150, 200};

  // Placed on its first showing, before the window system sizes it.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CbZoomChange(int index);
  void BtOpenClick();
  void BtSaveClick();
  void BtPrintClick();
  void BtFindClick();
  void BtHelpClick();
  void BtExitClick();

  void ShowDocument();
  // The zoom at which the widest page fills the view's width; with
  // `wholePage`, the largest at which the tallest page shows whole too.
  int FittedZoom(bool wholePage) const;
  // Applies the zoom chosen (again, when the view changes at a fitted zoom).
  void ApplyZoom();
  void ShowPage(int page);
  // wasCancelled (if given) tells whether the user stopped it.
  bool PaintWithProgress(QPagedPaintDevice& device, const QString& caption,
                         bool* wasCancelled = nullptr);

  ReportDocument document_;
  Platform& platform_;
  int currentPage_ = 0;
  int appliedZoom_ = 0;  // the zoom the pages are drawn at
  int foundPage_ = -1, foundItem_ = -1;

  QComboBox* CbZoom;
  QPushButton *BtOpen, *BtSave, *BtPrint, *BtFind, *BtHelp, *BtExit;
  QLineEdit* EdFind;
  QLabel* LbPage;
  QLabel* LbCutTexts;  // the texts the report cuts, hidden when none
  QScrollArea* ScPages;
  ReportPagesView* PnPages;
};

}  // namespace ked
