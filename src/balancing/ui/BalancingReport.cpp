#include "balancing/ui/BalancingReport.h"

#include <variant>

namespace ked {

void BalancingReportGetValue(const BalancingSession& session, const LocaleFormat& locale,
                             const std::string& name, ReportValue& value) {
  const BalancingReportValue answer = session.ReportValue(name, locale);
  if (const auto* number = std::get_if<long long>(&answer)) value = *number;
  else if (const auto* text = std::get_if<std::string>(&answer)) value = *text;
}

}  // namespace ked
