// ked-cli vp --pdf: the printed scale, through the report engine.
#include "cli/CliRegistry.h"
#include "cli/ui/TemplatePdf.h"
#include "scales/cli/VpPdf.h"
#include "scales/ui/VpScaleReport.h"

namespace {

int PrintScale(const ked::VpSession& session, const std::string& pdfPath, std::ostream& err) {
  ked::TfrUserDataset rows("frUserDataset1");
  const ked::LocaleFormat locale = ked::LocaleFormat::French();
  const auto bind = [&](ked::TfrReport& report) {
    report.AddDataset(rows);
    report.Dataset = &rows;
    report.OnGetValue = [&](const std::string& variable, ked::ReportValue& value) {
      ked::VpScaleValue(session, rows.RecNo(), locale, variable, value);
    };
    ked::SetVpScaleRows(rows);
  };
  return ked::cli::PrintTemplateToPdf(ked::kVpScaleTemplate, bind, pdfPath, err);
}

}  // namespace

static const bool installed =
    (ked::cli::InstalledPrinter<ked::cli::VpPdfPrinter>() = PrintScale, true);
