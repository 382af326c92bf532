#pragma once
// The printed form of ked-cli pool: drawn by the report windows' engine, so it
// exists only where the windows are built (src/pool/cli/ui/PoolPdfCli.cpp
// installs it); the text output of the command is core.
#include <ostream>
#include <string>

#include "pool/Utildec.h"

namespace ked::cli {

// Writes the pool's report with this round table to a PDF file; the exit code.
using PoolPdfPrinter = int (*)(const Pool& pool, const RoundTable& printed, bool serpentine,
                               const std::string& pdfPath, std::ostream& err);

}  // namespace ked::cli
