#pragma once
// "poules.ini" in the program's folder remembers the folder of the last imported
// team list (section "Repertoire", key "Lecture").
#include <string>

#include "platform/ProgramFiles.h"
#include "platform/WholeFile.h"

namespace ked {

inline constexpr const char* kPoolIniFile = "poules.ini";

// The remembered folder, empty when the file or the key is missing (or the file
// unreadable: it is then never written over).
std::string ReadImportDirectory(const ProgramFiles& files);
// The French message naming the file when it could not be written.
FileResult WriteImportDirectory(const ProgramFiles& files, const std::string& directory);

}  // namespace ked
