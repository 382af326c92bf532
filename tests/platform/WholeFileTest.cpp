// Files written whole or not at all, read whole within a limit, under every
// fault a disk can give.
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/sysmacros.h>
#include <unistd.h>
#else
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <aclapi.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <functional>
#include <iostream>
#include <set>
#include <thread>
#include <vector>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/FilePermissions.h"
#include "support/FileFaultScope.h"
#include "support/TempDir.h"

namespace ked {
namespace {

std::set<std::string> FileNames(const test::TempDir& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  return names;
}

std::string Read(const std::string& path) { return ReadFileBytes(path).value_or("<absent>"); }

TEST(WholeFile, WritesNewAndReplacesOldLeavingNoTemporary) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  ASSERT_TRUE(WriteWholeFile(path, "ancien"));
  EXPECT_EQ(Read(path), "ancien");
  // Larger than the writer's buffer, and empty: both whole.
  const std::string big(300 * 1024 + 7, 'x');
  ASSERT_TRUE(WriteWholeFile(path, big));
  EXPECT_EQ(Read(path), big);
  ASSERT_TRUE(WriteWholeFile(path, ""));
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(FileNames(dir), std::set<std::string>{"Util_Ked.ini"});
}

// Under each fault the old file stays byte for byte, no temporary is left,
// and the message names the file in French.
TEST(WholeFile, EveryFaultKeepsTheOldFileAndSaysWhy) {
  struct Case {
    FileFault fault;
    const char* reason;
  };
  const Case cases[] = {{FileFault::Write, "erreur d'entrée-sortie"},
                        {FileFault::DiskFull, "le disque est plein"},
                        {FileFault::Flush, "erreur d'entrée-sortie"},
                        {FileFault::Rename, "accès refusé"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(test::FileFaultName(c.fault));
    test::TempDir dir;
    const std::string path = dir.File("Equilibre.txt");
    const std::string old = "ancienne ligne\r\n";
    ASSERT_TRUE(WriteWholeFile(path, old));
    FileResult result;
    {
      test::FileFaultScope fault(c.fault, "Equilibre.txt");
      result = WriteWholeFile(path, std::string(200 * 1024, 'n'));
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message.rfind("Impossible d'enregistrer le fichier " + path + " : " + c.reason,
                                   0),
              0u)
        << result.message;
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(FileNames(dir), std::set<std::string>{"Equilibre.txt"});
    // Without the fault the same write goes through.
    EXPECT_TRUE(WriteWholeFile(path, "nouvelle\r\n"));
    EXPECT_EQ(Read(path), "nouvelle\r\n");
  }
}

TEST(WholeFile, AFaultOnAnotherFileLeavesThisOneAlone) {
  test::TempDir dir;
  test::FileFaultScope fault(FileFault::Write, "poules.ini");
  EXPECT_TRUE(WriteWholeFile(dir.File("Util_Ked.ini"), "x"));
  EXPECT_FALSE(WriteWholeFile(dir.File("poules.ini"), "x"));
}

TEST(WholeFile, AMissingFolderIsAFailureNamingTheFile) {
  test::TempDir dir;
  const std::string path = dir.File("absent") + "/Util_Ked.ini";
  const FileResult result = WriteWholeFile(path, "x");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message,
            "Impossible d'enregistrer le fichier " + path + " : le dossier n'existe pas.");
}

// Many writers of one file at once (threads here, copies of the program in
// life): each writes through its own temporary, so the file is always one of
// the contents written, never a mixture.
TEST(WholeFile, ConcurrentWritersNeverMixTheirBytes) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  std::vector<std::string> contents;
  for (char c = 'a'; c < 'a' + 6; ++c) contents.push_back(std::string(100 * 1024 + c, c));
  std::vector<std::thread> writers;
  std::atomic<int> failures{0};
  for (const std::string& content : contents)
    writers.emplace_back([&, content] {
      for (int i = 0; i < 20; ++i)
        if (!WriteWholeFile(path, content)) ++failures;
    });
  for (auto& w : writers) w.join();
  EXPECT_EQ(failures, 0);
  const std::string last = Read(path);
  EXPECT_NE(std::find(contents.begin(), contents.end(), last), contents.end());
  EXPECT_EQ(FileNames(dir), std::set<std::string>{"Util_Ked.ini"});
}

