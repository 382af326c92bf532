/*
 * Finds where a helper program lives. On Windows, the file shipped in the program's folder is
 * taken without checking; elsewhere each absolute folder of PATH is searched for a regular,
 * executable file of the command's name, and an empty path means none was found.
 */
#include "platform/HelperProgram.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace ked {

std::string FindOnSearchPath(const std::string& command, const std::string& searchPath) {
#if defined(_WIN32)
  (void)command;
  (void)searchPath;
  return "";
#else
  // A name holding '/' is a path, not a command, so it is refused.
  if (command.empty() || command.find('/') != std::string::npos) return "";
  std::istringstream folders(searchPath);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty entry would mean the current folder: never a place to run from.
    if (folder.empty() || folder[0] != '/') continue;
    // "/usr/bin" and "/usr/bin/" both give "/usr/bin/<command>".
    const std::string candidate = folder + (folder.back() == '/' ? "" : "/") + command;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return "";
#endif
}

HelperProgram LocateHelperProgram(const std::string& programFolder, const std::string& windowsFile,
                                  const std::string& command) {
#if defined(_WIN32)
  (void)command;
  // Joined as given: programFolder must end with its separator.
  return {programFolder + windowsFile, true};
#else
  (void)programFolder;
  (void)windowsFile;
  const char* path = std::getenv("PATH");
  return {FindOnSearchPath(command, path ? path : ""), false};
#endif
}

}  // namespace ked
