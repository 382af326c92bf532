#pragma once
// The GaNa templates "ghanafm.frf" and "ghanagk.frf" bound to a GanaSession:
// the window and ked-cli gana --pdf print through here.
#include <string>
#include <vector>

#include "platform/LocaleFormat.h"
#include "report/ReportEngine.h"
#include "report/ReportFields.h"
#include "scales/GanaSession.h"

namespace ked {

// The names GanaValue answers, with a sample of each (the designer's list).
std::vector<ReportField> GanaReportFields();

// The session's value of `name`; any other name is left untouched.
void GanaValue(const GanaSession& session, const LocaleFormat& locale, const std::string& name,
               ReportValue& value);

}  // namespace ked
