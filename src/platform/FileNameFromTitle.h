#pragma once
// A file name proposed from a title ("Barème IMPs / PV"): a name, not a path.
#include <string>

namespace ked {

// The title with each character a file system refuses in a name (/ \ : * ? " < > |
// and control characters) made a dash, and without the trailing dots and
// spaces Windows drops; `fallback` when nothing is left.
std::string FileNameFromTitle(const std::string& title, const std::string& fallback);

}  // namespace ked
