// Desktop tests: the program's real windows and real Qt dialogs on an X
// server and window manager of their own, started here (never the user's
// display), so that activation and focus behave as on a director's desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "PrivateDesktop.h"
#include "shell/ui/ProgramSetup.h"
#include "support/ui/ProgramFolderGuard.h"
#include "support/ui/TestLocale.h"

int main(int argc, char** argv) {
  ked::test::UseLocaleFromArguments(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  ked::test::PrivateDesktop desktop;
  if (!desktop.Start()) {
    std::fprintf(stderr, "No desktop for the tests: %s\n", desktop.Error().c_str());
    return 1;
  }
  qputenv("DISPLAY", desktop.Display().c_str());
  qputenv("QT_QPA_PLATFORM", "xcb");
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QApplication app(argc, argv);
  ked::SetUpProgram(app);  // as the program does
  const ked::test::ProgramFolderGuard programFolder(KED_TEST_BIN_DIR);
  const int result = RUN_ALL_TESTS();
  return programFolder.Unchanged() ? result : 1;
}
