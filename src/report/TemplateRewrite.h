#pragma once
// Writes an edited template back over the text it was read from, keeping what
// the user did not change: every line of a page, band or object that is the
// same as when read stays byte for byte (spacing, number spelling, line end),
// comments and blank lines stay with the statement they precede, and only
// changed, added or removed statements differ.
#include <string>

#include "report/ReportTemplate.h"

namespace ked {

// `original` is the text `model` was first read from (its elements' sourceLine
// refer to it); an empty or unreadable original gives WriteTemplate(model).
std::string RewriteTemplate(const std::string& original, const ReportTemplate& model);

}  // namespace ked
