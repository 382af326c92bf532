// Files of the program's folder are found whatever the case of their names, as
// on the platform the program and its files come from.
#include "platform/NoCaseFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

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

// The folder listed once answers as PathNoCase does, listing it at each
// lookup: random names of a few letters, in every case, some accented, asked
// before and after files are added.
TEST(FolderNamesNoCase, AnswersAsPathNoCaseOnRandomFolders) {
  const std::vector<std::string> letters = {"a", "A", "b", "B", "é", "É", "ç", "Ç"};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    std::mt19937 random(seed);
    auto randomName = [&] {
      std::string name;
      const int length = 1 + static_cast<int>(random() % 4);
      for (int i = 0; i < length; ++i) name += letters[random() % letters.size()];
      return name + (random() % 2 ? ".txt" : ".TXT");
    };
    test::TempDir dir;
    const std::string folder = dir.Folder();
    for (int i = 0; i < 12; ++i) (void)WriteFileBytes(folder + randomName(), "x");
    FolderNamesNoCase names(folder);
    for (int step = 0; step < 40; ++step) {
      const std::string asked = randomName();
      EXPECT_EQ(names.PathOf(asked), PathNoCase(folder, asked)) << "seed " << seed << ": " << asked;
      if (step % 3 == 0) {
        const std::string written = PathNoCase(folder, asked);
        ASSERT_TRUE(WriteFileBytes(written, "y"));
        names.Add(Utf8FromPath(PathFromUtf8(written).filename()));
      }
    }
  }
}

}  // namespace
}  // namespace ked
