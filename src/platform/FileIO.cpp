#include "platform/FileIO.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/FileSystem.h"

namespace ked {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  // A folder opens as an empty stream here; it is no file to read.
  std::error_code ec;
  if (std::filesystem::is_directory(PathFromUtf8(path), ec)) return std::nullopt;
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp~";
  {
    std::ofstream out(PathFromUtf8(temp), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      RemoveFile(temp);
      return false;
    }
  }
  if (!RenameOver(temp, path)) {
    RemoveFile(temp);
    return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(PathFromUtf8(path), ec);
}

char NativeSeparator() {
  return static_cast<char>(std::filesystem::path::preferred_separator);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + "/" + name;
}

}  // namespace ked
