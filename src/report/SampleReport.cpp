/*
 * Builds the designer's preview document from a template with no real data behind it. Each
 * distinct dataset name found on a band becomes one user dataset, and each value the engine asks
 * for is answered with the sample registered for the path's fields, or else with its name in
 * brackets.
 */
#include "report/SampleReport.h"

#include <list>

#include "report/ReportEngine.h"
#include "report/ReportFields.h"

namespace ked {

bool BuildSampleReport(const ReportTemplate& model, const std::string& path, ReportDocument& out,
                       std::string& error) {
  TfrReport report;
  report.SetTemplate(path, model);
  std::list<TfrUserDataset> datasets;  // stable addresses for the report
  for (const auto& page : model.pages)
    for (const auto& band : page.bands) {
      if (band.dataset.empty()) continue;
      bool known = false;
      for (const auto& d : datasets) known = known || d.Name() == band.dataset;
      if (known) continue;
      datasets.emplace_back(band.dataset);
      // Ending by count makes every band that walks this dataset print exactly kSampleRows rows.
      datasets.back().RangeEnd = TfrUserDataset::reCount;
      datasets.back().RangeEndCount = kSampleRows;
      report.AddDataset(datasets.back());
    }
  const auto fields = ReportFieldsOf(path);
  report.OnGetValue = [&](const std::string& name, ReportValue& value) {
    if (name == "PAGE#") return;  // the engine's own page number
    for (const auto& field : fields)
      if (field.name == name) {
        value = field.sample;
        return;
      }
    value = "[" + name + "]";
  };
  return report.Build(out, error);
}

}  // namespace ked
