#pragma once
// The ink of a coloured field: black or white, whichever contrasts more with
// its background, so that a figure on red or green reads at 4.5:1 or better.
// Colours are Windows colour values (red in the low byte).
#include <cstdint>

namespace ked::orga {

inline constexpr uint32_t kBlackInk = 0x000000;
inline constexpr uint32_t kWhiteInk = 0xFFFFFF;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(uint32_t a, uint32_t b);

// Black or white, whichever has the higher contrast on the background.
uint32_t ReadableInkOn(uint32_t background);

}  // namespace ked::orga
