#include "cli/ui/TemplatePdf.h"

#include "cli/CliRegistry.h"
#include "cli/ui/OffscreenApplication.h"
#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "report/ui/ReportPdf.h"

namespace ked::cli {

int PrintTemplateToPdf(const std::string& templateName,
                       const std::function<void(TfrReport& report)>& bind,
                       const std::string& pdfPath, std::ostream& err) {
  const std::string templatePath = ProgramFile(templateName);
  if (!FileExists(templatePath)) {
    err << MissingFileMessage(templatePath) << '\n';
    return 1;
  }
  OffscreenApplication app;
  TfrReport report;
  report.OpenTemplate(templatePath);
  bind(report);
  std::string error;
  if (BuildReportToPdf(report, pdfPath, error)) return 0;
  err << error << '\n';
  return 1;
}

}  // namespace ked::cli
