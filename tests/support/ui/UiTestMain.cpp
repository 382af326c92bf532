// Window tests: real widgets on the offscreen platform, French conventions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/ui/ProgramFonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  QApplication app(argc, argv);
  // The fonts the program carries beside it on Windows (fonts/ of bin).
  ked::AddProgramFonts(QApplication::applicationDirPath());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
