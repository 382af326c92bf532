#include "pool/PoolIni.h"

#include "platform/IniFile.h"
#include "platform/NoCaseFile.h"

namespace ked {

namespace {
constexpr const char* kSection = "Repertoire";
constexpr const char* kKey = "Lecture";
}  // namespace

std::string ReadImportDirectory(const std::string& programFolder) {
  return GetPrivateProfileString(kSection, kKey, "", PathNoCase(programFolder, kPoolIniFile));
}

bool WriteImportDirectory(const std::string& programFolder, const std::string& directory) {
  return WritePrivateProfileString(kSection, kKey, directory, PathNoCase(programFolder, kPoolIniFile));
}

}  // namespace ked
