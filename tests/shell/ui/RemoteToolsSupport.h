#pragma once
// The remote-control tools in the window tests: stand-ins of the Linux tools on
// PATH, and what starting one must have done on each system.
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>
#include <string>

#include "platform/FileIO.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked::test {

// The remote-control tool as this system has it: on Windows the copy in the
// program's folder, opened by the shell; on Linux the command installed on the
// system (here a stand-in on PATH), started as a program.
inline void ExpectToolStarted(const FakePlatform& platform, const std::string& programFolder,
                       const std::string& tool, const std::string& installed) {
#if defined(_WIN32)
  (void)installed;
  ASSERT_EQ(platform.Count("ShellOpen"), 1u) << tool;
  EXPECT_EQ(platform.CallsOf("ShellOpen")[0].text, programFolder + tool);
#else
  (void)programFolder;
  ASSERT_EQ(platform.Count("StartProgram"), 1u) << tool;
  EXPECT_EQ(platform.CallsOf("StartProgram")[0].text, installed);
  EXPECT_EQ(platform.Count("ShellOpen"), 0u);
#endif
}

// Installs stand-ins of the Linux tools in a folder of their own and puts it
// alone on PATH for the test's life.
struct RemoteToolsOnPath {
  explicit RemoteToolsOnPath(const TempDir& dir) : saved(qgetenv("PATH")) {
    for (const char* command : {"anydesk", "teamviewer"}) {
      const std::string path = dir.File(command);
      WriteFileBytes(path, "#!/bin/sh\n");
      std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    qputenv("PATH", QByteArray::fromStdString(dir.Folder()));
  }
  ~RemoteToolsOnPath() { qputenv("PATH", saved); }
  QByteArray saved;
};

}  // namespace ked::test
