#pragma once
// A fresh folder for one test, removed afterwards.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/FileSystem.h"

namespace ked::test {

class TempDir {
 public:
  TempDir() {
    namespace fs = std::filesystem;
    std::random_device seed;
    std::mt19937 draw(seed());
    const fs::path base = fs::temp_directory_path();
    for (;;) {
      const fs::path candidate = base / ("ked-test-" + std::to_string(draw() % 1000000000));
      std::error_code ec;
      if (fs::create_directory(candidate, ec)) {
        path_ = candidate;
        return;
      }
      if (ec) throw std::filesystem::filesystem_error("TempDir", candidate, ec);
    }
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder with a trailing separator, as the program's folder is written,
  // and files in it ("cible/appel.doc"), with the system's own separators; in
  // UTF-8 as the program's paths are, whatever the system's code page.
  std::string Folder() const {
    return Utf8FromPath(path_) + static_cast<char>(std::filesystem::path::preferred_separator);
  }
  std::string File(const std::string& name) const {
    return Utf8FromPath((path_ / PathFromUtf8(name)).make_preferred());
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace ked::test
