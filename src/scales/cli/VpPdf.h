#pragma once
// The printed scale of ked-cli vp: drawn by the report windows' engine, so it
// exists only where the windows are built (src/scales/cli/ui/VpPdfCli.cpp
// installs it); the text output of the command is core.
#include <ostream>
#include <string>

#include "scales/VpSession.h"

namespace ked::cli {

// Writes the scale of the session's match length to a PDF file; the exit code.
using VpPdfPrinter = int (*)(const VpSession& session, const std::string& pdfPath,
                             std::ostream& err);

}  // namespace ked::cli