// Temporaries a writer killed on the way left: the next write of their file
// removes them once old; a fresh one may be another writer's at work, and
// another file's are that file's business.
TEST(WholeFile, TheNextWriteRemovesTheStaleTemporariesOfItsFile) {
  test::TempDir dir;
  const std::string path = dir.File("Equilibre.txt");
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(kStaleTemporaryAge).count();
  const std::time_t old = std::time(nullptr) - 2 * age;
  struct Leftover {
    const char* name;
    bool old;
    bool removed;            // by the next write of Equilibre.txt
    bool removedWithFolder;  // by a sweep of the whole folder
  };
  const Leftover leftovers[] = {
      {".Equilibre.txt.k3x9a0zq.tmp", true, true, true},
      {".Equilibre.txt.b7c2d4e1.tmp", false, false, false},  // a writer at work
      {".poules.ini.k3x9a0zq.tmp", true, false, true},       // another file's
      {".Equilibre.txt.notmine.tmp", true, false, false},    // not the writer's pattern
      {"Equilibre.txt.k3x9a0zq.tmp", true, false, false},
      {"..k3x9a0zq.tmp", true, false, false},
  };
  for (const Leftover& l : leftovers) {
    ASSERT_TRUE(WriteWholeFile(dir.File(l.name), "reste"));
    if (l.old) {
      ASSERT_TRUE(SetFileModificationTime(dir.File(l.name), old));
    }
  }
  ASSERT_TRUE(WriteWholeFile(path, "10 1 0000010000 1-7-8-2-6-9-3-5-10-4-\r\n"));
  for (const Leftover& l : leftovers)
    EXPECT_EQ(FileExists(dir.File(l.name)), !l.removed) << l.name;
  // A restore of many files sweeps their folder once, for all of them.
  RemoveStaleTemporariesIn(dir.Folder());
  for (const Leftover& l : leftovers)
    EXPECT_EQ(FileExists(dir.File(l.name)), !l.removedWithFolder) << l.name;
}

