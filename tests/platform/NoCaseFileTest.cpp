// Files of the program's folder are found whatever the case of their names, as
// on the platform the program and its files come from.
#include "platform/NoCaseFile.h"

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "support/TempDir.h"

namespace ked {
namespace {

TEST(PathNoCase, FindsTheFileAsItIsSpeltOnDisk) {
  test::TempDir dir;
  const std::string folder = dir.Folder();
  for (const char* name : {"Code.PDF", "rnc.pdf", "Equilibre.txt", "equilibre.TXT", "ÉTÉ.pdf"})
    ASSERT_TRUE(WriteFileBytes(folder + name, name));
  struct Case {
    const char* asked;
    const char* found;
  };
  const Case cases[] = {
      {"code.pdf", "Code.PDF"},
      {"RNC.pdf", "rnc.pdf"},
      {"Equilibre.txt", "Equilibre.txt"},  // the exact name first
      {"EQUILIBRE.txt", "Equilibre.txt"},  // of two, always the same one
      {"été.pdf", "ÉTÉ.pdf"},              // accented letters too
      {"Absent.pdf", "Absent.pdf"},        // as asked when there is none
  };
  for (const Case& c : cases) EXPECT_EQ(PathNoCase(folder, c.asked), folder + c.found) << c.asked;
}

}  // namespace
}  // namespace ked
