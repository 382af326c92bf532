#pragma once
// bin/ked-cli as the system's shell starts it: the native path, quoted.
#include <gtest/gtest.h>

#include <string>

#include "platform/CommandRun.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"

namespace ked::test {

inline std::string KedCliCommand() {
  return "\"" + Utf8FromPath(PathFromUtf8(KED_TEST_CLI).make_preferred()) + "\"";
}

// "ked-cli <arguments>", its errors with its output.
inline CommandRun RunKedCli(const std::string& arguments) {
  return RunCommandLine(KedCliCommand() + " " + arguments + " 2>&1");
}

// Tests of ked-cli as installed, skipped where the build did not make it.
class KedCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FileExists(KED_TEST_CLI)) GTEST_SKIP() << "ked-cli is not built";
  }
};

}  // namespace ked::test
