#include "scales/VpSession.h"

namespace ked {

bool VpSession::SetDeals(int deals) {
  if (!kVpDeals.Holds(deals)) return false;
  deals_ = deals;
  return true;
}

bool VpSession::SetImps(int imps) {
  if (!kVpImps.Holds(imps)) return false;
  imps_ = imps;
  return true;
}

const std::vector<std::string>& VpSession::ReportVariables() {
  static const std::vector<std::string> names = {"Nbr_Donnes", "d_i", "d_PvG", "d_PvP"};
  return names;
}

std::optional<std::string> VpSession::ReportValue(const std::string& name, int row,
                                                  const LocaleFormat& locale) const {
  if (name == "Nbr_Donnes") return VpScaleTitle(deals_);
  if (row < 0 || row >= kVpScaleRows) return std::nullopt;
  if (name == "d_i") return std::to_string(row);
  if (name == "d_PvG") return WinnerVp(VpMarginOf(deals_, row), locale);
  if (name == "d_PvP") return LoserVp(VpMarginOf(deals_, row), locale);
  return std::nullopt;
}

}  // namespace ked
