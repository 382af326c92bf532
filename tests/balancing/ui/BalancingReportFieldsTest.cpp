// The designer's list of the balancing report's variables holds every variable
// that Equilibrage.frf asks for, and nothing that it does not.
#include <gtest/gtest.h>

#include <algorithm>

#include "balancing/ui/BalancingReportFields.h"
#include "report/ReportFields.h"
#include "report/ReportTemplate.h"

namespace ked {
namespace {

TEST(BalancingReportFields, TheListIsTheTemplatesVariables) {
  TemplateParseError error;
  auto model = LoadTemplateFile(std::string(KED_SOURCE_DIR) + "/install/Equilibrage.frf", error);
  ASSERT_TRUE(model) << error.message;
  std::vector<std::string> used = UsedVariables(*model), listed;
  used.erase(std::remove(used.begin(), used.end(), "PAGE#"), used.end());
  for (const ReportField& field : BalancingReportFields()) listed.push_back(field.name);
  std::sort(used.begin(), used.end());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, used);
}

}  // namespace
}  // namespace ked
