#pragma once
// Moving the activation between windows in window tests, as the director does
// with the mouse. The offscreen platform activates windows for real, so the
// windows see what they see on a desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace ked::test {

// Makes `window` the active window, as a click on it does.
inline void Activate(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The director goes to another window of the program and comes back.
inline void VisitAnotherWindow(QWidget& window) {
  QWidget other;
  other.setWindowTitle("autre fenêtre du programme");
  Activate(other);
  ASSERT_FALSE(window.isActiveWindow());
  Activate(window);
}

// The director goes to another application and comes back: Qt then activates
// the same window again, with no other window of the program in between.
inline void ReturnFromAnotherApplication(QWidget& window) {
  QEvent again(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &again);
}

}  // namespace ked::test
