#include "cli/CliRegistry.h"

#include "platform/FileSystem.h"

namespace ked::cli {

std::vector<Entry>& Commands() {
  static std::vector<Entry> commands;
  return commands;
}

std::string ProgramFolder() {
  const std::string folder = ExecutableFolder();
  return folder.empty() ? std::string("./") : folder;
}

}  // namespace ked::cli
