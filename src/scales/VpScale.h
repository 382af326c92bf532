#pragma once
// The victory-point scale of a team match: the IMP difference turned into VP
// on 20, by the World Bridge Federation's continuous scale as the WBF
// publishes it.
#include <cstdint>
#include <string>

#include "platform/LocaleFormat.h"

namespace ked {

// The window's ranges, and ked-cli's: match lengths and IMP differences. A
// difference beyond the scale's top (15 x the root of the deals) is worth 20,00.
inline constexpr int kVpMinDeals = 2;
inline constexpr int kVpMaxDeals = 48;
inline constexpr int kVpMaxImps = 999;

// The printed scale has one row per IMP difference from 0 to 87.
inline constexpr int kVpScaleRows = 88;

// The winner's excess over 10 VP, in hundredths: 0 to 1000. Each additional
// IMP is worth no more than the one before, as in the WBF's published tables.
// The scale of a match length is worked out once and kept.
int VpMargin(uint8_t deals, uint8_t imps);

// Any IMP difference of the window's range: those past 255 are at the top of
// every scale, as 255 is.
int VpMarginOf(int deals, int imps);

// The continuous formula alone, rounded to hundredths: before the published
// tables' correction, which raises some of these by 0,01.
int RoundedVpMargin(uint8_t deals, uint8_t imps);

// "20,00" to "10,00" and "0,00" to "10,00"; they always add up to 20,00.
std::string WinnerVp(int margin, const LocaleFormat& locale);
std::string LoserVp(int margin, const LocaleFormat& locale);

// "BAREME POUR MATCHS DE 14 DONNES"
std::string VpScaleTitle(int deals);

}  // namespace ked
