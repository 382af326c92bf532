#pragma once
// File names compared without regard to case, as on the program's original
// platform: "appel.doc" and "Appel.doc" are the same template.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/FileIO.h"

namespace ked {

// The name, as it stands in `folder`, of the entry equal to `name` without
// regard to case (the exact name first); nothing when there is none.
std::optional<std::string> FindNameNoCase(const std::string& folder, const std::string& name);

// The full path of `name` in `folder`, spelt as
// the file already there is, whatever its case; as asked when there is none.
// Every file of the program's folder is found this way: files copied from a
// Windows installation keep the case they had there ("Code.PDF", "rnc.pdf").
std::string PathNoCase(const std::string& folder, const std::string& name);

// The names of one folder, listed once, for many lookups in a row (a restore
// of thousands of files): the answers of PathNoCase without a listing of the
// folder at each file. Files written there meanwhile are told with Add.
class FolderNamesNoCase {
 public:
  explicit FolderNamesNoCase(std::string folder);
  // The name as the folder spells it (as asked when it has none), and its path.
  std::string NameOf(const std::string& name) const;
  std::string PathOf(const std::string& name) const { return JoinPath(folder_, NameOf(name)); }
  void Add(const std::string& name);

 private:
  std::string folder_;
  std::set<std::string> names_;
  std::map<std::string, std::set<std::string>> byLowerCase_;  // Windows-1252, lower case
};

// Lower case the platform's way, on UTF-8 text (Windows-1252 letters only).
std::string LowerCaseName(const std::string& utf8);

}  // namespace ked
