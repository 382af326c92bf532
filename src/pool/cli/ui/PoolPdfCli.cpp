// ked-cli pool --pdf: the pool's printed form, through the report engine.
#include "cli/CliRegistry.h"
#include "cli/ui/OffscreenApplication.h"
#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "pool/cli/PoolPdf.h"
#include "pool/ui/PoolReport.h"
#include "report/ui/ReportPdf.h"

namespace {

int RenderPdf(const ked::Pool& pool, const ked::RoundTable& printed, bool serpentine,
              const std::string& pdfPath, std::ostream& err) {
  const std::string templatePath = ked::cli::ProgramFile(ked::kPoolTemplate);
  if (!ked::FileExists(templatePath)) {
    err << ked::MissingFileMessage(templatePath) << '\n';
    return 1;
  }
  ked::cli::OffscreenApplication app;

  ked::TfrReport report;
  ked::TfrUserDataset tables("frUserDataset1"), rounds("frUserDataset2");
  report.AddDataset(tables);
  report.AddDataset(rounds);
  report.Dataset = &rounds;
  report.OnGetValue = [&](const std::string& variable, ked::ReportValue& value) {
    ked::PoolReportGetValue(pool, printed, serpentine, tables, rounds, variable, value);
  };
  report.OnManualBuild = [&](ked::ReportBuildPage& page) {
    ked::PoolReportManualBuild(pool.count, tables, rounds, page);
  };
  report.OpenTemplate(templatePath);
  ked::SetPoolReportRows(pool.count, tables, rounds);
  std::string error;
  if (ked::BuildReportToPdf(report, pdfPath, error)) return 0;
  err << error << '\n';
  return 1;
}

}  // namespace

static const bool installed = (ked::cli::InstalledPrinter<ked::cli::PoolPdfPrinter>() = RenderPdf, true);
