#include "scales/VpScale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace ked {

namespace {

constexpr int kImpsRange = 256;  // every IMP difference an 8-bit value holds
using Scale = std::array<int16_t, kImpsRange>;

// Plain rounding can make an IMP worth more than the one before (14 deals: 8
// IMPs 12,43, 9 IMPs 12,71, a gain of 0,28 after 0,27). The WBF's tables mend
// this after rounding: while some margin gains less than the next one, it is
// raised by 0,01. The result, the least scale above the rounded one whose
// gains never increase, does not depend on the order of the raises; the first
// and the capped margins are never raised.
Scale CorrectedScale(uint8_t deals) {
  Scale scale;
  for (int m = 0; m < kImpsRange; ++m)
    scale[m] = static_cast<int16_t>(RoundedVpMargin(deals, static_cast<uint8_t>(m)));
  for (bool raised = true; raised;) {
    raised = false;
    for (int m = 1; m + 1 < kImpsRange; ++m) {
      if (scale[m + 1] - scale[m] > scale[m] - scale[m - 1]) {
        ++scale[m];
        raised = true;
      }
    }
  }
  return scale;
}

}  // namespace

int RoundedVpMargin(uint8_t deals, uint8_t imps) {
  if (imps == 0) return 0;
  const double tau = (std::sqrt(5.0) - 1.0) / 2.0;
  // The IMP difference at which the scale reaches its maximum.
  const double full = 15.0 * std::sqrt(static_cast<double>(deals));
  // No deals: no scale to speak of; the whole margin rather than a division by zero.
  if (full == 0.0) return 1000;
  const double x = 3.0 * imps / full;
  const double r = (1.0 - std::pow(tau, x)) / (1.0 - std::pow(tau, 3.0));
  // Two decimals first, exact halves to even (the default rounding mode).
  const double d = std::nearbyint(10.0 * r / 0.01) * 0.01;
  const double hundredths = d * 100.0;
  if (hundredths > 1000.0) return 1000;
  return static_cast<int>(std::lround(hundredths));
}

int VpMargin(uint8_t deals, uint8_t imps) {
  // The window asks at each keystroke and the printed scale at each row.
  static std::array<std::once_flag, 256> worked;
  static std::array<Scale, 256> scales;
  std::call_once(worked[deals], [deals] { scales[deals] = CorrectedScale(deals); });
  return scales[deals][imps];
}

int VpMarginOf(int deals, int imps) {
  return VpMargin(static_cast<uint8_t>(std::clamp(deals, 0, 255)),
                  static_cast<uint8_t>(std::clamp(imps, 0, 255)));
}

std::string WinnerVp(int margin, const LocaleFormat& locale) {
  return FormatFixed((1000 + margin) / 100.0, 2, false, locale);
}

std::string LoserVp(int margin, const LocaleFormat& locale) {
  return FormatFixed((1000 - margin) / 100.0, 2, false, locale);
}

std::string VpScaleTitle(int deals) {
  return "BAREME POUR MATCHS DE " + std::to_string(deals) + " DONNES";
}

}  // namespace ked
