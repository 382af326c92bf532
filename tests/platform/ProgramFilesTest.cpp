// Where the program reads and writes its files: all in its own folder when it
// may write there; otherwise what it writes goes to the user's folder, which
// is read first, and nothing the installation held is lost on the way.
#include "platform/ProgramFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "support/FileFaultScope.h"
#include "support/SameFile.h"
#include "support/ScopedEnvironment.h"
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

#ifndef _WIN32
// An installation under /usr or /opt keeps nothing of its own, even for root
// (sudo), who could write there: what root saved would be root's alone, and
// unreadable to every other user of the installation.
TEST_F(ProgramFilesTest, AnInstallationInTheSystemsFolderSendsEvenRootsWritesToTheUser) {
  for (const char* folder : {"/usr/share/", "/usr/lib/util-ked/", "/opt/util-ked/"})
    EXPECT_EQ(ProgramFiles::For(folder, home.Folder()).WriteFolder(), home.Folder() + "Util_Ked/")
        << folder;
  EXPECT_EQ(ProgramFiles::For(installed.Folder(), home.Folder()).WriteFolder(), installed.Folder());
}
#endif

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

// The first copy of an installed file is a write like any other: whole,
// readable by the user alone, and a failure is told by the write that
// needed the copy, which never starts from nothing instead.
TEST_F(ProgramFilesTest, TheFirstCopyIsWholePrivateAndItsFailureTold) {
  const std::string committee = "[Compta]\r\nCt_Nm1=du Nord\r\n[Ftp]\r\nCt_Nm4=\r\n";
  Install("Util_Ked.ini", committee);
#ifndef _WIN32
  ASSERT_EQ(::chmod(installed.File("Util_Ked.ini").c_str(), 0644), 0);
#endif
  const ProgramFiles files(installed.Folder(), home.Folder() + "Util_Ked");
  struct Case {
    FileFault fault;
    std::string on;       // the path the fault strikes
    std::string message;  // of the write that needed the copy
  };
  const Case cases[] = {
      {FileFault::Read, installed.File("Util_Ked.ini"),
       "Impossible de lire le fichier " + installed.File("Util_Ked.ini") +
           " : erreur d'entrée-sortie du disque."},
      {FileFault::DiskFull, Mine("Util_Ked.ini"),
       "Impossible d'enregistrer le fichier " + Mine("Util_Ked.ini") + " : le disque est plein."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(test::FileFaultName(c.fault));
    {
      test::FileFaultScope fault(c.fault, c.on);
      const std::string mine = files.Write("Util_Ked.ini");
      EXPECT_FALSE(fs::exists(mine));  // no cut copy
      const FileResult result = WritePrivateProfileString("Ftp", "Ct_Nm4", "secret", mine);
      EXPECT_FALSE(result.ok);
      EXPECT_EQ(result.message, c.message);
      EXPECT_FALSE(fs::exists(mine));  // nor a file of the one key
    }
  }
  ASSERT_TRUE(WritePrivateProfileString("Ftp", "Ct_Nm4", "secret", files.Write("Util_Ked.ini")));
  EXPECT_EQ(ReadFileBytes(Mine("Util_Ked.ini")), IniWithValue(committee, "Ftp", "Ct_Nm4", "secret"));
#ifndef _WIN32
  struct stat info{};
  ASSERT_EQ(::stat(Mine("Util_Ked.ini").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
#endif
}

// The user's data folder from the system's own variables first; relative
// values are some mistake and are passed over.
TEST(UserDataHome, TheSystemsOwnFolderComesFirst) {
  test::TempDir local, roaming, xdg, home;
  test::ScopedEnvironment environment;
  environment.Set("HOME", home.path().string());
  const std::string homeShare = JoinPath(home.path().string(), ".local/share") + "/";
  struct Case {
    std::optional<std::string> localAppData, appData, xdgDataHome;
    std::string expected;
  };
#ifdef _WIN32
  const Case cases[] = {
      {local.Folder(), roaming.Folder(), xdg.Folder(), local.Folder()},
      {std::nullopt, roaming.Folder(), xdg.Folder(), roaming.Folder()},
      {"relatif", std::nullopt, xdg.Folder(), xdg.Folder()},
      {std::nullopt, std::nullopt, std::nullopt, homeShare},
  };
#else
  const Case cases[] = {
      {local.Folder(), roaming.Folder(), xdg.Folder(), xdg.Folder()},
      {local.Folder(), std::nullopt, "relatif", local.Folder()},
      {std::nullopt, roaming.Folder(), std::nullopt, homeShare},
  };
#endif
  for (const Case& c : cases) {
    environment.Set("LOCALAPPDATA", c.localAppData);
    environment.Set("APPDATA", c.appData);
    environment.Set("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(UserDataHome(), c.expected) << c.localAppData.value_or("-") << " "
                                          << c.appData.value_or("-") << " "
                                          << c.xdgDataHome.value_or("-");
  }
}

// A user name with letters outside every Windows code page still gives its folder.
TEST(UserDataHome, AUsersFolderWithAnyLettersIsKept) {
  test::TempDir base;
  const std::string folder = base.Folder() + "Łukasz Ωmega";
  fs::create_directories(PathFromUtf8(folder));
  test::ScopedEnvironment environment;
  environment.Set("LOCALAPPDATA", folder);
  environment.Set("XDG_DATA_HOME", std::nullopt);
  EXPECT_EQ(UserDataHome(), folder + "/");
  const ProgramFiles files(base.Folder(), JoinPath(UserDataHome(), kUserFolderName));
  ASSERT_TRUE(WriteFileBytes(files.Write("Equilibre.txt"), "étude"));
  EXPECT_EQ(ReadFileBytes(folder + "/Util_Ked/Equilibre.txt"), "étude");
}

#ifdef _WIN32
// Installed in Program Files, the program keeps nothing in its folder, even
// where the user may write there (an administrator, Wine).
TEST_F(ProgramFilesTest, AProgramInProgramFilesWritesIntoTheUsersFolder) {
  test::ScopedEnvironment environment;
  environment.Set("ProgramFiles", installed.path().string());
  environment.Set("ProgramW6432", std::nullopt);
  environment.Set("ProgramFiles(x86)", std::nullopt);
  fs::create_directories(installed.path() / "Util_Ked");
  // Qt gives the program's folder with forward slashes.
  std::string folder = installed.Folder() + "Util_Ked/";
  std::replace(folder.begin(), folder.end(), '\\', '/');
  const ProgramFiles files = ProgramFiles::For(folder, home.Folder());
  EXPECT_EQ(files.WriteFolder(), home.Folder() + "Util_Ked/");
  // Beside Program Files, a copy on a USB key keeps its files.
  EXPECT_EQ(ProgramFiles::For(home.Folder(), home.Folder()).WriteFolder(), home.Folder());
}
#endif

}  // namespace
}  // namespace ked
