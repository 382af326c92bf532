// What differs between systems in files, the same for the program everywhere.
#include "platform/FileSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

#include "platform/CommandRun.h"
#include "platform/FileIO.h"
#include "platform/SystemTime.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// Names with accents go through every call as the same UTF-8 bytes.
TEST(FileSystem, AccentedNamesAreUtf8Everywhere) {
  test::TempDir dir;
  const std::string name = "Équipes de l'été.txt";
  const std::string path = dir.Folder() + name;
  ASSERT_TRUE(WriteFileBytes(path, "x"));
  EXPECT_TRUE(FileExists(path));
  // PathFromUtf8 gives a path that std::filesystem reaches under the same name as the program's
  // own calls.
  EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(path)));
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(Utf8FromPath(entry.path().filename()));
  EXPECT_EQ(names, std::set<std::string>{name});
  // Converting a path to a native path and back gives the same bytes.
  EXPECT_EQ(Utf8FromPath(PathFromUtf8(path)), path);
}

// Letters outside every Windows code page: the names go through the
// wide-character calls there, whatever code page the program runs under.
TEST(FileSystem, NamesOutsideTheCodePagesOpenAndGo) {
  test::TempDir dir;
  const std::string path = dir.Folder() + "Łódź Ωμέγα 東京.txt";
  std::FILE* file = OpenFile(path, "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fwrite("abc", 1, 3, file), 3u);
  ASSERT_EQ(std::fclose(file), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(PathFromUtf8(path)));
  EXPECT_EQ(ReadFileBytes(path), "abc");
  EXPECT_TRUE(FileExists(path));
  // Setting the modification time by name goes through the same name conversion as opening.
  EXPECT_TRUE(SetFileModificationTime(path, 1700000000));
  EXPECT_EQ(OpenFile(dir.Folder() + "Ωabsent", "rb"), nullptr);
  EXPECT_TRUE(RemoveFile(path));
  EXPECT_FALSE(FileExists(path));
  // Removing a file that no longer exists returns false.
  EXPECT_FALSE(RemoveFile(path));
  // The template's trailing XXXXXX is filled in place, so `unique` names the created file
  // afterwards, as the check at 255 relies on.
  std::string unique = dir.Folder() + "Ωμέγα-XXXXXX";
  file = CreateUniqueFile(unique);
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_TRUE(std::filesystem::is_regular_file(PathFromUtf8(unique)));
}

TEST(FileSystem, RootedPathsStandOnTheirOwn) {
  struct Case { const char* path; bool rooted; };
  const Case cases[] = {
      {"/home/arbitre/Equilibrage_MCF.txt", true},
      {"Equilibrage_MCF.txt", false},
      {"Magic Files/Mouvement", false},
      {"", false},
#ifdef _WIN32
      {"C:\\Users\\arbitre\\Documents", true},
      {"C:/Users/arbitre/Documents", true},
      {"\\\\serveur\\partage\\fichier.txt", true},
      {"\\Magic Files\\Mouvement", true},
#else
      {"C:/Users/arbitre/Documents", false},  // a folder named "C:" here
#endif
  };
  // On other systems "C:" is just a folder name, so only a path starting with "/" is rooted there.
  for (const Case& c : cases) EXPECT_EQ(IsRootedPath(c.path), c.rooted) << c.path;
}

TEST(FileSystem, EnvironmentValuesAreUtf8) {
  test::ScopedEnvironment environment;
  environment.Set("KED_TEST_VARIABLE", "C:\\Users\\Łukasz Été");
  EXPECT_EQ(EnvironmentVariable("KED_TEST_VARIABLE"), "C:\\Users\\Łukasz Été");
  // std::nullopt removes the variable, and an unset variable reads as an empty string.
  environment.Set("KED_TEST_VARIABLE", std::nullopt);
  EXPECT_EQ(EnvironmentVariable("KED_TEST_VARIABLE"), "");
}

TEST(FileSystem, RenameOverReplacesAnExistingFile) {
  test::TempDir dir;
  ASSERT_TRUE(WriteFileBytes(dir.File("nouveau"), "nouveau"));
  ASSERT_TRUE(WriteFileBytes(dir.File("ancien"), "ancien"));
  EXPECT_TRUE(RenameOver(dir.File("nouveau"), dir.File("ancien")));
  EXPECT_EQ(ReadFileBytes(dir.File("ancien")), "nouveau");
  EXPECT_FALSE(FileExists(dir.File("nouveau")));
  // A source that does not exist is refused, and the target it would have replaced is kept.
  EXPECT_FALSE(RenameOver(dir.File("absent"), dir.File("ancien")));
  // WriteFileBytes replaces the same way.
  EXPECT_TRUE(WriteFileBytes(dir.File("ancien"), "encore"));
  EXPECT_EQ(ReadFileBytes(dir.File("ancien")), "encore");
}

TEST(FileSystem, UniqueFilesAreNewBinaryAndDated) {
  test::TempDir dir;
  std::set<std::string> names;
  // Twenty files from the same template must all get different names.
  for (int i = 0; i < 20; ++i) {
    std::string name = dir.File(".ked-XXXXXX");
    std::FILE* file = CreateUniqueFile(name);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(names.insert(name).second) << name;
    ASSERT_EQ(std::fwrite("a\nb\r\n", 1, 5, file), 5u);  // bytes as they are, no text mode
    // Each file gets a different time, 2 s apart, so that a time left over from the previous file
    // would fail the check.
    const std::time_t when = 1700000000 + i * 2;
    // The time is set through the open handle, before closing, and the check at 313 shows that
    // closing does not overwrite it.
    EXPECT_TRUE(SetFileModificationTime(file, when));
    ASSERT_EQ(std::fclose(file), 0);
    EXPECT_EQ(ReadFileBytes(name), "a\nb\r\n");
    struct stat info{};
    ASSERT_EQ(::stat(name.c_str(), &info), 0);
    EXPECT_EQ(info.st_mtime, when);
  }
  std::string bad = dir.File("no-template");
  // A name without the XXXXXX template is refused, with no file made.
  EXPECT_EQ(CreateUniqueFile(bad), nullptr);
  // Setting the time of a file that does not exist fails.
  EXPECT_TRUE(SetFileModificationTime(dir.File(".ked-none"), 0) == false);
}

TEST(FileSystem, FactsOfAnOpenFile) {
  test::TempDir dir;
  const std::string path = dir.File("forme.doc");
  ASSERT_TRUE(WriteFileBytes(path, "12345"));
  const std::time_t when = 1300000000;
  ASSERT_TRUE(SetFileModificationTime(path, when));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  const std::optional<OpenFileFacts> facts = FactsOfOpenFile(file);
  std::fclose(file);
  ASSERT_TRUE(facts);
  EXPECT_TRUE(facts->regular);
  EXPECT_EQ(facts->size, 5);
  EXPECT_EQ(facts->modified, when);
  // A folder, where the system lets it be opened as a file, is not a plain file.
  if (std::FILE* folder = std::fopen(dir.Folder().c_str(), "rb")) {
    const std::optional<OpenFileFacts> folderFacts = FactsOfOpenFile(folder);
    std::fclose(folder);
    ASSERT_TRUE(folderFacts);
    EXPECT_FALSE(folderFacts->regular);
  }
}

TEST(FileSystem, ExecutableFolderEndsWithASeparator) {
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), NativeSeparator());
  EXPECT_TRUE(std::filesystem::is_directory(PathFromUtf8(folder)));
}

