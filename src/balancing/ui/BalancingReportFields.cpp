#include "balancing/ui/BalancingReportFields.h"

#include <string>

#include "balancing/BalancingSession.h"

namespace ked {

std::vector<ReportField> BalancingReportFields() {
  // The names are the session's own; each sample is what the report of the
  // window's first study, scored, prints for it.
  BalancingSession sample;
  sample.Score();
  const LocaleFormat locale = LocaleFormat::French();
  std::vector<ReportField> fields;
  for (const std::string& name : BalancingSession::ReportVariables()) {
    const BalancingReportValue value = sample.ReportValue(name, locale);
    std::string text;
    if (const auto* number = std::get_if<long long>(&value)) text = std::to_string(*number);
    if (const auto* words = std::get_if<std::string>(&value)) text = *words;
    fields.push_back({name, text});
  }
  return fields;
}

}  // namespace ked
