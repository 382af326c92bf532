// The fonts of the program's folder become the program's own: DejaVu Sans, the
// templates' font, is there on Windows too.
#include "platform/ui/ProgramFonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <filesystem>

#include "platform/FileSystem.h"
#include "support/TempDir.h"

namespace ked {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFonts, TheFontsFolderIsTakenAndNothingElse) {
  test::TempDir folder;
  EXPECT_EQ(AddProgramFonts(QString::fromStdString(folder.Folder())), 0);  // no fonts/
  fs::create_directories(folder.path() / "fonts");
  fs::copy_file(PathFromUtf8(KED_DEJAVU_DIR "/DejaVuSans.ttf"), folder.path() / "fonts" / "DejaVuSans.ttf");
  fs::copy_file(PathFromUtf8(KED_DEJAVU_DIR "/DejaVuSans.ttf"), folder.path() / "fonts" / "notes.txt");
  EXPECT_EQ(AddProgramFonts(QString::fromStdString(Utf8FromPath(folder.path()))), 1);
  EXPECT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
  EXPECT_EQ(QFontInfo(QFont("DejaVu Sans", 10)).family(), "DejaVu Sans");
}

}  // namespace
}  // namespace ked
