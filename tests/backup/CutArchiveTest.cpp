// The committee's template archive cut short at every length, as an
// interrupted copy or download leaves it: every form is either restored whole
// or absent, and every form whose entry ended before the cut is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "ArchiveBytes.h"
#include "ArchiveTestFiles.h"
#include "backup/BackupFile.h"
#include "platform/FileSystem.h"
#include "support/FakePlatform.h"
#include "support/FileFaultScope.h"
#include "support/TempDir.h"

namespace ked::backup {
namespace {
using namespace test;
namespace fs = std::filesystem;
using ked::test::FakePlatform;
using ked::test::TempDir;

// In the order the configuration window stores them.
const char* kForms[] = {"appel.doc", "crendarb.doc", "ProblemeArbitrage.doc",
                        "FicheArbitrage.xls", "DocumentComptable.xls", "commis.doc"};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(CutArchive, EveryFormRestoredWholeOrAbsent) {
  ked::test::NoDiskFlushes thousandsOfRestores;
  TempDir dir;
  fs::create_directory(dir.File("forms"));
  fs::create_directory(dir.File("out"));
  std::vector<std::string> paths;
  std::map<std::string, std::string> forms;  // restored name -> bytes
  for (const char* form : kForms) {
    const std::string bytes = Read(std::string(KED_SOURCE_DIR) + "/forms/" + form);
    ASSERT_NE(bytes, "<absent>") << form;
    Write(dir.File("forms/" + std::string(form)), bytes);
    paths.push_back(dir.File("forms/" + std::string(form)));
    forms[Lower(form)] = bytes;
  }
  FakePlatform platform;
  TBackupFile writer(platform);
  writer.BackupTitle = "Util_Ked.bck";
  ASSERT_TRUE(writer.BackupFiles(paths, dir.File("forms.bck")));
  const std::string sound = Read(dir.File("forms.bck"));
  const ParsedArchive parsed = ArchiveParser(sound).Parse();
  ASSERT_EQ(parsed.entries.size(), 6u);

  const std::string archive = dir.File("Util_Ked.bck");
  const std::string target = dir.Folder() + "out/";
  for (std::size_t cut = 0; cut <= sound.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(sound.size()) + " bytes");
    Write(archive, sound.substr(0, cut));
    platform.Clear();
    TBackupFile restorer(platform);
    const bool ok = restorer.RestoreArchive(archive, target);

    std::map<std::string, std::string> restored;
    for (const auto& e : fs::directory_iterator(PathFromUtf8(target)))
      restored[Utf8FromPath(e.path().filename())] = Read(Utf8FromPath(e.path()));
    std::map<std::string, std::string> expected;
    for (std::size_t k = 0; k < parsed.entries.size(); ++k)
      if (parsed.entries[k].end <= cut) expected[Lower(kForms[k])] = forms[Lower(kForms[k])];
    ASSERT_EQ(restored, expected);  // whole forms only, and no temporary file left

    std::vector<std::string> errorBoxes;
    for (const auto& c : platform.CallsOf("MessageBox"))
      if (c.kind == MessageKind::Error) errorBoxes.push_back(c.text);
    if (cut == sound.size()) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(errorBoxes.empty());
    } else if (cut < parsed.headerEnd) {
      // Only an unreadable header ends the whole command: its caller tells it.
      EXPECT_FALSE(ok);
      EXPECT_EQ(restorer.LastError(), BackupError::CannotReadArchive);
      EXPECT_TRUE(errorBoxes.empty());
    } else {
      EXPECT_FALSE(ok);
      EXPECT_EQ(restorer.LastError(), BackupError::CannotReadFile);
      ASSERT_EQ(errorBoxes.size(), 1u);
      EXPECT_TRUE(errorBoxes[0].starts_with("L'archive " + archive + " est endommagée : "))
          << errorBoxes[0];
    }
    for (const auto& e : fs::directory_iterator(target)) fs::remove(e.path());
  }
}

}  // namespace
}  // namespace ked::backup
