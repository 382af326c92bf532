// Editing in the designer with the mouse and the keyboard: a picture from a
// PNG file, Ctrl+click to select several objects, the arrow keys, the grid,
// align and same size, the clipboard, and zoom.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include "platform/FileIO.h"
#include "report/Base64.h"
#include "report/ReportTestTemplates.h"
#include "report/ui/TemplateCanvas.h"
#include "report/ui/DesignerWindowTest.h"
#include "report/ui/TfrDesignerWindow.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

class DesignerEditingTest : public test::DesignerWindowTest {
 protected:
  void SetUp() override {
    Open("Poules.frf", test::kPoolTemplate);
  }
  void Trigger(const char* action) {
    auto* found = window->findChild<QAction*>(action);
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
  }
  void Click(const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  QPoint CanvasPoint(double xMm, double yMm) {
    return window->Canvas()->PointOf(xMm, yMm).toPoint();
  }
  const TemplateEditor& Editor() { return *window->Editor(); }
  const ReportItem& Item(int band, int object) {
    return Editor().Page().bands.at(band).objects.at(object).item;
  }

};

// JPEG is read by a plugin of Qt, which the program's folder must carry.
TEST_F(DesignerEditingTest, APictureFromAJpegFileIsTakenToo) {
  QImage photo(40, 40, QImage::Format_RGB32);
  photo.fill(Qt::darkGreen);
  const std::string jpeg = dir.File("photo.jpg");
  ASSERT_TRUE(photo.save(QString::fromStdString(jpeg), "JPG"));
  fake.fileAnswers = {jpeg};
  Click("BtAddPicture");
  EXPECT_TRUE(fake.CallsOf("MessageBox").empty());
  ASSERT_NE(Editor().Selected(), nullptr);
  EXPECT_EQ(Editor().Selected()->item.kind, ReportItem::Kind::Picture);
  EXPECT_EQ(Editor().Selected()->item.height, 30);
}

TEST_F(DesignerEditingTest, APictureFromAPngFileIsKeptInTheTemplate) {
  QImage logo(60, 30, QImage::Format_RGB32);  // twice as wide as high
  logo.fill(Qt::darkBlue);
  const std::string png = dir.File("logo.png");
  ASSERT_TRUE(logo.save(QString::fromStdString(png), "PNG"));
  ASSERT_TRUE(WriteFileBytes(dir.File("faux.png"), "pas une image"));
  fake.fileAnswers = {png, dir.File("faux.png"), ""};
  Click("BtAddPicture");
  ASSERT_NE(Editor().Selected(), nullptr);
  EXPECT_EQ(Editor().Selected()->item.kind, ReportItem::Kind::Picture);
  EXPECT_EQ(Editor().Selected()->item.width, 30);
  EXPECT_EQ(Editor().Selected()->item.height, 15);
  Click("BtAddPicture");  // not an image: said, nothing added
  Click("BtAddPicture");  // cancelled
  auto boxes = fake.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Le fichier " + dir.File("faux.png") + " n'est pas une image PNG ou JPEG.");
  auto dialogs = fake.CallsOf("OpenFileDialog");
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_NE(dialogs[0].dialog.filter.find("*.png"), std::string::npos);
  Click("BtSave");
  const std::string saved = *ReadFileBytes(path);
  EXPECT_NE(saved.find("  picture 0 5 30 15 \"" + EncodeBase64(*ReadFileBytes(png)) + "\"\n"),
            std::string::npos);
  TemplateParseError error;
  ASSERT_TRUE(ParseTemplate(saved, error)) << error.message;
}

TEST_F(DesignerEditingTest, SeveralObjectsMoveAlignAndCopyTogether) {
  Trigger("AcGrid");  // off: 0.1 mm steps
  EXPECT_FALSE(Editor().SnapToGrid());
  auto* canvas = window->Canvas();
  // The footer band Pied, drawn from 60 mm, 30 mm high: its text 10..90 x 60..65.
  QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(20, 57));  // its caption
  ASSERT_EQ(Editor().Selection(), (ObjectRef{3, -1}));
  window->findChild<QDoubleSpinBox*>("SpBandHeight")->setValue(30);
  Trigger("AcAddFrame");  // 40 x 10 in free room, under the text: 10..50 x 65..75
  EXPECT_EQ(Item(3, 1).y, 5);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(20, 70));
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, CanvasPoint(20, 62));
  ASSERT_EQ(Editor().SelectedObjects().size(), 2u);
  EXPECT_EQ(Editor().Selection(), (ObjectRef{3, 0}));  // the last clicked is the current one
  QTest::keyClick(canvas, Qt::Key_Down);
  QTest::keyClick(canvas, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_NEAR(Item(3, 0).y, 1.1, 1e-9);
  EXPECT_NEAR(Item(3, 1).y, 6.1, 1e-9);
  Trigger("AcAlignRight");  // to the text's right edge
  EXPECT_NEAR(Item(3, 1).x, 40, 1e-9);
  Trigger("AcSameHeight");
  EXPECT_EQ(Item(3, 1).height, 5);

  Trigger("AcCopy");
  EXPECT_NE(QApplication::clipboard()->text().indexOf("frame "), -1);
  QTest::mouseClick(canvas, Qt::LeftButton, {}, CanvasPoint(50, 22));  // the header band
  Trigger("AcPaste");
  EXPECT_EQ(Editor().Page().bands[0].objects.size(), 3u);
  Trigger("AcDuplicate");
  EXPECT_EQ(Editor().Page().bands[0].objects.size(), 5u);
  Trigger("AcCut");
  EXPECT_EQ(Editor().Page().bands[0].objects.size(), 3u);
  // Each of these was one step: nine undos give the template back.
  for (int i = 0; i < 9; ++i) QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_FALSE(Editor().Modified());
  EXPECT_EQ(Editor().Text(), test::kPoolTemplate);
}

TEST_F(DesignerEditingTest, ControlWheelZoomsAndFitShowsTheWholePage) {
  auto* canvas = window->Canvas();
  const int width = canvas->width();
  QWheelEvent up(QPointF(50, 50), canvas->mapToGlobal(QPointF(50, 50)), {}, {0, 120}, Qt::NoButton,
                 Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(canvas, &up);
  EXPECT_DOUBLE_EQ(canvas->Zoom(), 1.25);
  EXPECT_GT(canvas->width(), width);
  Trigger("AcZoomFit");
  const QSize room = window->findChild<QScrollArea*>("ScDesign")->viewport()->size();
  EXPECT_LE(canvas->width(), room.width());
  EXPECT_LE(canvas->height(), room.height());
  Trigger("AcZoomLife");
  EXPECT_EQ(canvas->width(), width);
}

}  // namespace
}  // namespace ked
