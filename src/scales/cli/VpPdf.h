#pragma once
// The printed scale of ked-cli vp: drawn by the report windows' engine, so it
// exists only where the windows are built (src/scales/cli/ui/VpPdfCli.cpp
// installs it); the text output of the command is core.
#include <ostream>
#include <string>

namespace ked::cli {

// Writes the scale of a match of `deals` deals to a PDF file; the exit code.
using VpPdfPrinter = int (*)(int deals, const std::string& pdfPath, std::ostream& err);

}  // namespace ked::cli
