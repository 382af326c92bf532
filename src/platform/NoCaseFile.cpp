#include "platform/NoCaseFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace ked {
namespace {
// Only names that Windows-1252 spells exactly are compared without case, so
// that two names that both fall back to '?' are never taken for one another.
bool HasCp1252Spelling(const std::string& utf8) {
  return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8;
}

// The name of an entry that exists, as the folder spells it: Windows finds
// "Appel.doc" for "appel.doc" and answers with its own spelling; elsewhere the
// name found is the name asked.
std::string SpellingOnDisk(const std::filesystem::path& dir, const std::string& name) {
#ifdef _WIN32
  // A plain name only: FindFirstFileW reads '*' and '?' as a pattern, and gives
  // the last part of a longer path.
  if (name.find_first_of("/\\*?") != std::string::npos) return name;
  WIN32_FIND_DATAW found;
  const HANDLE search = ::FindFirstFileW((dir / PathFromUtf8(name)).wstring().c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    ::FindClose(search);
    return Utf8FromPath(std::filesystem::path(found.cFileName));
  }
#else
  (void)dir;
#endif
  return name;
}
}  // namespace

namespace {
// A name's Windows-1252 bytes in lower case: names equal without regard to
// case have the same.
std::string LowerCaseCp1252(const std::string& utf8) {
  std::string bytes = Utf8ToCp1252(utf8);
  for (char& c : bytes) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
  return bytes;
}
}  // namespace

std::string LowerCaseName(const std::string& utf8) {
  if (!HasCp1252Spelling(utf8)) return utf8;
  return Cp1252ToUtf8(LowerCaseCp1252(utf8));
}

std::optional<std::string> FindNameNoCase(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = folder.empty() ? fs::path(".") : PathFromUtf8(folder);
  if (fs::symlink_status(dir / PathFromUtf8(name), ec).type() != fs::file_type::not_found && !ec)
    return SpellingOnDisk(dir, name);
  if (!HasCp1252Spelling(name)) return std::nullopt;
  const std::string wanted = Utf8ToCp1252(name);
  std::vector<std::string> matches;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string candidate = Utf8FromPath(it->path().filename());
    if (HasCp1252Spelling(candidate) && EqualsNoCaseCp1252(Utf8ToCp1252(candidate), wanted))
      matches.push_back(candidate);
  }
  if (matches.empty()) return std::nullopt;
  return *std::min_element(matches.begin(), matches.end());
}

std::string PathNoCase(const std::string& folder, const std::string& name) {
  return JoinPath(folder, FindNameNoCase(folder, name).value_or(name));
}

FolderNamesNoCase::FolderNamesNoCase(std::string folder) : folder_(std::move(folder)) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it(folder_.empty() ? fs::path(".") : PathFromUtf8(folder_), ec), end;
       !ec && it != end; it.increment(ec))
    Add(Utf8FromPath(it->path().filename()));
}

void FolderNamesNoCase::Add(const std::string& name) {
  names_.insert(name);
  if (!HasCp1252Spelling(name)) return;
  byLowerCase_[LowerCaseCp1252(name)].insert(name);
}

std::string FolderNamesNoCase::NameOf(const std::string& name) const {
  if (names_.count(name) || !HasCp1252Spelling(name)) return name;
  const auto found = byLowerCase_.find(LowerCaseCp1252(name));
  // The smallest spelling, as FindNameNoCase answers when several match.
  return found == byLowerCase_.end() ? name : *found->second.begin();
}

}  // namespace ked
