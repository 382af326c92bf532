// The designer fits a laptop's screen (1366x768 less its task bar): a committee's
// secretary adapts its forms on the directors' own machines.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/FileIO.h"
#include "report/ui/TfrDesignerWindow.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

TEST(DesignerFit, TheMinimumSizeFitsALaptopScreen) {
  test::TempDir dir;
  test::FakePlatform fake;
  const std::string path = dir.File("commis.frf");
  ASSERT_TRUE(WriteFileBytes(path, *ReadFileBytes(std::string(KED_SOURCE_DIR) + "/install/commis.frf")));
  TfrDesignerWindow window(path, fake);
  ASSERT_TRUE(window.Loaded()) << window.LoadError();
  window.show();
  QApplication::processEvents();
  const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
  EXPECT_LE(least.width(), 1366);
  EXPECT_LE(least.height(), 740);
}

}  // namespace
}  // namespace ked
