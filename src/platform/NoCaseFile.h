#pragma once
// File names compared without regard to case, as on the program's original
// platform: "appel.doc" and "Appel.doc" are the same template.
#include <optional>
#include <string>

namespace ked {

// The name, as it stands in `folder`, of the entry equal to `name` without
// regard to case (the exact name first); nothing when there is none.
std::optional<std::string> FindNameNoCase(const std::string& folder, const std::string& name);

// The full path of `name` in `folder`, spelt as
// the file already there is, whatever its case; as asked when there is none.
// Every file of the program's folder is found this way: files copied from a
// Windows installation keep the case they had there ("Code.PDF", "rnc.pdf").
std::string PathNoCase(const std::string& folder, const std::string& name);

// Lower case the platform's way, on UTF-8 text (Windows-1252 letters only).
std::string LowerCaseName(const std::string& utf8);

}  // namespace ked
