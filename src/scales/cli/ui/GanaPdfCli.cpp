// ked-cli gana --pdf: the route sheets or the table cards, through the report engine.
#include "cli/CliRegistry.h"
#include "cli/ui/TemplatePdf.h"
#include "scales/cli/GanaPdf.h"

namespace {

int PrintGana(const ked::cli::GanaPrintout& printout, const std::string& pdfPath,
              std::ostream& err) {
  const auto& s = printout.schedule;
  const auto bind = [&](ked::TfrReport& report) {
    report.OnGetValue = [&](const std::string& variable, ked::ReportValue& value) {
      const std::pair<const char*, const std::string*> texts[] = {
          {"Ta1", &printout.tables[0]}, {"Ta2", &printout.tables[1]}, {"Ta3", &printout.tables[2]},
          {"EqA", &printout.teams[0]},  {"EqB", &printout.teams[1]},  {"EqC", &printout.teams[2]},
          {"Se1", &s.series[0]},        {"Se2", &s.series[1]},        {"Se3", &s.series[2]},
          {"Time1", &printout.start},   {"Time2", &s.ends[0]},        {"Time3", &s.ends[1]},
          {"Time4", &s.ends[2]}};
      for (const auto& [name, text] : texts)
        if (variable == name) value = *text;
      if (variable == "NbDo") value = static_cast<long long>(printout.boards);
      if (variable == "MiTemps") value = !printout.halfTime;  // true without a half-time
    };
  };
  return ked::cli::PrintTemplateToPdf(printout.cards ? "ghanafm.frf" : "ghanagk.frf", bind,
                                      pdfPath, err);
}

}  // namespace

static const bool installed =
    (ked::cli::InstalledPrinter<ked::cli::GanaPdfPrinter>() = PrintGana, true);
