// ked-cli gana --pdf: the route sheets or the table cards, through the report engine.
#include "cli/CliRegistry.h"
#include "cli/ui/TemplatePdf.h"
#include "scales/cli/GanaPdf.h"
#include "scales/ui/GanaReport.h"

namespace {

int PrintGana(const ked::cli::GanaPrintout& printout, const std::string& pdfPath,
              std::ostream& err) {
  const auto bind = [&](ked::TfrReport& report) {
    report.OnGetValue = [&](const std::string& variable, ked::ReportValue& value) {
      ked::GanaValue(printout.session, printout.locale, variable, value);
    };
  };
  return ked::cli::PrintTemplateToPdf(printout.cards ? "ghanafm.frf" : "ghanagk.frf", bind,
                                      pdfPath, err);
}

}  // namespace

static const bool installed =
    (ked::cli::InstalledPrinter<ked::cli::GanaPdfPrinter>() = PrintGana, true);
