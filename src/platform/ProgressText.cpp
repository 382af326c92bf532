#include "platform/ProgressText.h"

#include <algorithm>

namespace ked {

std::string FormatCount(uint64_t count, const LocaleFormat& locale) {
  const std::string digits = std::to_string(count);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += locale.thousandsSeparator;
    out += digits[i];
  }
  return out;
}

std::string ProgressText(uint64_t done, uint64_t total, const LocaleFormat& locale) {
  return FormatCount(done, locale) + " / " + FormatCount(total, locale);
}

int ProgressStep(uint64_t done, uint64_t total) {
  if (total == 0 || done >= total) return total == 0 ? 0 : kProgressSteps;
  // done * steps may not fit: scale the total down first when it is large.
  const uint64_t perStep = total / kProgressSteps;
  if (perStep > 0) return static_cast<int>(std::min<uint64_t>(done / perStep, kProgressSteps));
  return static_cast<int>(done * kProgressSteps / total);
}

}  // namespace ked
