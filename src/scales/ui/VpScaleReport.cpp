/*
 * Binds the VP scale template to a VpSession: the dataset gets a fixed row count, and each field
 * is answered from the session for the row number.
 */
#include "scales/ui/VpScaleReport.h"

namespace ked {

void SetVpScaleRows(TfrUserDataset& dataset) {
  dataset.RangeEnd = TfrUserDataset::reCount;
  dataset.RangeEndCount = kVpScaleRows;
}

std::vector<ReportField> VpScaleReportFields() {
  return {{"Nbr_Donnes", "Match en 20 donnes"}, {"d_i", "12"}, {"d_PvG", "15,36"}, {"d_PvP", "4,64"}};
}

void VpScaleValue(const VpSession& session, int row, const LocaleFormat& locale,
                  const std::string& name, ReportValue& value) {
  if (auto text = session.ReportValue(name, row, locale)) value = std::move(*text);
}

void VpScaleValue(int deals, int row, const LocaleFormat& locale, const std::string& name,
                  ReportValue& value) {
  VpSession session;
  // A deals count the session refuses answers nothing, and value stays as the caller gave it.
  if (session.SetDeals(deals)) VpScaleValue(session, row, locale, name, value);
}

}  // namespace ked
