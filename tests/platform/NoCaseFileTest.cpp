// Files of the program's folder are found whatever the case of their names, as
// on the platform the program and its files come from.
#include "platform/NoCaseFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "support/SameFile.h"
#include "support/TempDir.h"

namespace ked {
namespace {

namespace fs = std::filesystem;

using test::SameFile;

TEST(PathNoCase, FindsTheFileWhateverTheCaseOfItsName) {
  test::TempDir dir;
  const std::string folder = dir.Folder();
  for (const char* name : {"Code.PDF", "rnc.pdf", "Equilibre.txt", "ÉTÉ.pdf"})
    ASSERT_TRUE(WriteFileBytes(folder + name, name));
  struct Case {
    const char* asked;
    const char* found;
  };
  const Case cases[] = {
      {"code.pdf", "Code.PDF"},
      {"RNC.pdf", "rnc.pdf"},
      {"Equilibre.txt", "Equilibre.txt"},
      {"EQUILIBRE.TXT", "Equilibre.txt"},
      {"été.pdf", "ÉTÉ.pdf"},  // accented letters too
  };
  for (const Case& c : cases)
    EXPECT_TRUE(SameFile(PathNoCase(folder, c.asked), folder + c.found)) << c.asked;
  EXPECT_EQ(PathNoCase(folder, "Absent.pdf"), folder + "Absent.pdf");  // as asked when none
}

// Where the file system tells names apart by case, two names may match: the
// exact one wins, otherwise always the same one.
TEST(PathNoCase, OfTwoMatchingNamesTheExactOneThenAlwaysTheSameOne) {
  test::TempDir dir;
  const std::string folder = dir.Folder();
  ASSERT_TRUE(WriteFileBytes(folder + "Equilibre.txt", "a"));
  if (FileExists(folder + "equilibre.TXT")) GTEST_SKIP() << "the file system ignores case";
  ASSERT_TRUE(WriteFileBytes(folder + "equilibre.TXT", "b"));
  EXPECT_EQ(PathNoCase(folder, "Equilibre.txt"), folder + "Equilibre.txt");
  EXPECT_EQ(PathNoCase(folder, "equilibre.TXT"), folder + "equilibre.TXT");
  EXPECT_EQ(PathNoCase(folder, "EQUILIBRE.txt"), folder + "Equilibre.txt");
}

}  // namespace
}  // namespace ked
