#include "platform/FileIO.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/WholeFile.h"

namespace ked {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  FileRead read = ReadWholeFile(path, kReadFileBytesLimit);
  if (!read.read()) return std::nullopt;
  return std::move(read.bytes);
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  return WriteWholeFile(path, bytes).ok;
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
