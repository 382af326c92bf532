/*
 * Picks black or white ink for a coloured background by comparing contrast ratios built from
 * relative luminance. Colours are read with red in the low byte.
 */
#include "organisation/ReadableInk.h"

#include <algorithm>
#include <cmath>

namespace ked::orga {
namespace {
// Relative luminance of an sRGB colour, as the accessibility guidelines define it.
double Luminance(uint32_t colour) {
  auto linear = [](uint32_t byte) {
    const double c = byte / 255.0;
    // Converts a gamma-encoded channel to linear light before it is weighted.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // The low byte is weighted as red and the high byte as blue.
  return 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
         0.0722 * linear((colour >> 16) & 0xFF);
}
}  // namespace

double ContrastRatio(uint32_t a, uint32_t b) {
  const double la = Luminance(a), lb = Luminance(b);
  // The 0.05 flare term keeps the ratio finite for black and caps it at 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t ReadableInkOn(uint32_t background) {
  // On equal contrast, black is chosen.
  return ContrastRatio(background, kBlackInk) >= ContrastRatio(background, kWhiteInk) ? kBlackInk
                                                                                        : kWhiteInk;
}

}  // namespace ked::orga
