#pragma once
// The printed IMP to VP scale: "Impress_Pv.frf" repeated over a dataset of one
// row per IMP difference, bound to a VpSession. Shared by the window and ked-cli.
#include <string>

#include "platform/LocaleFormat.h"
#include "report/ReportEngine.h"
#include "report/ReportFields.h"
#include "scales/VpSession.h"

namespace ked {

inline constexpr const char* kVpScaleTemplate = "Impress_Pv.frf";

// The dataset ends after the rows 0 to 87.
void SetVpScaleRows(TfrUserDataset& dataset);

// The names VpScaleValue answers, with a sample of each (the designer's list).
std::vector<ReportField> VpScaleReportFields();

// Answers "Nbr_Donnes", "d_i", "d_PvG" and "d_PvP" for the row, as the session
// gives them; leaves any other name untouched.
void VpScaleValue(const VpSession& session, int row, const LocaleFormat& locale,
                  const std::string& name, ReportValue& value);
// The same for a match of `deals` deals; nothing is answered outside the
// window's range of deals.
void VpScaleValue(int deals, int row, const LocaleFormat& locale, const std::string& name,
                  ReportValue& value);

}  // namespace ked
