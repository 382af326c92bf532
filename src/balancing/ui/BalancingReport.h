#pragma once
// The balancing study's printout ("Edition"), for the window and ked-cli: the
// template and the values the report engine asks of the session.
#include <string>

#include "balancing/BalancingSession.h"
#include "report/ReportEngine.h"

namespace ked {

inline constexpr const char* kBalancingTemplate = "Equilibrage.frf";

// The value of a variable of the template, as the session answers it (left as
// it is when the session does not answer the name).
void BalancingReportGetValue(const BalancingSession& session, const LocaleFormat& locale,
                             const std::string& name, ReportValue& value);

}  // namespace ked
