#pragma once
// "poules.ini" in the program's folder remembers the folder of the last imported
// team list (section "Repertoire", key "Lecture").
#include <string>

#include "platform/ProgramFiles.h"

namespace ked {

inline constexpr const char* kPoolIniFile = "poules.ini";

// The remembered folder, empty when the file or the key is missing.
std::string ReadImportDirectory(const ProgramFiles& files);
bool WriteImportDirectory(const ProgramFiles& files, const std::string& directory);

}  // namespace ked
