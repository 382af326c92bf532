// The lock between copies of the program, and the locked read-modify-write.
#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "support/FileFaultScope.h"
#include "support/TempDir.h"

namespace ked {
namespace {

using namespace std::chrono_literals;

// The first lock is held through a pointer so that another thread can release it by resetting that
// pointer while a second lock is still waiting.
TEST(FileLock, ASecondHolderWaitsAtMostItsBoundThenGetsItOnceFree) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  auto first = std::make_unique<FileLock>(path);
  ASSERT_TRUE(first->locked());
  const auto start = std::chrono::steady_clock::now();
  // The second lock on the same path is refused at first, so it keeps trying until its 100 ms
  // bound runs out and then gives up with the message checked below.
  FileLock busy(path, 100ms);
  EXPECT_FALSE(busy.locked());
  // The clock is checked as well as the result, so that a lock which failed at once without
  // waiting would not pass.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
  EXPECT_EQ(busy.message(), "Le fichier " + path +
                                " est en cours d'enregistrement par une autre copie du "
                                "programme : réessayez dans un instant.");
  // Released while the next one waits: it gets the lock.
  std::thread release([&] {
    std::this_thread::sleep_for(50ms);
    // Destroying the first FileLock frees the lock about 50 ms into the next holder's 5 s wait,
    // well before that wait would run out.
    first.reset();
  });
  FileLock next(path, 5s);
  // The thread is joined before the result is checked so that the release has surely happened;
  // next was built while it ran, so it took the lock during its wait.
  release.join();
  EXPECT_TRUE(next.locked());
}

TEST(FileLock, AFolderWhereNoLockFileCanBeMadeIsAMessage) {
  test::TempDir dir;
  // The folder "absent" is never created, so no lock file can be made beside the file, and the
  // message names the missing folder.
  const std::string path = dir.File("absent") + "/Util_Ked.ini";
  FileLock lock(path, 10ms);
  EXPECT_FALSE(lock.locked());
  EXPECT_EQ(lock.message(),
            "Impossible d'enregistrer le fichier " + path + " : le dossier n'existe pas.");
}

#ifndef _WIN32
// A link and its target are one file: both lock the target's lock, and the
// locked update changes the target, the link staying a link.
TEST(FileLock, ALinkIsLockedAndUpdatedAsItsTarget) {
  test::TempDir dir, elsewhere;
  const std::string target = elsewhere.File("Equilibre.txt");
  const std::string link = dir.File("Equilibre.txt");
  ASSERT_TRUE(WriteFileBytes(target, "4 1 0100 1-3-4-2-\r\n"));
  std::filesystem::create_symlink(target, link);
  {
    FileLock byTarget(target);
    ASSERT_TRUE(byTarget.locked());
    // The link is refused while the target is held, so locking the link waits on the same lock as
    // locking the target.
    EXPECT_FALSE(FileLock(link, 10ms).locked());
  }
  // The merge appends one line to what it is given; the result at 75 shows it was given the
  // target's content, read through the link.
  ASSERT_TRUE(UpdateFileLocked(link, kKilobyte, [](const std::string& current) {
    return std::optional<std::string>(current + "5 1 01000 1-2-3-4-5-\r\n");
  }));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(target), "4 1 0100 1-3-4-2-\r\n5 1 01000 1-2-3-4-5-\r\n");
  // No lock file is left beside the link once the update is over.
  EXPECT_FALSE(std::filesystem::exists(link + ".lock"));
}

// A folder the user may not write into is not a missing one.
TEST(FileLock, AFolderThatMayNotBeWrittenSaysSo) {
  // A process with effective user id 0 is not refused by the folder's permission bits, so the
  // check would be meaningless there.
  if (::geteuid() == 0) GTEST_SKIP() << "an administrator writes everywhere";
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  // With mode 0555 the folder can be listed and entered but not written, so no lock or replacement
  // file can be made inside it.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  const FileResult result = WritePrivateProfileString("MiseAjour", "NoValide", "1", path);
  ::chmod(dir.path().c_str(), 0755);
  EXPECT_EQ(result.message,
            "Impossible d'enregistrer le fichier " + path + " : accès refusé au dossier.");
}
#endif

// Each writer adds its own lines, many times, each time reading the file again
// under the lock: no line is ever lost.
TEST(UpdateFileLocked, ConcurrentMergesLoseNothing) {
  test::TempDir dir;
  const std::string path = dir.File("Equilibre.txt");
  // Four writers of 25 lines each must leave exactly 100 lines.
  constexpr int kWriters = 4, kLines = 25;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      for (int i = 0; i < kLines; ++i) {
        const std::string line = std::to_string(w) + ":" + std::to_string(i) + "\n";
        const FileResult result = UpdateFileLocked(
            path, kMegabyte, [&](const std::string& current) -> std::optional<std::string> {
              return current + line;
            });
        EXPECT_TRUE(result.ok) << result.message;
      }
    });
  for (auto& w : writers) w.join();
  const std::string content = ReadFileBytes(path).value_or("");
  for (int w = 0; w < kWriters; ++w)
    for (int i = 0; i < kLines; ++i)
      EXPECT_NE(content.find(std::to_string(w) + ":" + std::to_string(i) + "\n"),
                std::string::npos);
  // Counting line ends as well as finding each line also rules out a line written twice: 4 × 25 =
  // 100.
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), kWriters * kLines);
}

TEST(UpdateFileLocked, NeverWritesOverAFileItCouldNotRead) {
  struct Case {
    const char* what;
    FileFault fault;
    std::size_t limit;
  };
  // The second case has no fault: the 26-byte file is larger than its 4-byte limit, so it is
  // refused as unreadable.
  const Case cases[] = {{"unreadable", FileFault::Read, kMegabyte},
                        {"larger than its limit", FileFault::None, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string path = dir.File("Util_Ked.ini");
    ASSERT_TRUE(WriteFileBytes(path, "[Compta]\r\nCt_Nm1=du Nord\r\n"));
    bool merged = false;
    FileResult result;
    {
      // The fault lasts only until the end of this block, so the file can be read normally again
      // at 144 to check it is unchanged.
      test::FileFaultScope fault(c.fault, "Util_Ked.ini");
      result = UpdateFileLocked(path, c.limit, [&](const std::string&) {
        merged = true;
        return std::optional<std::string>("[MiseAjour]\r\nNoValide=1\r\n");
      });
    }
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
    // The merge function is never called when reading failed, so nothing is ever written from
    // partial content.
    EXPECT_FALSE(merged);
    EXPECT_EQ(ReadFileBytes(path), "[Compta]\r\nCt_Nm1=du Nord\r\n");
  }
}

TEST(UpdateFileLocked, AMissingFileMergesFromEmptyAndNothingLeavesItAlone) {
  test::TempDir dir;
  const std::string path = dir.File("poules.ini");
  // Starts as "?", so the check at 156 proves that the merge was given an empty string.
  std::string seen = "?";
  ASSERT_TRUE(UpdateFileLocked(path, kKilobyte, [&](const std::string& current) {
    seen = current;
    return std::optional<std::string>("a=1\r\n");
  }));
  EXPECT_EQ(seen, "");
  EXPECT_EQ(ReadFileBytes(path), "a=1\r\n");
  // An empty optional from the merge means there is nothing to write, and the file is left as it
  // was.
  ASSERT_TRUE(UpdateFileLocked(path, kKilobyte,
                               [](const std::string&) { return std::optional<std::string>(); }));
  EXPECT_EQ(ReadFileBytes(path), "a=1\r\n");
}

}  // namespace
}  // namespace ked
