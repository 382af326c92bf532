#pragma once
// How long work shows its progress: counts grouped as the user's locale groups
// them ("1 307 674 368 000", not "1307674368000"), and a bar whose steps do not
// depend on the size of the work (a count may exceed what a bar holds).
#include <cstdint>
#include <string>

#include "platform/LocaleFormat.h"

namespace ked {

inline constexpr int kProgressSteps = 1000;

std::string FormatCount(uint64_t count, const LocaleFormat& locale);
// "done / total", both grouped.
std::string ProgressText(uint64_t done, uint64_t total, const LocaleFormat& locale);
// The bar's position from 0 to kProgressSteps.
int ProgressStep(uint64_t done, uint64_t total);

}  // namespace ked
