// Window tests: real widgets on the offscreen platform, French conventions;
// `--locale fr_FR.UTF-8` runs them in the users' own locale too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/ui/ProgramFonts.h"
#include "support/ui/ProgramFolderGuard.h"
#include "support/ui/TestLocale.h"

int main(int argc, char** argv) {
  ked::test::UseLocaleFromArguments(argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QApplication app(argc, argv);
  // The fonts the program carries beside it on Windows (fonts/ of bin).
  ked::AddProgramFonts(QApplication::applicationDirPath());
  ::testing::InitGoogleTest(&argc, argv);
  const ked::test::ProgramFolderGuard programFolder(KED_TEST_BIN_DIR);
  const int result = RUN_ALL_TESTS();
  return programFolder.Unchanged() ? result : 1;
}
