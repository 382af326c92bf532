// The designer's list of the IMP to VP scale's variables is what its value
// callback answers, and holds every variable that Impress_Pv.frf asks for.
#include <gtest/gtest.h>

#include <algorithm>

#include "report/FieldListChecks.h"
#include "scales/ui/VpScaleReport.h"

namespace ked {
namespace {

TEST(VpScaleFields, TheDesignersFieldsAreWhatTheCallbackAnswers) {
  for (const ReportField& field : VpScaleReportFields()) {
    ReportValue value;
    VpScaleValue(20, 5, LocaleFormat::French(), field.name, value);
    EXPECT_FALSE(std::holds_alternative<std::monostate>(value)) << field.name;
  }
  ReportValue unknown;
  VpScaleValue(20, 5, LocaleFormat::French(), "Inconnu", unknown);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(unknown));
  test::ExpectFieldsCoverTemplate(VpScaleReportFields(), kVpScaleTemplate);
}

}  // namespace
}  // namespace ked
