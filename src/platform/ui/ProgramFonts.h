#pragma once
// The fonts shipped in the program's folder (fonts/*.ttf), made the program's
// own: the report templates are drawn in DejaVu Sans, which Windows lacks, and a
// report must print the same on every system. Where the folder has no fonts
// (Linux, whose package depends on fonts-dejavu-core), nothing changes.
#include <QString>

namespace ked {

// Adds every .ttf of "<programFolder>/fonts"; returns how many were taken.
int AddProgramFonts(const QString& programFolder);

}  // namespace ked
