#pragma once
// What every window is given: the platform services, the program's folder and
// the user's conventions.
#include <functional>
#include <string>

#include "platform/LocaleFormat.h"
#include "platform/NoCaseFile.h"
#include "platform/Platform.h"

namespace ked {

struct AppContext {
  Platform& platform;
  std::string programFolder;  // the executable's folder, with a trailing separator
  LocaleFormat locale;
  // The update check's HTTP probe; the real one when empty (tests set their own).
  std::function<bool(const std::string& address)> pageExists;

  // A file of the program's folder, its name compared without regard to case.
  std::string ProgramFile(const std::string& name) const { return PathNoCase(programFolder, name); }
};

}  // namespace ked
