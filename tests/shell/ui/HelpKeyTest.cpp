// F1 in every window opens its help page, or that of the control under the
// pointer where it has one; a ring marks the focused control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusFrame>
#include <QPushButton>
#include <QTest>

#include "balancing/ui/TFUtil_Equilibre.h"
#include "movements/ui/TFMouvChoix.h"
#include "organisation/ui/TOrga_FOrga.h"
#include "platform/ui/FocusMarker.h"
#include "platform/ui/QtText.h"
#include "pool/ui/TPoulFPrg.h"
#include "scales/ui/TUtilGhaF.h"
#include "scales/ui/TUtil_FPV.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/TApropos.h"
#include "shell/ui/TUtilFMod.h"
#include "shell/ui/TUtilf.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/UnderWine.h"

namespace ked {
namespace {

class HelpKeyTest : public ::testing::Test {
 protected:
  // F1 pressed in `window`; the help number shown, 0 for none.
  int F1In(QWidget& window) {
    platform.Clear();
    QTest::keyClick(&window, Qt::Key_F1);
    const auto shown = platform.CallsOf("ShowHelp");
    if (shown.size() != 1) return 0;
    EXPECT_EQ(shown[0].text, folder.Folder() + "Util_Ked.hlp");
    return shown[0].number;
  }
  void Show(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (QWidget* focused = window.focusWidget()) focused->clearFocus();
  }

  test::TempDir folder;
  test::FakePlatform platform;
  AppContext context{platform, folder.Folder(), LocaleFormatFrom(QLocale())};
  AppWindows windows{context};
};

TEST_F(HelpKeyTest, EveryWindowOpensItsOwnPage) {
  const std::pair<QWidget*, int> cases[] = {
      {windows.main.get(), 1},         {windows.config.get(), 10},
      {windows.pool.get(), 20},        {windows.balancing.get(), 30},
      {windows.organisation.get(), 40}, {windows.movements.get(), 50},
      {windows.vp.get(), 60},          {windows.gana.get(), 70},
      {windows.about.get(), 1}};
  for (auto [window, number] : cases) {
    Show(*window);
    EXPECT_EQ(F1In(*window), number) << window->objectName().toStdString();
    window->hide();
  }
}

TEST_F(HelpKeyTest, TheControlUnderThePointerWinsOverTheFocusedOne) {
  // Wine's offscreen windows get no enter events from a moved pointer.
  if (test::UnderWine()) GTEST_SKIP() << "no pointer under Wine's offscreen platform";
  TUtilf& main = *windows.main;
  Show(main);
  auto* rapport = main.findChild<QPushButton*>("bprapport");
  auto* appel = main.findChild<QPushButton*>("BpAppel");
  rapport->setFocus();
  QTest::mouseMove(appel);
  EXPECT_EQ(F1In(main), 6);
  // Nothing but the window's background under the pointer: the focused control's.
  QTest::mouseMove(&main, QPoint(2, main.height() - 2));
  EXPECT_EQ(F1In(main), 4);
  // A command under the pointer opens the page of what it leads to, whatever
  // has the focus (the accounting documents' button here).
  main.findChild<QPushButton*>("bpcompte")->setFocus();
  QTest::mouseMove(main.findChild<QPushButton*>("Button3"));
  EXPECT_EQ(F1In(main), 20);
  // One with no page of its own: the window's page, not the focused button's.
  QTest::mouseMove(main.findChild<QPushButton*>("BpCode"));
  EXPECT_EQ(F1In(main), 1);

  Show(*windows.pool);
  QTest::mouseMove(windows.pool->findChild<QPushButton*>("Button1"));
  EXPECT_EQ(F1In(*windows.pool), 21);
}

TEST_F(HelpKeyTest, ARingMarksTheFocusedControl) {
  ShowFocusMarker(*qApp);
  TUtilf& main = *windows.main;
  Show(main);
  auto* appel = main.findChild<QPushButton*>("BpAppel");
  appel->setFocus();
  QApplication::processEvents();
  QFocusFrame* ring = nullptr;
  for (QFocusFrame* f : main.findChildren<QFocusFrame*>())
    if (f->widget() == appel) ring = f;
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_TRUE(ring->geometry().contains(appel->geometry()));
}

}  // namespace
}  // namespace ked
