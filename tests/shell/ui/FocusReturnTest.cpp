// Closing a secondary window that has the focus gives it back to the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "movements/ui/TFMouvChoix.h"
#include "platform/ui/QtText.h"
#include "pool/ui/TPoulFPrg.h"
#include "scales/ui/TUtil_FPV.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/TUtilf.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

TEST(FocusReturn, ClosingTheActiveSecondaryWindowActivatesTheMainWindow) {
  test::TempDir folder;
  test::FakePlatform platform;
  AppContext context{platform, folder.Folder(), LocaleFormatFrom(QLocale())};
  AppWindows windows(context);
  windows.main->show();
  for (QWidget* secondary : std::initializer_list<QWidget*>{
           windows.pool.get(), windows.vp.get(), windows.movements.get()}) {
    secondary->show();
    secondary->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(secondary)) << secondary->objectName().toStdString();
    secondary->close();
    EXPECT_TRUE(QTest::qWaitForWindowActive(windows.main.get()))
        << secondary->objectName().toStdString();
  }
}

}  // namespace
}  // namespace ked
