// ked-cli form --pdf: a committee's form through the report engine, with no
// values, as the program prints it.
#include "cli/CliRegistry.h"
#include "cli/ui/TemplatePdf.h"
#include "shell/cli/FormPdf.h"

namespace {

int PrintForm(const std::string& templateFile, const std::string& pdfPath, std::ostream& err) {
  return ked::cli::PrintTemplateToPdf(templateFile, [](ked::TfrReport&) {}, pdfPath, err);
}

}  // namespace

static const bool installed =
    (ked::cli::InstalledPrinter<ked::cli::FormPdfPrinter>() = PrintForm, true);
