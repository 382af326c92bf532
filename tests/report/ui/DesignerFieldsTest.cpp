// The designer's fields list, inserted at the cursor of a text, into a band or
// dropped on the canvas; another template opened from File ▸ Open; the preview
// with sample values.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "platform/FileIO.h"
#include "report/ReportFields.h"
#include "report/ReportTestTemplates.h"
#include "report/ui/TemplateCanvas.h"
#include "report/ui/DesignerWindowTest.h"
#include "report/ui/TfrDesignerWindow.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

class DesignerFieldsTest : public test::DesignerWindowTest {
 protected:
  void SetUp() override {
    RegisterReportFields("Poules.frf", {{"Titre", "Poule A"}, {"Tour", "1"}, {"Visit", "DUPONT"}});
    Open("Poules.frf", test::kPoolTemplate);
  }
  void Select(int band, int object) {
    auto* tree = window->findChild<QTreeWidget*>("TvObjects");
    QTreeWidgetItem* item = tree->topLevelItem(band);
    tree->setCurrentItem(object < 0 ? item : item->child(object));
  }
  void Click(const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  const TemplateEditor& Editor() { return *window->Editor(); }

};

TEST_F(DesignerFieldsTest, TheListIsTheWindowsVariablesAndThePageNumber) {
  QListWidget* fields = window->Fields();
  QStringList shown;
  for (int i = 0; i < fields->count(); ++i) shown << fields->item(i)->text();
  EXPECT_EQ(shown, QStringList({"[Titre]", "[Tour]", "[Visit]", "[PAGE#]"}));
  EXPECT_EQ(fields->item(0)->toolTip(), "Exemple : Poule A");
}

TEST_F(DesignerFieldsTest, AFieldGoesAtTheCursorOfATextOrIntoABand) {
  Select(1, 0);  // "Tour [Tour]"
  auto* text = window->findChild<QPlainTextEdit*>("EdText");
  QTextCursor cursor = text->textCursor();
  cursor.setPosition(4);  // after "Tour"
  text->setTextCursor(cursor);
  window->Fields()->setCurrentRow(0);
  Click("BtInsertField");
  EXPECT_EQ(Editor().Selected()->item.text, "Tour[Titre] [Tour]");
  Select(3, -1);  // the footer band: a new text holding the field
  window->Fields()->setCurrentRow(3);
  Click("BtInsertField");
  ASSERT_NE(Editor().Selected(), nullptr);
  EXPECT_EQ(Editor().Selected()->item.text, "[PAGE#]");
  EXPECT_EQ(Editor().Selection()->band, 3);
}

TEST_F(DesignerFieldsTest, AFieldDroppedOnABandBecomesATextThere) {
  auto* canvas = window->Canvas();
  QMimeData data;
  data.setText("[Visit]");
  // Band Donnees2 drawn from 45 mm, 10 mm from the page's left edge.
  const QPointF at = canvas->PointOf(40, 52);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(canvas, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(canvas, &drop);
  ASSERT_NE(Editor().Selected(), nullptr);
  EXPECT_EQ(Editor().Selection()->band, 2);
  EXPECT_EQ(Editor().Selected()->item.text, "[Visit]");
  EXPECT_EQ(Editor().Selected()->item.x, 30);
  EXPECT_EQ(Editor().Selected()->item.y, 4);  // 7 mm down, kept inside the 10 mm band
}

TEST_F(DesignerFieldsTest, OpenAnotherTemplateAndPreviewWithSamples) {
  const std::string other = dir.File("commis.frf");
  ASSERT_TRUE(WriteFileBytes(other, "KEDFRF 1\npage A5\nband title T height 10\n  text 0 0 50 5 \"[Nom]\"\n"));
  Select(0, 0);
  Click("BtDelete");  // a change: opening asks first
  fake.boxAnswers = {BtnNo};
  fake.fileAnswers = {other};
  window->findChild<QAction*>("AcOpen")->trigger();
  EXPECT_EQ(window->Path(), other);
  EXPECT_EQ(window->windowTitle(), "Modèle d'état - commis.frf");
  EXPECT_FALSE(Editor().Modified());
  EXPECT_EQ(Editor().Page().widthMm, 148);
  EXPECT_EQ(window->Fields()->count(), 1);  // [PAGE#] only
  EXPECT_EQ(*ReadFileBytes(path), test::kPoolTemplate);  // "Non": not saved
  auto dialogs = fake.CallsOf("OpenFileDialog");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_NE(dialogs[0].dialog.filter.find("*.frf"), std::string::npos);

  Click("BtPreview");
  ASSERT_EQ(fake.previews.size(), 1u);
  const auto& items = fake.previews[0]->pages.at(0).items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "[Nom]");  // no sample for it: its name shows
}

// F1 opens the designer's own page of its help file, and that page speaks of
// what the designer offers.
TEST_F(DesignerFieldsTest, F1OpensTheDesignersHelpPage) {
  QTest::keyClick(window.get(), Qt::Key_F1);
  auto help = fake.CallsOf("ShowHelp");
  ASSERT_EQ(help.size(), 1u);
  EXPECT_NE(help[0].text.find("FRuser.hlp"), std::string::npos);
  EXPECT_EQ(help[0].number, 2);
  const std::string page = *ReadFileBytes(std::string(KED_SOURCE_DIR) + "/install/FRuser.hlp");
  const std::string section = page.substr(page.find("[2] "));
  for (const char* topic : {"Page", "Bandes", "Image", "Champs", "Ctrl+Z", "Ctrl+Y", "Aperçu",
                            "Ouvrir", "Grille", "[PAGE#]", "Ctrl+molette"})
    EXPECT_NE(section.find(topic), std::string::npos) << topic;
}

}  // namespace
}  // namespace ked
