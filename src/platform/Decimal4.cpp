#include "platform/Decimal4.h"

#include <charconv>
#include <cmath>

namespace ked {

std::optional<Decimal4> Decimal4::Nearest(long double value) {
  // In x86 extended precision (GCC, MinGW) the product of a double and 10000 is
  // exact: 10000 is 625 times a power of two, and a 53-bit significand times 625
  // needs at most 63 bits. Every double is thus rounded exactly.
  const long double scaled = value * static_cast<long double>(kScale);
  // 2^63: the first value a 64-bit integer cannot hold.
  constexpr long double kLimit = 9223372036854775808.0L;
  if (!(scaled > -kLimit && scaled < kLimit)) return std::nullopt;
  // The default rounding mode sends exact halves to the even neighbour.
  return FromRaw(std::llrintl(scaled));
}

int64_t Decimal4::Whole() const { return DivideHalfEven(raw, kScale); }

double Decimal4::ToDouble() const {
  // Below 2^53 both operands are exact doubles and the division rounds once.
  constexpr int64_t kExact = int64_t{1} << 53;
  if (raw > -kExact && raw < kExact) return static_cast<double>(raw) / kScale;
  LocaleFormat c;
  c.decimalSeparator = ".";
  const std::string text = Decimal4Text(*this, c);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int64_t DivideHalfEven(int64_t numerator, int64_t denominator) {
  int64_t q = numerator / denominator;
  int64_t r = numerator % denominator;
  if (r < 0) {  // floor division, remainder in [0, denominator)
    q -= 1;
    r += denominator;
  }
  const int64_t twice = 2 * r;
  if (twice > denominator || (twice == denominator && (q & 1) != 0)) ++q;
  return q;
}

namespace {
// floor(sqrt(v)) for v >= 0, exact for every 64-bit value.
uint64_t IntegerSqrt(uint64_t v) {
  uint64_t s = static_cast<uint64_t>(std::sqrt(static_cast<long double>(v)));
  while (s > 0 && s > v / s) --s;
  while ((s + 1) <= v / (s + 1)) ++s;
  return s;
}
}  // namespace

Decimal4 SquareRoot(Decimal4 value) {
  // The result is the integer nearest y = sqrt(10000 * raw), that is
  // (floor(2y) + 1) / 2 with 2y = sqrt(40000 * raw). 40000 * raw is even, never an
  // odd square, so 2y is never an odd integer: no exact half can occur.
  if (value.raw <= 0) return Decimal4{};
  const uint64_t x = 40000ull * static_cast<uint64_t>(value.raw);
  return Decimal4::FromRaw(static_cast<int64_t>((IntegerSqrt(x) + 1) / 2));
}

std::string Decimal4Text(Decimal4 value, const LocaleFormat& locale) {
  const bool negative = value.raw < 0;
  const uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(value.raw) : static_cast<uint64_t>(value.raw);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / Decimal4::kScale);
  std::string decimals = std::to_string(magnitude % Decimal4::kScale + Decimal4::kScale).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += locale.decimalSeparator + decimals;
  return text;
}

}  // namespace ked
