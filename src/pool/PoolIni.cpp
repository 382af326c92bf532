#include "pool/PoolIni.h"

#include "platform/IniFile.h"

namespace ked {

namespace {
constexpr const char* kSection = "Repertoire";
constexpr const char* kKey = "Lecture";
}  // namespace

std::string ReadImportDirectory(const ProgramFiles& files) {
  return GetPrivateProfileString(kSection, kKey, "", files.Read(kPoolIniFile));
}

FileResult WriteImportDirectory(const ProgramFiles& files, const std::string& directory) {
  return WritePrivateProfileString(kSection, kKey, directory, files.Write(kPoolIniFile));
}

}  // namespace ked
