#pragma once
// What every window is given: the platform services, the program's files and
// the user's conventions.
#include <string>

#include "platform/LocaleFormat.h"
#include "platform/Platform.h"
#include "platform/ProgramFiles.h"

namespace ked {

struct AppContext {
  Platform& platform;
  ProgramFiles files;  // the program's folder, and where its written files go
  LocaleFormat locale;

  // A file of the program to read (the user's copy first).
  std::string ProgramFile(const std::string& name) const { return files.Read(name); }
  // A file the program writes (the configuration, the balancing memory...).
  std::string WrittenFile(const std::string& name) const { return files.Write(name); }
};

}  // namespace ked
