#include "backup/FileCollection.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/NoCaseFile.h"
#include "platform/Cp1252.h"
#include "platform/FileSystem.h"

namespace ked::backup {
namespace {
namespace fs = std::filesystem;

std::string FullPath(const std::string& path) {
  std::error_code ec;
  fs::path full = fs::absolute(PathFromUtf8(path), ec);
  if (ec) full = PathFromUtf8(path);
  return Utf8FromPath(full.lexically_normal());
}

std::string StoredName(const std::string& fullPath) {
  return Utf8ToCp1252(LowerCaseName(fullPath));
}
}  // namespace

std::vector<CollectedFile> CollectFiles(const std::vector<std::string>& items,
                                        const std::string& archivePath) {
  const std::string archiveName = StoredName(FullPath(archivePath));
  std::vector<CollectedFile> files;
  for (const std::string& item : items) {
    if (item.empty()) continue;
    const fs::path full = PathFromUtf8(FullPath(item));
    const std::string folder = Utf8FromPath(full.parent_path());
    const auto name = FindNameNoCase(folder, Utf8FromPath(full.filename()));
    if (!name) continue;
    const std::string path = Utf8FromPath(full.parent_path() / PathFromUtf8(*name));
    std::error_code ec;
    if (!fs::is_regular_file(PathFromUtf8(path), ec)) continue;
    const auto size = fs::file_size(PathFromUtf8(path), ec);
    if (ec) continue;
    CollectedFile file{path, StoredName(path), static_cast<std::int64_t>(size)};
    const bool seen = std::any_of(files.begin(), files.end(), [&](const CollectedFile& f) {
      return f.storedName == file.storedName;
    });
    if (!seen && file.storedName != archiveName) files.push_back(std::move(file));
  }
  return files;
}

}  // namespace ked::backup
