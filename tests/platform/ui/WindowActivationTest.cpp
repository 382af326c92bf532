// When a window counts as activated: moves between the program's windows and
// the closing of a program window it opened do; a return from another
// application and a return from its own boxes (one or several) do not, unless
// the window asks for its own boxes to count.
#include "platform/ui/WindowActivation.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

using test::Activate;
using test::ReturnFromAnotherApplication;

class WindowActivationTest : public ::testing::Test {
 protected:
  void Watch(OwnDialogs ownDialogs) {
    WatchActivation(&window, [this] { ++activations; }, ownDialogs);
  }

  QWidget window;
  QWidget other;
  int activations = 0;
};

TEST_F(WindowActivationTest, MovesBetweenTheProgramsWindowsActivate) {
  Watch(OwnDialogs::NotActivation);
  Activate(window);
  EXPECT_EQ(activations, 1);
  Activate(other);
  EXPECT_EQ(activations, 1);
  Activate(window);
  EXPECT_EQ(activations, 2);
}

TEST_F(WindowActivationTest, ReturnFromAnotherApplicationDoesNot) {
  Watch(OwnDialogs::Activation);
  Activate(window);
  ReturnFromAnotherApplication(window);
  ReturnFromAnotherApplication(window);
  EXPECT_EQ(activations, 1);
}

TEST_F(WindowActivationTest, OwnBoxesAreNoActivationUnlessAskedFor) {
  struct Case {
    OwnDialogs ownDialogs;
    int boxes;
    int expected;
  };
  for (const Case c : {Case{OwnDialogs::NotActivation, 1, 1}, Case{OwnDialogs::NotActivation, 2, 1},
                       Case{OwnDialogs::Activation, 1, 2}}) {
    QWidget watched;
    int count = 0;
    WatchActivation(&watched, [&count] { ++count; }, c.ownDialogs);
    Activate(watched);
    for (int i = 0; i < c.boxes; ++i) {
      QMessageBox box(QMessageBox::Information, "Utilitaire", "un message", QMessageBox::Ok,
                      &watched);
      QTimer::singleShot(50, &box, [&box] { box.accept(); });
      box.exec();
    }
    QTest::qWait(50);
    if (!watched.isActiveWindow()) Activate(watched);  // as the window system gives it back
    EXPECT_EQ(count, c.expected) << c.boxes << " box(es)";
  }
}

TEST_F(WindowActivationTest, ClosingAProgramWindowItOpenedActivates) {
  Watch(OwnDialogs::NotActivation);
  Activate(window);
  QDialog preview(&window);
  MarkAsProgramWindow(&preview);
  QTimer::singleShot(50, &preview, [&preview] { preview.accept(); });
  preview.exec();
  QTest::qWait(50);
  if (!window.isActiveWindow()) Activate(window);
  EXPECT_EQ(activations, 2);
}

TEST_F(WindowActivationTest, BoxOfAnotherWindowThenThisOneActivates) {
  Watch(OwnDialogs::NotActivation);
  Activate(window);
  Activate(other);
  QMessageBox box(QMessageBox::Information, "Utilitaire", "un message", QMessageBox::Ok, &other);
  QTimer::singleShot(50, &box, [&box] { box.accept(); });
  box.exec();
  Activate(window);
  EXPECT_EQ(activations, 2);
}

TEST_F(WindowActivationTest, TheHandlerEndsWithItsWindow) {
  auto watched = std::make_unique<QWidget>();
  int count = 0;
  WatchActivation(watched.get(), [&count] { ++count; });
  Activate(*watched);
  watched.reset();
  Activate(window);  // must not call into the destroyed window's handler
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace ked
