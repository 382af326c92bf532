#pragma once
// The names the balancing window answers for "Equilibrage.frf", with a sample
// of each (the designer's list).
#include <vector>

#include "report/ReportFields.h"

namespace ked {

std::vector<ReportField> BalancingReportFields();

}  // namespace ked
