// Message boxes stand over the window that asked, wherever the director moved
// it, not in the middle of the screen.
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include "DesktopFixture.h"
#include "balancing/ui/TFUtil_Equilibre.h"
#include "platform/FileIO.h"

namespace ked::test {
namespace {

TEST_F(DesktopTest, ABoxOfAWindowMovedToTheRightStandsOverIt) {
  // A memorised line spoilt by hand: the balancing window asks whether to use it.
  ASSERT_TRUE(WriteFileBytes(folder.File("Equilibre.txt"), "11 1 00000100000 1-2-\r\n"));
  TFUtil_Equilibre& window = *windows->balancing;
  Click(Main(), "Button5");
  ComeBackTo(window);
  const QRect screen = window.screen()->availableGeometry();
  window.move(screen.right() - window.frameGeometry().width(), screen.bottom() - window.frameGeometry().height());
  ASSERT_TRUE(WaitFor([&] { return window.frameGeometry().right() > screen.center().x() + 100; }));
  ASSERT_TRUE(WaitForSettledFrame(window));
  window.findChild<QSpinBox*>("UpDownNbre")->stepUp();
  Click(window, "Calcul");

  QPoint boxCentre, windowCentre;
  QRect boxGeometry;
  WhenDialogShows([&](QWidget* question) {
    // The window manager's frame reaches Qt a moment after the box is active.
    EXPECT_TRUE(WaitForSettledFrame(*question));
    boxCentre = question->frameGeometry().center();
    boxGeometry = question->geometry();
    windowCentre = window.frameGeometry().center();
    WhenDialogShows([&](QWidget* refusal) { Press(refusal, "&Oui"); });
    Press(question, "&Oui");
  });
  Click(window, "Optimisation");
  EXPECT_LT((boxCentre - windowCentre).manhattanLength(), 60)
      << "box at " << boxCentre.x() << "," << boxCentre.y() << ", window at " << windowCentre.x()
      << "," << windowCentre.y() << ", box's own area at " << boxGeometry.x() << ","
      << boxGeometry.y() << " " << boxGeometry.width() << "x" << boxGeometry.height();
}

}  // namespace
}  // namespace ked::test
