#pragma once
// What every fuzzer of tests/fuzz/ shares: the bytes as a string, a check that
// stops the run with what was wrong (a failed check is a finding, as a crash),
// a sandbox folder of its own for the readers that take a file, and the
// comparison of what a folder holds before and after.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <system_error>

#include "platform/Cp1252.h"
#include "platform/FileSystem.h"

namespace ked::fuzz {

inline std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void Fail(const char* file, int line, const std::string& what) {
  std::fprintf(stderr, "%s:%d: invariant violé : %s\n", file, line, what.c_str());
  std::fflush(stderr);
  std::abort();
}

// A check of the reader's own rules, kept in release builds (not assert).
#define KED_FUZZ_CHECK(condition, what)                                      \
  do {                                                                       \
    if (!(condition)) ::ked::fuzz::Fail(__FILE__, __LINE__, std::string(what)); \
  } while (false)

// Well-formed UTF-8 from its first byte to its last.
inline bool IsUtf8(const std::string& text) {
  for (std::size_t at = 0; at < text.size();)
    if (!NextUtf8Char(text, at)) return false;
  return true;
}

// A fresh folder for the whole run, removed when the process ends; the readers
// that take a file read it from there, and whatever they write must stay there.
// Under TMPDIR (./ked fuzz points it at a memory file system when there is one:
// the readers flush what they write, which a disk makes slow).
class Sandbox {
 public:
  static const Sandbox& Get() {
    static const Sandbox sandbox;
    return sandbox;
  }
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return Utf8FromPath(path_ / name); }
  // Empties the folder between two inputs.
  void Clear() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
      std::filesystem::remove_all(entry.path(), ec);
  }

 private:
  Sandbox() {
    std::random_device seed;
    std::mt19937 draw(seed());
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
      path_ = base / ("ked-fuzz-" + std::to_string(draw() % 1000000000));
      std::error_code ec;
      if (std::filesystem::create_directory(path_, ec)) break;
      if (ec) Fail(__FILE__, __LINE__, "dossier temporaire impossible : " + ec.message());
    }
  }
  ~Sandbox() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

// A file's bytes; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    std::fclose(f);
  }
  return bytes;
}

// Every file and folder under a folder, by relative path, with its bytes
// (empty for a folder): compared before and after a reader ran.
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const auto relative = it->path().lexically_relative(folder).generic_string();
    contents[relative] = it->is_regular_file() ? FileBytes(it->path())
                         : it->is_directory()   ? std::string()
                                                : std::string("<ni fichier ni dossier>");
  }
  return contents;
}

}  // namespace ked::fuzz
