// The designer's property sheet and canvas on a committee form: page setup,
// band properties (typed and dragged), every option of an object, a new text
// placed by a double click, undo and redo from the keyboard, and the file that
// changes only where the user changed it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "platform/FileIO.h"
#include "platform/TextLines.h"
#include "report/ui/TemplateCanvas.h"
#include "report/ui/DesignerWindowTest.h"
#include "report/ui/TfrDesignerWindow.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

class DesignerSheetTest : public test::DesignerWindowTest {
 protected:
  void SetUp() override {
    original = *ReadFileBytes(std::string(KED_SOURCE_DIR) + "/install/commis.frf");
    Open("commis.frf", original);
  }
  template <class T>
  T* Control(const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Select(int band, int object) {
    auto* tree = Control<QTreeWidget>("TvObjects");
    QTreeWidgetItem* item = tree->topLevelItem(band);
    tree->setCurrentItem(object < 0 ? item : item->child(object));
  }
  void Type(const char* name, const QString& text) {
    auto* field = Control<QLineEdit>(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    emit field->editingFinished();
  }
  // Saves, and gives the lines that differ from the original, as (before, after).
  std::vector<std::pair<std::string, std::string>> SavedChanges() {
    QTest::mouseClick(Control<QPushButton>("BtSave"), Qt::LeftButton);
    const auto before = SplitLines(original), after = SplitLines(*ReadFileBytes(path));
    std::vector<std::pair<std::string, std::string>> changes;
    EXPECT_EQ(before.size(), after.size());
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
      if (before[i] != after[i]) changes.emplace_back(before[i], after[i]);
    return changes;
  }
  QPoint CanvasPoint(double xMm, double yMm) {
    return window->Canvas()->PointOf(xMm, yMm).toPoint();
  }

  std::string original;
};

TEST_F(DesignerSheetTest, PageSetupChangesOnlyThePageLine) {
  // Nothing selected: the sheet shows the page.
  auto* paper = Control<QComboBox>("CbPaper");
  ASSERT_TRUE(paper->isVisible());
  EXPECT_EQ(paper->currentText(), "A4");
  EXPECT_FALSE(Control<QDoubleSpinBox>("SpPageWidth")->isEnabled());
  Control<QComboBox>("CbOrientation")->setCurrentIndex(1);  // Paysage
  for (const char* margin : {"SpMarginLeft", "SpMarginTop", "SpMarginRight", "SpMarginBottom"})
    Control<QDoubleSpinBox>(margin)->setValue(10);
  EXPECT_EQ(window->Editor()->Page().widthMm, 297);
  auto changes = SavedChanges();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second, "page A4 landscape margins 10 10 10 10");

  paper->setCurrentText("Personnalisé");
  auto* width = Control<QDoubleSpinBox>("SpPageWidth");
  EXPECT_TRUE(width->isEnabled());
  width->setValue(250);
  EXPECT_EQ(SavedChanges().at(0).second, "page 250 210 margins 10 10 10 10");
  Control<QDoubleSpinBox>("SpMarginLeft")->setValue(245);  // nothing left: refused
  EXPECT_EQ(window->Editor()->Page().marginLeft, 10);
  EXPECT_EQ(Control<QDoubleSpinBox>("SpMarginLeft")->value(), 10);
}

TEST_F(DesignerSheetTest, BandPropertiesAreTypedOrDragged) {
  Select(1, -1);  // band masterdata Competition height 33
  auto* height = Control<QDoubleSpinBox>("SpBandHeight");
  ASSERT_TRUE(height->isVisible());
  EXPECT_EQ(height->value(), 33);
  Control<QComboBox>("CbBandKind")->setCurrentIndex(6);  // Enfant
  Type("EdBandName", "Epreuve");
  Type("EdBandCondition", "MiTemps");
  Control<QCheckBox>("CkBandConditionNot")->setChecked(true);
  height->setValue(35);
  Type("EdBandName", "deux mots");  // not one word: refused
  EXPECT_EQ(Control<QLineEdit>("EdBandName")->text(), "Epreuve");
  auto changes = SavedChanges();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "band masterdata Competition height 33");
  EXPECT_EQ(changes[0].second, "band child Epreuve height 35 if not MiTemps");

  // The lower edge of the band dragged down 5 mm: one step of undo.
  const TemplateEditor& editor = *window->Editor();
  const double edge = editor.BandTop(1) + 35, x = 100;
  auto* canvas = window->Canvas();
  QTest::mousePress(canvas, Qt::LeftButton, {}, CanvasPoint(x, edge));
  for (double dy = 1; dy <= 5; dy += 1) QTest::mouseMove(canvas, CanvasPoint(x, edge + dy));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, CanvasPoint(x, edge + 5));
  EXPECT_EQ(editor.Page().bands[1].heightMm, 40);
  EXPECT_EQ(height->value(), 40);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor.Page().bands[1].heightMm, 35);
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(editor.Page().bands[1].heightMm, 40);
}

