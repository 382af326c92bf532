#pragma once
// Fixed-point numbers with four decimals, the one home of the program's
// four-decimal arithmetic: a count of ten-thousandths, every rounding to the
// nearest with an exact half to the even neighbour. They hold the balancing
// statistics, the organisation's quotients (as the runtime's currency type
// keeps them) and the committee's amounts.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/LocaleFormat.h"

namespace ked {

struct Decimal4 {
  int64_t raw = 0;  // ten-thousandths: 3,5 is 35000

  static constexpr int64_t kScale = 10000;
  static constexpr Decimal4 FromRaw(int64_t r) { return Decimal4{r}; }
  static constexpr Decimal4 FromInt(int64_t v) { return Decimal4{v * kScale}; }
  // The real value rounded to the nearest ten-thousandth; nothing when it is out
  // of the 64-bit range, an infinity or a NaN. Exact for every double.
  static std::optional<Decimal4> Nearest(long double value);

  // Rounded to a whole number.
  int64_t Whole() const;
  // The double nearest to the value.
  double ToDouble() const;

  auto operator<=>(const Decimal4&) const = default;
};

// numerator / denominator to the nearest integer, halves to even (denominator > 0).
int64_t DivideHalfEven(int64_t numerator, int64_t denominator);

// sqrt(value), exactly rounded to the nearest ten-thousandth (value >= 0).
Decimal4 SquareRoot(Decimal4 value);

// Shortest form with at most four decimals, no trailing zeros, no grouping,
// the locale's decimal separator: 3,5; 2,8723; 11.
std::string Decimal4Text(Decimal4 value, const LocaleFormat& locale);

}  // namespace ked
