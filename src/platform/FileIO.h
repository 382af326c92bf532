#pragma once
// Whole-file reads and writes: the program never keeps a file open between commands.
#include <cstddef>
#include <optional>
#include <string>

namespace ked {

// Shorthands of WholeFile.h for callers that need no message: nothing when the
// file is missing, unreadable or larger than kReadFileBytesLimit.
inline constexpr std::size_t kReadFileBytesLimit = 256u * 1024 * 1024;
std::optional<std::string> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// "folder/" + name, whatever separator the folder ends with.
std::string JoinPath(const std::string& folder, const std::string& name);
// The system's own separator of folders in a path: '\\' on Windows, '/' elsewhere.
char NativeSeparator();

}  // namespace ked