TEST_F(DesignerSheetTest, EveryOptionOfATextAndALine) {
  Select(1, 1);  // text 0 7 30 6 valign bottom "Compétition :"
  ASSERT_TRUE(Control<QPlainTextEdit>("EdText")->isVisible());
  Control<QFontComboBox>("CbFontName")->setCurrentFont(QFont("DejaVu Serif"));
  Control<QDoubleSpinBox>("SpFontSize")->setValue(9);
  Control<QCheckBox>("CkUnderline")->setChecked(true);
  Control<QComboBox>("CbAlign")->setCurrentIndex(2);
  Control<QComboBox>("CbVAlign")->setCurrentIndex(1);
  Control<QCheckBox>("CkFrameLeft")->setChecked(true);
  Control<QCheckBox>("CkFrameBottom")->setChecked(true);
  Control<QDoubleSpinBox>("SpLineWidth")->setValue(0.5);
  auto* format = Control<QComboBox>("CbFormat");
  format->setCurrentIndex(format->findText("0,00"));
  emit format->activated(format->currentIndex());
  Control<QCheckBox>("CkNoWrap")->setChecked(true);
  Type("EdCondition", "Payant");
  Type("EdColor", "#C00000");
  Type("EdFill", "jaune");  // not a colour: left as it was
  EXPECT_EQ(Control<QLineEdit>("EdFill")->text(), "");
  Type("EdFill", "#ffff00");
  Select(2, 3);  // frame 0 13 88 24 width 0.2 of band Parties
  EXPECT_FALSE(Control<QComboBox>("CbAlign")->isEnabled());  // texts only
  Control<QDoubleSpinBox>("SpLineWidth")->setValue(0.4);
  Type("EdColor", "#0000ff");
  auto changes = SavedChanges();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].second,
            "  text 0 7 30 6 font \"DejaVu Serif\" 9 underline align right valign middle frame lb "
            "width 0.5 format \"0,00\" nowrap color #c00000 fill #ffff00 if Payant \"Compétition :\"");
  EXPECT_EQ(changes[1].second, "  frame 0 13 88 24 width 0.4 color #0000ff");
}

TEST_F(DesignerSheetTest, ATextTooLongForItsBoxIsGivenItsFittingRule) {
  Select(1, 1);  // text 0 7 30 6 valign bottom "Compétition :"
  auto* fit = Control<QComboBox>("CbFit");
  auto* minimum = Control<QDoubleSpinBox>("SpFitMinSize");
  EXPECT_EQ(fit->currentText(), "Coupé (signalé)");  // as the template was written
  EXPECT_FALSE(minimum->isEnabled());
  fit->setFocus();
  QTest::keyClick(fit, Qt::Key_Down);
  EXPECT_EQ(fit->currentText(), "Police réduite");
  ASSERT_TRUE(minimum->isEnabled());
  minimum->setFocus();
  minimum->selectAll();
  QTest::keyClicks(minimum, "5");
  QTest::keyClick(minimum, Qt::Key_Return);
  Select(1, 2);
  QTest::keyClick(fit, Qt::Key_Down);
  QTest::keyClick(fit, Qt::Key_Down);  // "Renvoi à la ligne"
  EXPECT_FALSE(minimum->isEnabled());
  Select(2, 3);  // a frame: no fitting rule
  EXPECT_FALSE(fit->isEnabled());
  const auto changes = SavedChanges();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].second, "  text 0 7 30 6 valign bottom fit shrink 5 \"Compétition :\"");
  EXPECT_NE(changes[1].second.find(" fit wrap "), std::string::npos) << changes[1].second;
}

TEST_F(DesignerSheetTest, ADoubleClickPlacesANewTextThere) {
  const TemplateEditor& editor = *window->Editor();
  Select(7, -1);  // the last band, Signatures: a new band after it
  QTest::mouseClick(Control<QPushButton>("BtAddBand"), Qt::LeftButton);
  const int band = 8;
  ASSERT_EQ(editor.Page().bands.size(), 9u);
  EXPECT_EQ(editor.Page().bands[band].name, "Bande1");
  // 40 mm from the band's left and 3 mm down.
  const double left = editor.Page().marginLeft;
  QTest::mouseDClick(window->Canvas(), Qt::LeftButton, {},
                     CanvasPoint(left + 40, editor.BandTop(band) + 3));
  const TemplateObject* added = editor.Selected();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(editor.Selection()->band, band);
  EXPECT_EQ(added->item.x, 40);
  EXPECT_EQ(added->item.y, 3);
  EXPECT_EQ(added->item.text, "Texte");
  // The button puts one in free room: never on an object.
  QTest::mouseClick(Control<QPushButton>("BtAddText"), Qt::LeftButton);
  const ReportItem& free = editor.Selected()->item;
  for (const auto& object : editor.Page().bands[band].objects) {
    if (&object.item == &free) continue;
    const ReportItem& o = object.item;
    EXPECT_FALSE(free.x < o.x + std::max(o.width, 0.5) && o.x < free.x + free.width &&
                 free.y < o.y + std::max(o.height, 0.5) && o.y < free.y + free.height)
        << o.text;
  }
  // Undone three times from the keyboard, then the file is as it was.
  for (int i = 0; i < 3; ++i) QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(editor.Modified());
  EXPECT_TRUE(SavedChanges().empty());
  EXPECT_EQ(*ReadFileBytes(path), original);
}

TEST_F(DesignerSheetTest, AFailedSaveSaysSoAndStaysOpen) {
  Select(0, 0);
  QTest::mouseClick(Control<QPushButton>("BtDelete"), Qt::LeftButton);
  std::filesystem::remove_all(dir.File(""));  // the folder is gone
  fake.boxAnswers = {BtnYes};
  QTest::mouseClick(Control<QPushButton>("BtExit"), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
  auto boxes = fake.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].kind, MessageKind::Error);
  // The file, then why it could not be written.
  EXPECT_EQ(boxes[1].text, "Impossible d'enregistrer le fichier " + path + " : le dossier n'existe pas.");
  EXPECT_TRUE(window->Editor()->Modified());
}

}  // namespace
}  // namespace ked
