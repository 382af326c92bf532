#include "platform/ProgramFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/FileIO.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "platform/NoCaseFile.h"

namespace ked {
namespace {

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

// Whether this user may create files in the folder: the only sure way is to try.
bool CanCreateFileIn(const std::string& folder) {
  std::string probe = JoinPath(folder, ".ked-write-test-XXXXXX");
  std::FILE* file = CreateUniqueFile(probe);
  if (!file) return false;
  std::fclose(file);
  RemoveFile(probe);
  return true;
}

std::string Environment(const char* name) { return EnvironmentVariable(name); }

// Whether the folder lies in the system's folder of installed programs: an
// installation there keeps nothing of its own, even where its user may write
// (an administrator, Wine; on Linux root, as under sudo: a configuration it
// left there, private to root, would be unreadable to every other user).
bool InSystemProgramsFolder(const std::string& folder) {
#ifndef _WIN32
  const std::string path = Utf8FromPath(PathFromUtf8(folder).lexically_normal());
  for (const char* root : {"/usr/", "/opt/"})
    if (path.rfind(root, 0) == 0) return true;
#else
  const std::filesystem::path mine = PathFromUtf8(folder).lexically_normal();
  for (const char* variable : {"ProgramFiles", "ProgramW6432", "ProgramFiles(x86)"}) {
    const std::string programs = Environment(variable);
    if (programs.empty()) continue;
    const std::string root = Utf8FromPath(PathFromUtf8(WithSeparator(programs)).lexically_normal());
    const std::string path = Utf8FromPath(mine);
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (path.size() > root.size() &&
        std::equal(root.begin(), root.end(), path.begin(),
                   [&](char a, char b) { return lower(a) == lower(b); }))
      return true;
  }
#endif
  return false;
}

}  // namespace

ProgramFiles::ProgramFiles(std::string programFolder)
    : programFolder_(std::move(programFolder)) {}

ProgramFiles::ProgramFiles(std::string programFolder, std::string userFolder)
    : programFolder_(std::move(programFolder)), userFolder_(WithSeparator(std::move(userFolder))) {}

ProgramFiles ProgramFiles::For(const std::string& programFolder, const std::string& userDataHome) {
  if (userDataHome.empty() ||
      (!InSystemProgramsFolder(programFolder) && CanCreateFileIn(programFolder)))
    return ProgramFiles(programFolder);
  return ProgramFiles(programFolder, JoinPath(userDataHome, kUserFolderName));
}

ProgramFiles ProgramFiles::OfRunningProgram() {
  const std::string folder = ExecutableFolder();
  return For(folder.empty() ? std::string("./") : folder, UserDataHome());
}

const std::string& ProgramFiles::WriteFolder() const {
  return userFolder_.empty() ? programFolder_ : userFolder_;
}

std::string ProgramFiles::Read(const std::string& name) const {
  if (!userFolder_.empty()) {
    const std::string mine = PathNoCase(userFolder_, name);
    if (FileExists(mine)) return mine;
  }
  return PathNoCase(programFolder_, name);
}

std::string ProgramFiles::Write(const std::string& name) const {
  if (userFolder_.empty()) return PathNoCase(programFolder_, name);
  std::error_code ec;
  std::filesystem::create_directories(PathFromUtf8(userFolder_), ec);
  const std::string mine = PathNoCase(userFolder_, name);
  const std::string installed = PathNoCase(programFolder_, name);
  if (!FileExists(mine) && FileExists(installed)) {
    // Copied whole under the file's lock, readable by the user alone (the
    // committee's file holds passwords). Should it fail, the caller's own
    // write starts from the installed file again and tells why.
    StartFromCopyOf(mine, installed);
    UpdateFileLocked(
        mine, kReadFileBytesLimit,
        [&](const std::string& installedBytes) -> std::optional<std::string> {
          if (FileExists(mine)) return std::nullopt;  // another copy made it meanwhile
          return installedBytes;
        },
        NewFilePermissions::Private);
  }
  return mine;
}

std::string UserDataHome() {
  // A relative folder in these variables is to be ignored. Windows names the
  // user's data folder itself; an XDG variable there is some other program's.
#ifdef _WIN32
  for (const char* variable : {"LOCALAPPDATA", "APPDATA", "XDG_DATA_HOME"}) {
#else
  for (const char* variable : {"XDG_DATA_HOME", "LOCALAPPDATA"}) {
#endif
    const std::string folder = Environment(variable);
    if (!folder.empty() && PathFromUtf8(folder).is_absolute()) return WithSeparator(folder);
  }
  const std::string home = Environment("HOME");
  return home.empty() ? "" : WithSeparator(JoinPath(home, ".local/share"));
}

}  // namespace ked
