#pragma once
// The designer's property sheet: the page's setup when nothing is selected, the
// band's properties when a band is, every option of the selected object
// otherwise. Each field hands its value to the editor, which keeps it as one
// step of undo; Refresh shows the editor's state again.
#include <QStackedWidget>
#include <functional>

#include "report/TemplateEditor.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace ked {

class DesignerProperties : public QStackedWidget {
  Q_OBJECT
 public:
  DesignerProperties(TemplateEditor& editor, QWidget* parent = nullptr);

  void Refresh();
  // Called after a field changed the template.
  std::function<void()> onChanged;

  QPlainTextEdit* TextField() const { return EdText; }

 private:
  QWidget* BuildPageSheet();
  QWidget* BuildBandSheet();
  QWidget* BuildObjectSheet();
  void ShowPage();
  void ShowBand(const TemplateBand& band);
  void ShowObject(const TemplateObject& object);

  void PaperChange();
  void PageFieldChange();
  void TitleChange();
  void BandFieldChange();
  void TextChange();
  void GeometryChange();
  void FontChange();
  void OptionChange();
  void PickColor(QLineEdit* field);
  void Changed();

  TemplateEditor& editor_;
  bool updating_ = false;
  bool customPaper_ = false;  // the user chose "Personnalisé"

  // Page.
  QComboBox *CbPaper = nullptr, *CbOrientation = nullptr;
  QDoubleSpinBox *SpPageWidth = nullptr, *SpPageHeight = nullptr;
  QDoubleSpinBox *SpMarginLeft = nullptr, *SpMarginTop = nullptr, *SpMarginRight = nullptr,
                 *SpMarginBottom = nullptr;
  QLineEdit* EdTitle = nullptr;
  // Band.
  QComboBox *CbBandKind = nullptr, *CbBandDataset = nullptr;
  QLineEdit *EdBandName = nullptr, *EdBandCondition = nullptr;
  QCheckBox* CkBandConditionNot = nullptr;
  QDoubleSpinBox* SpBandHeight = nullptr;
  // Object.
  QPlainTextEdit* EdText = nullptr;
  QDoubleSpinBox *SpX = nullptr, *SpY = nullptr, *SpWidth = nullptr, *SpHeight = nullptr;
  QFontComboBox* CbFontName = nullptr;
  QDoubleSpinBox *SpFontSize = nullptr, *SpLineWidth = nullptr;
  QCheckBox *CkBold = nullptr, *CkItalic = nullptr, *CkUnderline = nullptr, *CkNoWrap = nullptr;
  QComboBox *CbAlign = nullptr, *CbVAlign = nullptr, *CbFormat = nullptr;
  QComboBox* CbFit = nullptr;  // what is done with a text too long for its box
  QDoubleSpinBox* SpFitMinSize = nullptr;
  QCheckBox *CkFrameLeft = nullptr, *CkFrameTop = nullptr, *CkFrameRight = nullptr,
            *CkFrameBottom = nullptr;
  QLineEdit *EdColor = nullptr, *EdFill = nullptr;  // "#rrggbb", empty: black, none
  QLineEdit* EdCondition = nullptr;
  QCheckBox* CkConditionNot = nullptr;
  QWidget *pageSheet_ = nullptr, *bandSheet_ = nullptr, *objectSheet_ = nullptr;
  QList<QWidget*> textOnly_;  // fields of texts, greyed for lines and frames
};

}  // namespace ked
