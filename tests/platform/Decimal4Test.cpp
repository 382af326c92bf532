/*
 * Tests the Decimal4 fixed-point type, whose raw value counts ten-thousandths, so raw 35000 is
 * 3,5. The tests cover integer division and whole-number rounding with halves to even, a square
 * root to the nearest ten-thousandth, shortest text with the locale's separator, and conversion
 * from reals with refusal beyond the int64 range. Two functions in `before` reproduce the earlier
 * rounding rules, and randomised runs require Decimal4 to give exactly their results.
 */
#include "platform/Decimal4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace ked {
namespace {

TEST(Decimal4Test, DivisionRoundsHalvesToEven) {
  struct Case {
    int64_t num, den, expected;
  };
  // Ties go to the even quotient: 10/4 = 2,5 gives 2, 14/4 = 3,5 gives 4, 15000/10000 = 1,5 gives
  // 2. Non-ties go to the nearest: -11/4 = -2,75 gives -3.
  const Case cases[] = {{10, 4, 2},  {14, 4, 4},   {5, 2, 2},   {7, 2, 4},  {-5, 2, -2},
                        {-7, 2, -4}, {-11, 4, -3}, {11, 4, 3},  {9, 4, 2},  {0, 7, 0},
                        {1, 3, 0},   {2, 3, 1},    {-2, 3, -1}, {15000, 10000, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(DivideHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

TEST(Decimal4Test, SquareRootIsTheNearestTenThousandth) {
  EXPECT_EQ(SquareRoot(Decimal4::FromInt(4)).raw, 20000);
  // Raw 82500 is 8,25, whose root 2,87228 rounds to 2,8723.
  EXPECT_EQ(SquareRoot(Decimal4::FromRaw(82500)).raw, 28723);  // sqrt(8,25)
  EXPECT_EQ(SquareRoot(Decimal4::FromRaw(8000)).raw, 8944);    // sqrt(0,8)
  EXPECT_EQ(SquareRoot(Decimal4{}).raw, 0);
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const int64_t raw = static_cast<int64_t>(random() % 5'000'000'000ull);
    const int64_t root = SquareRoot(Decimal4::FromRaw(raw)).raw;
    // |root - 100 sqrt(raw)| < 1/2, in integers: (2 root - 1)^2 < 40000 raw < (2 root + 1)^2.
    const __int128 x = static_cast<__int128>(40000) * raw;
    EXPECT_LT(static_cast<__int128>(2 * root - 1) * (2 * root - 1), x) << raw;
    EXPECT_GT(static_cast<__int128>(2 * root + 1) * (2 * root + 1), x) << raw;
  }
}

TEST(Decimal4Test, TextIsTheShortestFormWithTheLocaleSeparator) {
  const LocaleFormat fr = LocaleFormat::French();
  EXPECT_EQ(Decimal4Text(Decimal4::FromRaw(35000), fr), "3,5");
  EXPECT_EQ(Decimal4Text(Decimal4::FromRaw(28723), fr), "2,8723");
  EXPECT_EQ(Decimal4Text(Decimal4::FromRaw(110000), fr), "11");
  EXPECT_EQ(Decimal4Text(Decimal4::FromRaw(8944), fr), "0,8944");
  // Trailing zeros are dropped but leading ones kept: raw 500 is 0,0500, shown as "0,05".
  EXPECT_EQ(Decimal4Text(Decimal4::FromRaw(500), fr), "0,05");
  EXPECT_EQ(Decimal4Text(Decimal4::FromRaw(-12345678), fr), "-1234,5678");
  EXPECT_EQ(Decimal4Text(Decimal4{}, fr), "0");
  LocaleFormat english = fr;
  english.decimalSeparator = ".";
  EXPECT_EQ(Decimal4Text(Decimal4::FromRaw(35000), english), "3.5");
}

TEST(Decimal4Test, RealsRoundToTheNearestTenThousandthHalvesToEven) {
  struct Case {
    long double value;
    int64_t raw;
  };
  // 0,03125 and 0,09375 are exact halves in binary too.
  const Case cases[] = {{0.03125L, 312},   {0.09375L, 938}, {-0.03125L, -312}, {3.5L, 35000},
                        {0.12344L, 1234},  {1.23456L, 12346}, {0.00004L, 0},   {-97.6L, -976000},
                        {922337203685477.0L, 9223372036854770000}};
  for (const Case& c : cases) {
    const std::optional<Decimal4> d = Decimal4::Nearest(c.value);
    ASSERT_TRUE(d.has_value()) << static_cast<double>(c.value);
    EXPECT_EQ(d->raw, c.raw) << static_cast<double>(c.value);
  }
  // Each of these has no int64 raw value. ·0,6 more is past the maximum, -1e15 times 10000 is
  // below the minimum, and infinities and NaN have none. Nearest returns an empty optional for all
  // of them.
  const long double beyond[] = {1e20L, -1e15L, 922337203685477.6L,
                                std::numeric_limits<long double>::infinity(),
                                -std::numeric_limits<long double>::infinity(),
                                std::numeric_limits<long double>::quiet_NaN()};
  for (long double value : beyond)
    EXPECT_FALSE(Decimal4::Nearest(value).has_value()) << static_cast<double>(value);
}

TEST(Decimal4Test, WholeRoundsHalvesToEven) {
  struct Case {
    int64_t raw, whole;
  };
  // 3,5 goes to 4 and 2,5 to 2, symmetric for negatives. Anything off the half goes to the
  // nearest: 2,5001 gives 3.
  const Case cases[] = {{35000, 4},  {25000, 2},   {15000, 2}, {-15000, -2}, {-25000, -2},
                        {24999, 2},  {25001, 3},   {4999, 0},  {-5001, -1},  {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Decimal4::FromRaw(c.raw).Whole(), c.whole) << c.raw;
}

// The rules this type replaced, kept here to hold it to the same results.
namespace before {
// The configuration's amounts: rounded by printf, which sees the exact binary value.
double RoundHalfEven4(double value) {
  // 512 bytes hold any finite double printed with four decimals, since the largest has 309 integer
  // digits.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", 4, value);
  return std::strtod(buf, nullptr);
}
// The organisation's currency rounded to a whole number.
int64_t RoundTenThousandths(int64_t v) {
  // C++ division truncates toward zero, so rest carries v's sign and half is its size. For -15000:
  // whole -1, half 5000, -1 is odd, so the result moves away from zero to -2.
  int64_t whole = v / 10000;
  const int64_t rest = v % 10000;
  const int64_t half = rest < 0 ? -rest : rest;
  if (half > 5000 || (half == 5000 && whole % 2 != 0)) whole += v < 0 ? -1 : 1;
  return whole;
}
}  // namespace before

TEST(Decimal4Test, RoundsDoublesAsTheConfigurationsAmountsWereRounded) {
  std::mt19937_64 random(25);
  std::vector<double> values;
  for (int i = 0; i < 20000; ++i) {
    // Typed amounts with a fifth decimal, every other one a 5.
    const std::string digits = std::to_string(random() % 10000 + 10000).substr(1);
    const int fifth = i % 2 == 0 ? 5 : static_cast<int>(random() % 10);
    const std::string typed = std::string(random() % 2 ? "-" : "") +
                              std::to_string(random() % 1'000'000'000) + "." + digits +
                              std::to_string(fifth);
    values.push_back(std::strtod(typed.c_str(), nullptr));
    // Exact binary halves of a ten-thousandth: odd multiples of 0,03125.
    values.push_back(static_cast<double>(2 * static_cast<int64_t>(random() % 1'000'000'000) + 1) *
                     (random() % 2 ? -0.03125 : 0.03125));
    // Any double below 2^49, from the very small to the largest.
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -80 + static_cast<int>(random() % 77)));
  }
  for (double value : values) {
    const std::optional<Decimal4> d = Decimal4::Nearest(value);
    ASSERT_TRUE(d.has_value()) << value;
    EXPECT_EQ(d->ToDouble(), before::RoundHalfEven4(value)) << std::hexfloat << value;
  }
  // Beyond 2^53 ten-thousandths the double is still the nearest one.
  for (int i = 0; i < 2000; ++i) {
    // Exponents from -4 to -11 give values whose count of ten-thousandths passes 2^53.
    const double value = std::ldexp(static_cast<double>(random() >> 11), -4 - static_cast<int>(random() % 8));
    EXPECT_EQ(Decimal4::Nearest(value)->ToDouble(), before::RoundHalfEven4(value)) << std::hexfloat << value;
  }
}

TEST(Decimal4Test, RoundsToWholeAsTheOrganisationsCurrencyDid) {
  std::mt19937_64 random(26);
  for (int i = 0; i < 100000; ++i) {
    // Raws at and beside ±5000 past a multiple of 10000 probe the tie rule. The random cast covers
    // the whole int64 range, negatives included.
    const int64_t around = static_cast<int64_t>(random() % 2'000'000'000) - 1'000'000'000;
    // Values at and next to the halves, and anywhere in the 64-bit range.
    for (int64_t raw : {around * 10000 + 5000, around * 10000 + 4999, around * 10000 - 5000,
                        around * 10000 - 5001, static_cast<int64_t>(random())})
      EXPECT_EQ(Decimal4::FromRaw(raw).Whole(), before::RoundTenThousandths(raw)) << raw;
  }
}

}  // namespace
}  // namespace ked
