// The report designer as a secretary uses it, from the configuration window,
// on the private X server: the lower edge of a band and a text dragged with the
// mouse, saved, the file changed on those two lines only; the password not
// asked again for the next form.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "DesktopFixture.h"
#include "platform/FileIO.h"
#include "platform/TextLines.h"
#include "report/ui/TemplateCanvas.h"
#include "report/ui/TfrDesignerWindow.h"
#include "shell/ui/TUtilFMod.h"

namespace ked::test {
namespace {

class DesignerDesktopTest : public DesktopTest {
 protected:
  TUtilFMod& Config() { return *windows->config; }
  void Drag(QWidget* canvas, QPoint from, QPoint to) {
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
      QTest::mouseMove(canvas, from + (to - from) * step / 5, 10);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to, 10);
  }
};

TEST_F(DesignerDesktopTest, ABandEdgeAndATextDraggedAreSavedInTheForm) {
  const std::string original = std::string(KED_SOURCE_DIR) + "/install/commis.frf";
  std::filesystem::copy_file(original, folder.File("commis.frf"));
  Click(Main(), "BpModification");
  ComeBackTo(Config());
  QTest::keyClicks(Config().findChild<QLineEdit*>("EditPasseword"), "vermine");

  bool designed = false;
  WhenDialogShows([&](QWidget* dialog) {
    auto* designer = qobject_cast<TfrDesignerWindow*>(dialog);
    ASSERT_NE(designer, nullptr);
    TemplateCanvas* canvas = designer->Canvas();
    const TemplateEditor& editor = *designer->Editor();
    const double left = editor.Page().marginLeft;
    // Band Competition (33 mm): its lower edge 5 mm down.
    const double edge = editor.BandTop(1) + 33;
    Drag(canvas, canvas->PointOf(left + 100, edge).toPoint(),
         canvas->PointOf(left + 100, edge + 5).toPoint());
    // Its text "Compétition :" (0, 7, 30 x 6) 10 mm to the right.
    const double y = editor.BandTop(1) + 10;
    Drag(canvas, canvas->PointOf(left + 5, y).toPoint(), canvas->PointOf(left + 15, y).toPoint());
    QTest::mouseClick(designer->findChild<QPushButton*>("BtSave"), Qt::LeftButton);
    designed = true;
    QTest::mouseClick(designer->findChild<QPushButton*>("BtExit"), Qt::LeftButton);
  });
  Click(Config(), "BtCommi");
  ASSERT_TRUE(designed);

  const auto before = SplitLines(*ReadFileBytes(original));
  const auto after = SplitLines(*ReadFileBytes(folder.File("commis.frf")));
  ASSERT_EQ(before.size(), after.size());
  std::vector<std::string> changed;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i]) changed.push_back(after[i]);
  EXPECT_EQ(changed, (std::vector<std::string>{"band masterdata Competition height 38",
                                               "  text 10 7 30 6 valign bottom \"Compétition :\""}));

  // Back in the configuration window: still unlocked for the next form.
  ComeBackTo(Config());
  EXPECT_TRUE(Config().findChild<QPushButton*>("BtAppel")->isEnabled());
}

}  // namespace
}  // namespace ked::test
