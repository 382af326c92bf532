#pragma once
// Running a command line through the system's shell and reading what it writes
// on its standard output (in text mode: lines end with "\n" everywhere).
#include <string>

namespace ked {

struct CommandRun {
  int exitCode = -1;  // -1 when it could not run or did not end normally
  std::string output;
};

CommandRun RunCommandLine(const std::string& commandLine);

}  // namespace ked
