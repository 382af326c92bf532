// The designer's list of the balancing report's variables holds every variable
// that Equilibrage.frf asks for, and only names that the window answers.
#include <gtest/gtest.h>

#include <algorithm>

#include "balancing/BalancingSession.h"
#include "balancing/ui/BalancingReportFields.h"
#include "report/ReportFields.h"
#include "report/ReportTemplate.h"

namespace ked {
namespace {

TEST(BalancingReportFields, TheListHoldsTheTemplatesVariablesAndOnlyAnsweredNames) {
  TemplateParseError error;
  auto model = LoadTemplateFile(std::string(KED_SOURCE_DIR) + "/install/Equilibrage.frf", error);
  ASSERT_TRUE(model) << error.message;
  std::vector<std::string> listed;
  for (const ReportField& field : BalancingReportFields()) listed.push_back(field.name);
  for (const std::string& used : UsedVariables(*model)) {
    if (used == "PAGE#") continue;
    EXPECT_NE(std::find(listed.begin(), listed.end(), used), listed.end()) << used;
  }
  // The largest study the window takes, scored: every listed name has its answer.
  BalancingSession largest;
  largest.SetTableCount(17);
  largest.SetSessionCount(3);
  largest.Score();
  for (const std::string& name : listed)
    EXPECT_FALSE(std::holds_alternative<std::monostate>(
        largest.ReportValue(name, LocaleFormat::French())))
        << name;
}

}  // namespace
}  // namespace ked
