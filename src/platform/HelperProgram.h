#pragma once
// A program of another maker that the committee relies on (the remote-control
// tools): on Windows, the copy shipped in the program's folder; elsewhere the
// command of that name installed on the system, found through PATH.
#include <string>

namespace ked {

struct HelperProgram {
  std::string path;      // empty: not installed
  bool shipped = false;  // the program's folder's copy, opened through the shell
};

HelperProgram LocateHelperProgram(const std::string& programFolder, const std::string& windowsFile,
                                  const std::string& command);

// The first executable file named `command` in the folders of `searchPath`
// (PATH's form: folders separated by ':'), or "".
std::string FindOnSearchPath(const std::string& command, const std::string& searchPath);

}  // namespace ked
