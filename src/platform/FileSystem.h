#pragma once
// What differs between operating systems in the use of files. Paths are UTF-8
// everywhere in the program: on Windows the executables declare UTF-8 as their
// code page (src/platform/windows/Utf8.manifest), so that the C library's calls
// read them as such; std::filesystem is handed them explicitly as UTF-8.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace ked {

std::filesystem::path PathFromUtf8(const std::string& utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// Opens a file by its UTF-8 name, as std::fopen does; on Windows through the
// wide-character call, which needs no code page to read the name.
std::FILE* OpenFile(const std::string& path, const char* mode);
// Removes a file by its UTF-8 name; true when it was removed.
bool RemoveFile(const std::string& path);

// Whether a path starts from a root rather than from a folder it is joined to:
// "/..." everywhere; on Windows also "C:\...", "C:/..." and "\\server\...".
bool IsRootedPath(const std::string& path);

// The value of an environment variable in UTF-8 (on Windows read as wide
// characters); empty when unset.
std::string EnvironmentVariable(const char* name);

// The file a path stands for: a symbolic link followed to its target, link
// after link (a target that does not exist yet included); any other path as
// given. A write replaces that file, not the link.
std::string FileBehindLinks(const std::string& path);

// Renames a file over another, which may exist (C's rename refuses to on Windows).
bool RenameOver(const std::string& from, const std::string& to);

// A new file for writing in binary mode, named after the template, whose last
// six characters "XXXXXX" are replaced; readable by everybody, as a file the
// program restores or writes is. Null on failure; the name is then unspecified.
std::FILE* CreateUniqueFile(std::string& nameTemplate);

// Sets the modification (and access) time of an open file (written out first),
// or of a file by name.
bool SetFileModificationTime(std::FILE* file, std::time_t when);
bool SetFileModificationTime(const std::string& path, std::time_t when);

// What the program asks of a file it has open.
struct OpenFileFacts {
  bool regular = false;  // a plain file, not a folder or a device
  std::int64_t size = 0;
  std::time_t modified = 0;
};
// Nothing when the system cannot tell.
std::optional<OpenFileFacts> FactsOfOpenFile(std::FILE* file);

// The folder of the running executable, with a trailing separator; empty when unknown.
std::string ExecutableFolder();

}  // namespace ked
