// Where the program reads and writes its files: all in its own folder when it
// may write there; otherwise what it writes goes to the user's folder, which
// is read first, and nothing the installation held is lost on the way.
#include "platform/ProgramFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "support/SameFile.h"
#include "support/TempDir.h"

namespace ked {
namespace {

namespace fs = std::filesystem;

using test::SameFile;

class ProgramFilesTest : public ::testing::Test {
 protected:
  void Install(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(WriteFileBytes(installed.File(name), bytes));
  }
  std::string Mine(const std::string& name) const { return home.Folder() + "Util_Ked/" + name; }

  test::TempDir installed;  // the program's folder
  test::TempDir home;       // the user's data folder
};

// The running program's files are those of its executable's folder: the tests
// lie beside the installation files, as the program does.
TEST(ProgramFilesOfRunningProgram, FindsTheFilesBesideTheExecutable) {
  const ProgramFiles files = ProgramFiles::OfRunningProgram();
  EXPECT_EQ(files.ProgramFolder(), ExecutableFolder());
  for (const char* name : {"FRuser.hlp", "Util_Ked.hlp", "Poules.frf"})
    EXPECT_TRUE(FileExists(files.Read(name))) << name;
}

TEST_F(ProgramFilesTest, AWritableProgramFolderKeepsEverything) {
  Install("Poules.frf", "gabarit");
  const ProgramFiles files = ProgramFiles::For(installed.Folder(), home.Folder());
  EXPECT_EQ(files.WriteFolder(), installed.Folder());
  for (const char* name : {"Poules.frf", "Equilibre.txt", "Util_Ked.ini"}) {
    EXPECT_EQ(files.Read(name), installed.File(name)) << name;
    EXPECT_EQ(files.Write(name), installed.File(name)) << name;
  }
  EXPECT_FALSE(fs::exists(home.Folder() + "Util_Ked"));  // the user's folder is never made
}

TEST_F(ProgramFilesTest, AProgramFolderThatCannotBeWrittenSendsTheWritesToTheUser) {
  // A folder in which no file can be created, as an installed program's.
  const std::string readOnly = installed.File("Util_Ked") + "/";
  ASSERT_TRUE(WriteFileBytes(installed.File("Util_Ked"), "not a folder"));
  const ProgramFiles files = ProgramFiles::For(readOnly, home.Folder());
  EXPECT_EQ(files.WriteFolder(), home.Folder() + "Util_Ked/");
}

TEST_F(ProgramFilesTest, TheUsersCopiesAreReadFirst) {
  const ProgramFiles files(installed.Folder(), home.Folder() + "Util_Ked");
  Install("Poules.frf", "installé");
  Install("Code.pdf", "installé");
  EXPECT_EQ(files.Read("Poules.frf"), installed.File("Poules.frf"));  // no copy yet
  EXPECT_EQ(files.Read("Absent.pdf"), installed.File("Absent.pdf"));  // for its message
  fs::create_directories(Mine(""));
  ASSERT_TRUE(WriteFileBytes(Mine("POULES.FRF"), "du comité"));
  EXPECT_TRUE(SameFile(files.Read("Poules.frf"), Mine("POULES.FRF")));
  EXPECT_TRUE(SameFile(files.Read("code.PDF"), installed.File("Code.pdf")));
}

TEST_F(ProgramFilesTest, AWriteStartsFromTheInstalledFile) {
  const ProgramFiles files(installed.Folder(), home.Folder() + "Util_Ked");
  Install("Util_Ked.ini", "[Compta]\r\nCt_Nm1=du Nord\r\n");
  // The user's folder is made on the first write; the committee's settings
  // come along, and the installed file stays as it was.
  ASSERT_TRUE(WritePrivateProfileString("MiseAjour", "NoValide", "1", files.Write("Util_Ked.ini")));
  EXPECT_EQ(ReadFileBytes(Mine("Util_Ked.ini")),
            "[Compta]\r\nCt_Nm1=du Nord\r\n[MiseAjour]\r\nNoValide=1\r\n");
  EXPECT_EQ(ReadFileBytes(installed.File("Util_Ked.ini")), "[Compta]\r\nCt_Nm1=du Nord\r\n");
  EXPECT_EQ(files.Read("Util_Ked.ini"), Mine("Util_Ked.ini"));

  // Later writes keep the user's file, and a file the installation lacks starts empty.
  ASSERT_TRUE(WritePrivateProfileString("MiseAjour", "NoValide", "0", files.Write("Util_Ked.ini")));
  EXPECT_EQ(GetPrivateProfileString("MiseAjour", "NoValide", "?", files.Read("Util_Ked.ini")), "0");
  EXPECT_EQ(files.Write("Equilibre.txt"), Mine("Equilibre.txt"));
  EXPECT_FALSE(fs::exists(Mine("Equilibre.txt")));
  EXPECT_EQ(std::distance(fs::directory_iterator(installed.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace ked
