#include "scales/ui/GanaReport.h"

namespace ked {

std::vector<ReportField> GanaReportFields() {
  return {{"EqA", "Équipe A"}, {"EqB", "Équipe B"}, {"EqC", "Équipe C"}, {"Ta1", "1"},
          {"Ta2", "2"},        {"Ta3", "3"},        {"Se1", "Série 1"},  {"Se2", "Série 2"},
          {"Se3", "Série 3"},  {"Time1", "14:00"},  {"Time2", "15:10"},  {"Time3", "16:20"},
          {"Time4", "17:30"},  {"NbDo", "8"},       {"MiTemps", "1"}};
}

void GanaValue(const GanaSession& session, const LocaleFormat& locale, const std::string& name,
               ReportValue& value) {
  const GanaReportValue answer = session.ReportValue(name, locale);
  if (const auto* text = std::get_if<std::string>(&answer)) value = *text;
  else if (const auto* number = std::get_if<long long>(&answer)) value = *number;
  else if (const auto* yes = std::get_if<bool>(&answer)) value = *yes;
}

}  // namespace ked
