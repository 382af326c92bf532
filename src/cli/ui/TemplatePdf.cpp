/*
 * Prints one report template to a PDF for ked-cli. The template is found among the program files,
 * an offscreen application and Qt text measuring are set up, the caller's bind fills the report,
 * and the PDF is built. It returns 0 on success or 1 with its reason on err.
 */
#include "cli/ui/TemplatePdf.h"

#include "cli/CliRegistry.h"
#include "cli/ui/OffscreenApplication.h"
#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "report/ReportTextFit.h"
#include "report/ui/QtTextMeasure.h"
#include "report/ui/ReportPdf.h"

namespace ked::cli {

int PrintTemplateToPdf(const std::string& templateName,
                       const std::function<void(TfrReport& report)>& bind,
                       const std::string& pdfPath, std::ostream& err) {
  const std::string templatePath = ProgramFile(templateName);
  // The missing template is reported before any Qt application is started.
  if (!FileExists(templatePath)) {
    err << MissingFileMessage(templatePath) << '\n';
    return 1;
  }
  // Must exist before the report is opened and drawn, and lives until the function returns.
  OffscreenApplication app;
  InstallQtTextMeasure();
  TfrReport report;
  report.OpenTemplate(templatePath);
  bind(report);
  std::string error;
  std::vector<CutText> cutTexts;
  if (!BuildReportToPdf(report, pdfPath, error, &cutTexts)) {
    err << error << '\n';
    return 1;
  }
  // Written all the same: a cut name is still worth the paper, but it is told.
  if (!cutTexts.empty()) err << CutTextsWarning(cutTexts) << '\n';
  return 0;
}

}  // namespace ked::cli
