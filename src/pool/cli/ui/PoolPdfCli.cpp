// ked-cli pool --pdf: the pool's printed form, through the report engine.
#include "cli/CliRegistry.h"
#include "cli/ui/TemplatePdf.h"
#include "pool/cli/PoolPdf.h"
#include "pool/ui/PoolReport.h"

namespace {

int PrintPool(const ked::Pool& pool, const ked::RoundTable& printed, bool serpentine,
              const std::string& pdfPath, std::ostream& err) {
  ked::TfrUserDataset tables("frUserDataset1"), rounds("frUserDataset2");
  const auto bind = [&](ked::TfrReport& report) {
    report.AddDataset(tables);
    report.AddDataset(rounds);
    report.Dataset = &rounds;
    report.OnGetValue = [&](const std::string& variable, ked::ReportValue& value) {
      ked::PoolReportGetValue(pool, printed, serpentine, tables, rounds, variable, value);
    };
    report.OnManualBuild = [&](ked::ReportBuildPage& page) {
      ked::PoolReportManualBuild(pool.count, tables, rounds, page);
    };
    ked::SetPoolReportRows(pool.count, tables, rounds);
  };
  return ked::cli::PrintTemplateToPdf(ked::kPoolTemplate, bind, pdfPath, err);
}

}  // namespace

static const bool installed =
    (ked::cli::InstalledPrinter<ked::cli::PoolPdfPrinter>() = PrintPool, true);
