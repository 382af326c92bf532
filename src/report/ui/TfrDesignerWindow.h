#pragma once
// The template designer: the bands and objects of a ".frf" template in a tree
// and on a canvas with rulers, the property sheet of the page, band or object
// selected, menus and buttons for every edit (undone with Ctrl+Z, redone with
// Ctrl+Y), and saving back into the file, changing only what was edited.
#include <QDialog>
#include <memory>
#include <string>

#include "report/TemplateEditor.h"

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QTreeWidget;

namespace ked {

class DesignerProperties;
class Platform;
class TemplateCanvas;

class TfrDesignerWindow : public QDialog {
  Q_OBJECT
 public:
  // Reads the template; a missing or malformed file leaves the window unloaded.
  TfrDesignerWindow(const std::string& templatePath, Platform& platform, QWidget* parent = nullptr);
  ~TfrDesignerWindow() override;

  bool Loaded() const { return editor_ != nullptr; }
  const std::string& LoadError() const { return loadError_; }
  const TemplateEditor* Editor() const { return editor_.get(); }
  TemplateCanvas* Canvas() const { return PnDesign; }
  const std::string& Path() const { return path_; }

  QListWidget* Fields() const { return LbFields; }

  // Closing asks whether to save unsaved changes ("&Oui" saves, "Annuler" stays).
  void done(int result) override;
  // Over the window that opened it, inside the screen's available area: placed
  // on its first showing, before the window system sizes it.
  void setVisible(bool visible) override;

 private:
  void BuildControls();
  void BuildMenus(QMenuBar* bar);
  QAction* Action(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& keys, void (TfrDesignerWindow::*slot)());
  void CbPageChange(int index);
  void TvObjectsSelect();
  void BtAddTextClick() { AddObject(ReportItem::Kind::Text); }
  void BtAddLineClick() { AddObject(ReportItem::Kind::Line); }
  void BtAddFrameClick() { AddObject(ReportItem::Kind::Frame); }
  void BtAddPictureClick();
  void OpenClick();
  void PreviewClick();
  void InsertFieldClick();
  void BtDeleteClick();
  void BtUndoClick();
  void BtRedoClick();
  void BtAddBandClick();
  void BtDeleteBandClick();
  void BtBandUpClick() { MoveBand(-1); }
  void BtBandDownClick() { MoveBand(+1); }
  void BtSaveClick();
  void BtHelpClick();
  void BtExitClick();
  void CutClick();
  void CopyClick();
  void PasteClick();
  void DuplicateClick();
  void AddPageClick();
  void RemovePageClick();
  void ZoomInClick();
  void ZoomOutClick();
  void ZoomLifeClick();
  void ZoomFitClick();
  void GridClick();
  void AlignClick(AlignEdge edge);
  void SameSizeClick(bool width, bool height);
  void CanvasMenu(int band, double xMm, double yMm, QPoint globalPos);

  void AddObject(ReportItem::Kind kind);
  void MoveBand(int delta);
  int TargetBand() const;  // the selected band, or the first
  bool Save();
  // Tree, property sheet, canvas, caption and actions follow the editor.
  void Refresh(bool tree = true);
  void FillPages();
  void FillTree();
  void FillFields();
  bool Load(const std::string& path);  // false with loadError_ set
  bool AskToSaveChanges();             // false: the user stays
  void UpdateCaption();
  void UpdateActions();

  std::string path_;
  Platform& platform_;
  std::unique_ptr<TemplateEditor> editor_;
  std::string loadError_;
  bool updating_ = false;  // controls being filled from the editor

  QComboBox* CbPage = nullptr;
  QTreeWidget* TvObjects = nullptr;
  QListWidget* LbFields = nullptr;
  QPushButton* BtInsertField = nullptr;
  QPushButton* BtPreview = nullptr;
  QScrollArea* ScDesign = nullptr;
  TemplateCanvas* PnDesign = nullptr;
  DesignerProperties* PnProperties = nullptr;
  QPushButton *BtAddText = nullptr, *BtAddLine = nullptr, *BtAddFrame = nullptr;
  QPushButton *BtAddPicture = nullptr, *BtDelete = nullptr, *BtUndo = nullptr, *BtRedo = nullptr;
  QPushButton *BtAddBand = nullptr, *BtDeleteBand = nullptr, *BtBandUp = nullptr,
              *BtBandDown = nullptr;
  QPushButton *BtSave = nullptr, *BtHelp = nullptr, *BtExit = nullptr;
  QAction *AcUndo = nullptr, *AcRedo = nullptr, *AcGrid = nullptr, *AcRemovePage = nullptr;
};

}  // namespace ked
