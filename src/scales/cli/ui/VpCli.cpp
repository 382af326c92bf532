// ked-cli vp: the VP of an IMP difference, the whole scale, or its printed form.
#include "cli/CliRegistry.h"
#include "cli/ui/OffscreenApplication.h"
#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "report/ui/ReportPdf.h"
#include "scales/ScaleListings.h"
#include "scales/VpScale.h"
#include "scales/ui/VpScaleReport.h"

namespace {

using namespace ked::cli;

const CommandSyntax kSyntax{
    "vp",
    "DEALS (IMPS | --scale | --pdf OUT.pdf)",
    {Switch("--scale"), Text("--pdf")},
    {{"DEALS", ked::kVpMinDeals, ked::kVpMaxDeals},
     {"IMPS", 0, ked::kVpMaxImps}},
    1,
    2};

int RenderPdf(int deals, const std::string& pdfPath, std::ostream& err) {
  const std::string templatePath = ProgramFile(ked::kVpScaleTemplate);
  if (!ked::FileExists(templatePath)) {
    err << ked::MissingFileMessage(templatePath) << '\n';
    return 1;
  }
  OffscreenApplication app;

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

int RunVp(const Arguments& args, std::ostream& out, std::ostream& err) {
  const int deals = args.PositionalNumber(0);
  const bool imps = args.Positionals().size() == 2;
  const std::string* pdf = args.Value("--pdf");
  const bool scale = args.Has("--scale");
  if (int(imps) + int(scale) + int(pdf != nullptr) != 1)
    return args.Refuse(err, "un seul de IMPS, --scale, --pdf attendu");
  const ked::LocaleFormat locale = ked::LocaleFormat::French();
  if (pdf) return RenderPdf(deals, *pdf, err);
  if (scale)
    out << ked::VpScaleListing(deals, locale);
  else
    out << ked::VpLine(deals, args.PositionalNumber(1), locale) << '\n';
  return 0;
}

}  // namespace

static ked::cli::Registrar reg{kSyntax, RunVp};
