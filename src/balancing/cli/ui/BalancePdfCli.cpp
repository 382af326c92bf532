// ked-cli balance --pdf: the study's printout, through the report engine.
#include "balancing/cli/BalancePdf.h"
#include "balancing/ui/BalancingReport.h"
#include "cli/CliRegistry.h"
#include "cli/ui/TemplatePdf.h"

namespace {

int PrintStudy(const ked::BalancingSession& scored, const std::string& pdfPath, std::ostream& err) {
  const ked::LocaleFormat locale = ked::LocaleFormat::French();
  const auto bind = [&](ked::TfrReport& report) {
    report.OnGetValue = [&](const std::string& variable, ked::ReportValue& value) {
      ked::BalancingReportGetValue(scored, locale, variable, value);
    };
  };
  return ked::cli::PrintTemplateToPdf(ked::kBalancingTemplate, bind, pdfPath, err);
}

}  // namespace

static const bool installed =
    (ked::cli::InstalledPrinter<ked::cli::BalancePdfPrinter>() = PrintStudy, true);
