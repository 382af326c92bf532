// The designer's lists of the GaNa and scale variables name what the sessions
// answer, no more and no less.
#include <gtest/gtest.h>

#include <algorithm>

#include "scales/GanaSession.h"
#include "scales/VpSession.h"
#include "scales/ui/GanaReport.h"
#include "scales/ui/VpScaleReport.h"

namespace ked {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> Names(const std::vector<ReportField>& fields) {
  std::vector<std::string> names;
  for (const ReportField& field : fields) names.push_back(field.name);
  return Sorted(names);
}

TEST(SessionFields, TheDesignersListsAreTheSessionsNames) {
  EXPECT_EQ(Names(GanaReportFields()), Sorted(GanaSession::ReportVariables()));
  EXPECT_EQ(Names(VpScaleReportFields()), Sorted(VpSession::ReportVariables()));
}

// ked-cli and the window bind the same session values, of the types the
// templates read.
TEST(SessionFields, TheGanaValuesKeepTheirTypes) {
  GanaSession session;
  session.SetHalfTime(true);
  ReportValue value;
  GanaValue(session, LocaleFormat::French(), "NbDo", value);
  EXPECT_EQ(std::get<long long>(value), 14);
  GanaValue(session, LocaleFormat::French(), "MiTemps", value);
  EXPECT_FALSE(std::get<bool>(value));
  GanaValue(session, LocaleFormat::French(), "Time4", value);
  EXPECT_EQ(std::get<std::string>(value), "19:46:30");
  ReportValue untouched = 7LL;
  GanaValue(session, LocaleFormat::French(), "Inconnu", untouched);
  EXPECT_EQ(std::get<long long>(untouched), 7);
}

}  // namespace
}  // namespace ked
