#pragma once
// Whether two paths name the same file, whether or not the file system tells
// names apart by case (on Windows "Code.PDF" is found as "code.pdf").
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/FileSystem.h"

namespace ked::test {

inline bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(PathFromUtf8(a), PathFromUtf8(b), ec);
}

}  // namespace ked::test
