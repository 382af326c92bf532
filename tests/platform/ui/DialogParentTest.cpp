// Message boxes and dialogs stand over the window that asked for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/ui/QtPlatform.h"
#include "support/ui/BoxWatch.h"

namespace ked {
namespace {

using test::BoxWatch;

TEST(DialogParent, ABoxStandsOverTheActiveWindow) {
  QWidget window;
  window.setObjectName("TAsking");
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  ASSERT_EQ(QApplication::activeWindow(), &window);
  QtPlatform platform;
  BoxWatch boxes;
  platform.ShowMessage("Attention");
  platform.MessageBox(MessageKind::Warning, "Attention", BtnOk);
  ASSERT_EQ(boxes.parents.size(), 2u);
  EXPECT_EQ(boxes.parents[0], &window);
  EXPECT_EQ(boxes.parents[1], &window);
}

}  // namespace
}  // namespace ked
