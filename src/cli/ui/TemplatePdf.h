#pragma once
// The printed forms of ked-cli: a report template of the program's folder,
// bound by the command as its window binds it, built and written to a PDF file.
#include <functional>
#include <ostream>
#include <string>

#include "report/ReportEngine.h"

namespace ked::cli {

// Loads `templateName` (the missing-file message when the program has none),
// lets `bind` give the report its datasets, rows and callbacks, and writes the
// built report to `pdfPath`. The exit code: 0, or 1 with the reason on err.
int PrintTemplateToPdf(const std::string& templateName,
                       const std::function<void(TfrReport& report)>& bind,
                       const std::string& pdfPath, std::ostream& err);

}  // namespace ked::cli
