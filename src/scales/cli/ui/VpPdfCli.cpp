// ked-cli vp --pdf: the printed scale, through the report engine.
#include "cli/CliRegistry.h"
#include "cli/ui/OffscreenApplication.h"
#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "report/ui/ReportPdf.h"
#include "scales/VpScale.h"
#include "scales/cli/VpPdf.h"
#include "scales/ui/VpScaleReport.h"

namespace {

int RenderPdf(int deals, const std::string& pdfPath, std::ostream& err) {
  const std::string templatePath = ked::cli::ProgramFile(ked::kVpScaleTemplate);
  if (!ked::FileExists(templatePath)) {
    err << ked::MissingFileMessage(templatePath) << '\n';
    return 1;
  }
  ked::cli::OffscreenApplication app;

  ked::TfrReport report;
  ked::TfrUserDataset rows("frUserDataset1");
  report.AddDataset(rows);
  report.Dataset = &rows;
  const ked::LocaleFormat locale = ked::LocaleFormat::French();
  report.OnGetValue = [&](const std::string& variable, ked::ReportValue& value) {
    ked::VpScaleValue(deals, rows.RecNo(), locale, variable, value);
  };
  report.OpenTemplate(templatePath);
  ked::SetVpScaleRows(rows);
  std::string error;
  if (ked::BuildReportToPdf(report, pdfPath, error)) return 0;
  err << error << '\n';
  return 1;
}

}  // namespace

static const bool installed = (ked::cli::InstalledPrinter<ked::cli::VpPdfPrinter>() = RenderPdf, true);
