#pragma once
// The designer's window tests: a template written into a scratch folder and
// the designer opened on it, shown and active when the test drives keys.
#include <gtest/gtest.h>

#include <QtTest/QtTest>
#include <memory>
#include <string>

#include "platform/FileIO.h"
#include "report/ui/TfrDesignerWindow.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked::test {

class DesignerWindowTest : public ::testing::Test {
 protected:
  // Writes `bytes` as `name` and opens the designer on it; `active` shows the
  // window and makes it the active one, which the window's keys (Ctrl+Z) need.
  void Open(const std::string& name, const std::string& bytes, bool active = true) {
    path = dir.File(name);
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    window = std::make_unique<TfrDesignerWindow>(path, fake);
    ASSERT_TRUE(window->Loaded()) << window->LoadError();
    if (!active) return;
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  FakePlatform fake;
  TempDir dir;
  std::string path;
  std::unique_ptr<TfrDesignerWindow> window;
};

}  // namespace ked::test
