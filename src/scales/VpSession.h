#pragma once
// What the IMP to VP window shows and prints, without the window: the deals of
// the match and the IMP difference, the winner's and the loser's VP, and the
// printed scale of the match length. The window sends it each number once its
// field takes it and shows what it holds; ked-cli vp asks one the same way, so
// both give the same figures.
#include <optional>
#include <string>
#include <vector>

#include "platform/LocaleFormat.h"
#include "platform/TypedValue.h"
#include "scales/VpScale.h"

namespace ked {

inline constexpr IntRange kVpDeals{kVpMinDeals, kVpMaxDeals};
inline constexpr IntRange kVpImps{0, kVpMaxImps};

class VpSession {
 public:
  // 14 deals, no difference: 10,00 each.
  VpSession() = default;

  // Outside its range (kVpDeals, kVpImps): false, and nothing changes.
  bool SetDeals(int deals);
  bool SetImps(int imps);

  int Deals() const { return deals_; }
  int Imps() const { return imps_; }
  // The winner's excess over 10 VP, in hundredths.
  int Margin() const { return VpMarginOf(deals_, imps_); }
  // "10,33" and "9,67": they always add up to 20,00.
  std::string WinnerText(const LocaleFormat& locale) const { return WinnerVp(Margin(), locale); }
  std::string LoserText(const LocaleFormat& locale) const { return LoserVp(Margin(), locale); }

  // The printed scale "Impress_Pv.frf": rows 0 to kVpScaleRows - 1, row i for
  // a difference of i IMPs whatever the difference on screen. The names it may
  // ask, and the value of one for a row (all texts): "Nbr_Donnes" the title,
  // "d_i" the difference, "d_PvG" and "d_PvP" the winner's and the loser's
  // VP. Nothing for another name, or a row outside the scale.
  static const std::vector<std::string>& ReportVariables();
  std::optional<std::string> ReportValue(const std::string& name, int row,
                                         const LocaleFormat& locale) const;

 private:
  int deals_ = 14;
  int imps_ = 0;
};

}  // namespace ked
