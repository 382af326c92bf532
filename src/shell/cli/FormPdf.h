#pragma once
// The printed committee forms of ked-cli form: drawn by the report windows'
// engine, so it exists only where the windows are built
// (src/shell/cli/ui/FormPdfCli.cpp installs it).
#include <ostream>
#include <string>

namespace ked::cli {

// Writes a form's template, as the program prints it, to a PDF file; the exit code.
using FormPdfPrinter = int (*)(const std::string& templateFile, const std::string& pdfPath,
                               std::ostream& err);

}  // namespace ked::cli
