// An installed program, whose folder cannot be written: a day of work writes
// every file into the user's folder and leaves the installation as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>

#include "balancing/ui/TFUtil_Equilibre.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "pool/ui/TPoulFPrg.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/TUtilFMod.h"
#include "shell/ui/TUtilf.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] =
          ReadFileBytes(entry.path().string()).value_or("<unreadable>");
  return files;
}

TEST(InstalledProgram, WritesOnlyIntoTheUsersFolder) {
  test::TempDir installed, home, lists;
  for (const char* file : {"Util_Ked.bck", "Equilibrage.frf", "Poules.frf", "commis.frf"})
    fs::copy_file(std::string(KED_TEST_BIN_DIR) + "/" + file, installed.File(file));
  ASSERT_TRUE(WriteFileBytes(installed.File("Util_Ked.ini"), "[Compta]\r\nCt_Nm1=du Nord\r\n"));
  const auto before = Contents(installed.path());
  const std::string mine = home.Folder() + "Util_Ked/";

  test::FakePlatform platform;
  AppContext context{platform, ProgramFiles(installed.Folder(), mine), LocaleFormat::French()};
  AppWindows windows(context);
  TUtilf& main = *windows.main;
  EXPECT_TRUE(main.windowTitle().endsWith("du Nord"));  // the installed settings are read

  // The update switch, an export, a balancing study, an import, a saved configuration.
  main.findChild<QAction*>("Nepasvrifierautomatiquementlamisejour1")->trigger();
  QTest::mouseClick(main.findChild<QPushButton*>("BpWappel"), Qt::LeftButton);
  EXPECT_EQ(platform.CallsOf("ShellOpen").at(0).text, mine + "appel.doc");

  QTest::mouseClick(main.findChild<QPushButton*>("Button5"), Qt::LeftButton);
  QTest::mouseClick(windows.balancing->findChild<QPushButton*>("Optimisation"), Qt::LeftButton);
  // The search runs on other threads: its study is stored when it ends.
  for (int waited = 0; windows.balancing->Searching() && waited < 60000; waited += 5)
    QTest::qWait(5);

  ASSERT_TRUE(WriteFileBytes(lists.File("liste.txt"),
                             "#INTITULE\r\nPAS;;;;Coupe;du jour;A\r\n#INSCRITS_GROUPE\r\n"
                             "1;10;0;0;100;;;A;B;C\r\n2;9;0;0;200;;;D;E;F\r\n\r\n"));
  QTest::mouseClick(main.findChild<QPushButton*>("Button3"), Qt::LeftButton);
  platform.fileAnswers = {lists.File("liste.txt")};
  QTest::mouseClick(windows.pool->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  ASSERT_TRUE(windows.pool->PoolLoaded());

  QTest::mouseClick(main.findChild<QPushButton*>("BpModification"), Qt::LeftButton);
  test::VisitAnotherWindow(*windows.config);
  QTest::keyClicks(windows.config->findChild<QLineEdit*>("EditPasseword"), "vermine");
  QTest::mouseClick(windows.config->findChild<QPushButton*>("BtEnregistrer"), Qt::LeftButton);

  EXPECT_TRUE(platform.CallsOf("ShowMessage").empty());
  EXPECT_EQ(Contents(installed.path()), before);
  const auto written = Contents(home.path());
  for (const char* file : {"Util_Ked/Util_Ked.ini", "Util_Ked/Equilibre.txt", "Util_Ked/poules.ini",
                           "Util_Ked/appel.doc"})
    EXPECT_EQ(written.count(file), 1u) << file;
  EXPECT_EQ(written.count("Util_Ked/commis.doc"), 0u);  // only the form asked is exported
  const std::string ini = mine + "Util_Ked.ini";
  EXPECT_EQ(GetPrivateProfileString("Compta", "Ct_Nm1", "?", ini), "du Nord");
  EXPECT_EQ(GetPrivateProfileString("MiseAjour", "NoValide", "?", ini), "1");
  EXPECT_EQ(GetPrivateProfileString("Frais", "Fr_A", "?", ini), "97,6");
  EXPECT_EQ(GetPrivateProfileString("Repertoire", "Lecture", "?", mine + "poules.ini"),
            lists.Folder());
  EXPECT_EQ(written.at("Util_Ked/Equilibre.txt").substr(0, 18), "10 1 0000010000 1-");
}

}  // namespace
}  // namespace ked