#ifdef _WIN32
// A file replaced keeps what Windows knows of it beside its bytes: here the
// hidden attribute a director gave it (its permissions go the same way).
TEST(WholeFile, AReplacedFileKeepsItsAttributes) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  const std::wstring wide = PathFromUtf8(path).wstring();
  ASSERT_TRUE(WriteWholeFile(path, "ancien"));
  ASSERT_TRUE(::SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(WriteWholeFile(path, "nouveau"));
  EXPECT_EQ(Read(path), "nouveau");
  EXPECT_NE(::GetFileAttributesW(wide.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_EQ(FileNames(dir), std::set<std::string>{"Util_Ked.ini"});
}

// Whether a file's permissions are its own (the folder's not inherited) and
// name one user.
bool IsTheUsersAlone(const std::string& path) {
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  std::wstring wide = PathFromUtf8(path).wstring();
  if (::GetNamedSecurityInfoW(wide.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  const bool alone = ::GetSecurityDescriptorControl(descriptor, &control, &revision) &&
                     (control & SE_DACL_PROTECTED) != 0 && dacl != nullptr && dacl->AceCount == 1;
  ::LocalFree(descriptor);
  return alone;
}

// A new file holding passwords is the user's alone: its permissions are its
// own, one entry for the user, the folder's no longer inherited. Wine answers
// the calls without keeping what they set: there the test is skipped.
TEST(WholeFile, ANewPrivateFileIsTheUsersAlone) {
  test::TempDir dir;
  if (!WriteWholeFile(dir.File("essai"), "x") || !MakeReadableByUserAlone(dir.File("essai")) ||
      !IsTheUsersAlone(dir.File("essai")))
    GTEST_SKIP() << "this system or volume keeps no permissions of a file";
  const std::string path = dir.File("Util_Ked.ini");
  ASSERT_TRUE(WriteWholeFile(path, "[FTP]\r\nPasse=secret\r\n", NewFilePermissions::Private));
  EXPECT_TRUE(IsTheUsersAlone(path));
  ASSERT_TRUE(WriteWholeFile(path, "[FTP]\r\nPasse=autre\r\n"));  // replaced: still private
  EXPECT_TRUE(IsTheUsersAlone(path));
  EXPECT_FALSE(IsTheUsersAlone(dir.File("ordinaire.txt")));
  EXPECT_EQ(Read(path), "[FTP]\r\nPasse=autre\r\n");
}
#endif

#ifndef _WIN32
// A symbolic link stays: its target takes the write, wherever it lies.
TEST(WholeFile, ALinkIsFollowedToItsTarget) {
  test::TempDir dir, elsewhere;
  const std::string target = elsewhere.File("vrai.ini");
  ASSERT_TRUE(WriteWholeFile(target, "ancien"));
  struct Case {
    const char* link;
    std::string pointsTo;
  };
  const Case cases[] = {{"absolu.ini", target},
                        {"relatif.ini", "../" + elsewhere.path().filename().string() + "/vrai.ini"},
                        {"lien-de-lien.ini", dir.File("absolu.ini")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::string link = dir.File(c.link);
    std::filesystem::create_symlink(c.pointsTo, link);
    ASSERT_TRUE(WriteWholeFile(link, std::string("par ") + c.link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Read(target), std::string("par ") + c.link);
  }
  EXPECT_EQ(FileNames(elsewhere), std::set<std::string>{"vrai.ini"});
  // A link to nothing yet makes its target.
  const std::string dangling = dir.File("pendant.ini");
  std::filesystem::create_symlink(elsewhere.File("nouveau.ini"), dangling);
  ASSERT_TRUE(WriteWholeFile(dangling, "neuf"));
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  EXPECT_EQ(Read(elsewhere.File("nouveau.ini")), "neuf");
}

// A pipe, a device, a folder, a read-only file: never replaced, never waited
// on; the message names the file.
TEST(WholeFile, WhatIsNoPlainWritableFileIsRefusedAndKept) {
  test::TempDir dir;
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;
    const char* reason;
    bool readRefused;
  };
  const Case cases[] = {
      {"tube", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
       "ce n'est pas un fichier ordinaire", true},
      // A device like /dev/null (root alone may make one).
      {"nul", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       "ce n'est pas un fichier ordinaire", true},
      {"dossier", [](const std::string& p) { return std::filesystem::create_directory(p); },
       "c'est un dossier", true},
      {"lecture-seule.txt",
       [](const std::string& p) { return WriteWholeFile(p, "gardé").ok && ::chmod(p.c_str(), 0444) == 0; },
       "le fichier est en lecture seule", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    if (!c.make(path)) {
      std::cout << "[  SKIPPED ] " << c.name << " cannot be made here\n";
      continue;
    }
    struct stat before{};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    const FileResult written = WriteWholeFile(path, "remplacé");
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.message,
              "Impossible d'enregistrer le fichier " + path + " : " + c.reason + ".");
    struct stat after{};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);

    // Read without waiting for a writer that never comes.
    auto read = std::async(std::launch::async, [&] { return ReadWholeFile(path, kKilobyte); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the read waits on the file";
      const int writer = ::open(path.c_str(), O_WRONLY);  // lets it go
      if (writer >= 0) ::close(writer);
    }
    const FileRead got = read.get();
    EXPECT_EQ(got.failed(), c.readRefused);
    if (c.readRefused) {
      EXPECT_EQ(got.message, "Impossible de lire le fichier " + path + " : " + c.reason + ".");
    }
  }
  for (const std::string& name : FileNames(dir)) EXPECT_NE(name.front(), '.') << name;  // no temporary
}

mode_t ModeOf(const std::string& path) {
  struct stat info{};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

TEST(WholeFile, KeepsTheOldPermissionsAndGivesNewFilesTheUsersOnes) {
  test::TempDir dir;
  const std::string kept = dir.File("Util_Ked.ini");
  ASSERT_TRUE(WriteWholeFile(kept, "a"));
  ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
  ASSERT_TRUE(WriteWholeFile(kept, "b"));
  EXPECT_EQ(ModeOf(kept), 0640u);

  const mode_t mask = ::umask(0022);
  const std::string fresh = dir.File("Equilibre.txt");
  ASSERT_TRUE(WriteWholeFile(fresh, "a"));
  EXPECT_EQ(ModeOf(fresh), 0644u);
  const std::string secret = dir.File("secret.ini");
  ASSERT_TRUE(WriteWholeFile(secret, "a", NewFilePermissions::Private));
  EXPECT_EQ(ModeOf(secret), 0600u);
  ::umask(mask);
}
#endif

TEST(WholeFile, ThePieceByPieceWriterCommitsOnceOrNotAtAll) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.bck");
  ASSERT_TRUE(WriteWholeFile(path, "ancienne archive"));
  {
    WholeFileWriter writer(path);
    EXPECT_TRUE(writer.Write("début"));
    EXPECT_EQ(Read(path), "ancienne archive");
  }  // abandoned
  EXPECT_EQ(Read(path), "ancienne archive");
  EXPECT_EQ(FileNames(dir), std::set<std::string>{"Util_Ked.bck"});

  WholeFileWriter writer(path);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(writer.Write(std::string(100, char('0' + i % 10))));
  writer.SetModificationTime(1000000000);
  ASSERT_TRUE(writer.Commit());
  EXPECT_EQ(Read(path).size(), 100000u);
  std::string expected;
  for (int i = 0; i < 1000; ++i) expected += std::string(100, char('0' + i % 10));
  EXPECT_EQ(Read(path), expected);
  struct stat info{};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mtime, 1000000000);
}

TEST(WholeFile, ReadsTellMissingFromUnreadableFromTooLarge) {
  test::TempDir dir;
  const std::string path = dir.File("Util_Ked.ini");
  FileRead missing = ReadWholeFile(path, kKilobyte);
  EXPECT_TRUE(missing.missing());

  ASSERT_TRUE(WriteWholeFile(path, std::string(1024, 'x')));
  FileRead read = ReadWholeFile(path, kKilobyte);
  ASSERT_TRUE(read.read());
  EXPECT_EQ(read.bytes.size(), 1024u);

  FileRead tooLarge = ReadWholeFile(path, 1023);
  EXPECT_TRUE(tooLarge.failed());
  EXPECT_EQ(tooLarge.status, FileRead::Status::TooLarge);
  EXPECT_EQ(tooLarge.message, "Le fichier " + path +
                                  " est trop volumineux pour être lu : il dépasse 1023 octets.");
  EXPECT_EQ(ReadWholeFile(path, 512 * kKilobyte - 1).status, FileRead::Status::Read);

  FileRead folder = ReadWholeFile(dir.Folder(), kKilobyte);
  EXPECT_TRUE(folder.failed());
  EXPECT_EQ(folder.message.rfind("Impossible de lire le fichier ", 0), 0u) << folder.message;

  test::FileFaultScope fault(FileFault::Read, "Util_Ked.ini");
  FileRead unreadable = ReadWholeFile(path, kKilobyte);
  EXPECT_TRUE(unreadable.failed());
  EXPECT_EQ(unreadable.message,
            "Impossible de lire le fichier " + path + " : erreur d'entrée-sortie du disque.");
  EXPECT_FALSE(ReadFileBytes(path));
}

}  // namespace
}  // namespace ked
