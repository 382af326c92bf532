#pragma once
// The printed study of ked-cli balance --pdf: drawn by the report windows'
// engine, so it exists only where the windows are built
// (src/balancing/cli/ui/BalancePdfCli.cpp installs it).
#include <ostream>
#include <string>

#include "balancing/BalancingSession.h"

namespace ked::cli {

// Writes the scored study to a PDF file as "Edition" prints it; the exit code.
using BalancePdfPrinter = int (*)(const BalancingSession& scored, const std::string& pdfPath,
                                  std::ostream& err);

}  // namespace ked::cli
