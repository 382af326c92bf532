#pragma once
// bin/ked-cli as the system's shell starts it: the native path, quoted.
#include <string>

#include "platform/FileSystem.h"

namespace ked::test {

inline std::string KedCliCommand() {
  return "\"" + Utf8FromPath(PathFromUtf8(KED_TEST_CLI).make_preferred()) + "\"";
}

}  // namespace ked::test