// Local times at noon (never in a change of hour) read back to their instant,
// and a day past the month's end carries over into the next month.
TEST(SystemTime, LocalTimesReadBackAndCarryOver) {
  // Days 3650 to 23649 in steps of 97, 207 days in all, spread over many years and both sides of
  // any change of hour.
  for (std::time_t day = 3650; day < 3650 + 20000; day += 97) {
    const std::time_t noon = day * 86400 + 12 * 3600;
    std::tm local{};
    ASSERT_TRUE(LocalTimeOf(noon, local)) << noon;
    // The local hour of a UTC noon depends on the time zone, so it is set back to noon before
    // converting back to an instant.
    local.tm_hour = 12;
    local.tm_min = local.tm_sec = 0;
    // InstantOfLocalTime takes its argument by reference and fills in the derived fields, such as
    // tm_yday checked at 366, so it is given a copy.
    std::tm again = local;
    const auto back = InstantOfLocalTime(again);
    ASSERT_TRUE(back.has_value()) << noon;
    std::tm check{};
    ASSERT_TRUE(LocalTimeOf(*back, check));
    EXPECT_EQ(check.tm_hour, 12);
    EXPECT_EQ(check.tm_mday, local.tm_mday);
    EXPECT_EQ(again.tm_yday, local.tm_yday);
  }
  std::tm february{};
  february.tm_year = 2023 - 1900;
  // February has 28 days that year, so day 31 is 3 days past its end: the fields are normalised to
  // tm_mon 2 and tm_mday 3.
  february.tm_mon = 1;
  february.tm_mday = 31;
  february.tm_hour = 12;
  ASSERT_TRUE(InstantOfLocalTime(february).has_value());
  EXPECT_EQ(february.tm_mon, 2);
  EXPECT_EQ(february.tm_mday, 3);
}

TEST(SystemTime, TheZoneVariableIsSetAndRestored) {
  const auto before = TimeZoneVariable();
  SetTimeZoneVariable(std::string("UTC0"));
  EXPECT_EQ(TimeZoneVariable(), "UTC0");
  // The value read first is put back, whether the variable was set or not.
  SetTimeZoneVariable(before);
  EXPECT_EQ(TimeZoneVariable(), before);
}

TEST(CommandRun, OutputLinesAndExitCode) {
  const CommandRun ok = RunCommandLine("echo bonjour");
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_EQ(ok.output.substr(0, 7), "bonjour");
  // Output is read in text mode, so a CR LF line end arrives as a single "\n".
  EXPECT_EQ(ok.output.find('\r'), std::string::npos);  // text mode: "\n" alone
  // Only a non-zero code is required, not 3 itself, since the shell that runs it may differ by
  // system.
  EXPECT_NE(RunCommandLine("exit 3").exitCode, 0);
}

}  // namespace
}  // namespace ked
