// Whatever a user's locale writes, the same locale reads back: amounts, numbers,
// dates and times through the conventions Qt gives for real locales, on
// generated values, whatever the C library's own locale (the program runs
// with the user's, which Qt sets at start).
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <clocale>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/LocaleFormat.h"
#include "platform/ui/QtText.h"

namespace ked {
namespace {

const char* const kLocales[] = {"fr_FR", "fr_BE", "fr_CH", "de_CH", "en_US"};

// One case: Qt's conventions of `name`, with the C library in its own "C"
// locale or in the locale of that name (the program's case: Qt sets the user's).
struct LocaleCase {
  const char* name;
  bool cLibraryToo;
};

// Test names as ctest lists them: the case in words, not its bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
  *os << c.name << (c.cLibraryToo ? ", C library too" : ", C library in C");
}

std::vector<LocaleCase> LocaleCases() {
  std::vector<LocaleCase> cases;
  for (const char* name : kLocales) {
    cases.push_back({name, false});
    cases.push_back({name, true});
  }
  return cases;
}

// The C library in the case's locale for the test's time. Where the system has
// no such locale, the case is skipped, saying so, rather than run in another.
class LocaleRoundTrip : public ::testing::TestWithParam<LocaleCase> {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_ALL, nullptr);
    const std::string wanted = GetParam().cLibraryToo ? CLibraryName() : "C";
    if (!std::setlocale(LC_ALL, wanted.c_str()))
      GTEST_SKIP() << "the C library has no locale " << wanted
                   << " on this system: its round trip is not tried here";
  }
  void TearDown() override { ASSERT_NE(std::setlocale(LC_ALL, saved_.c_str()), nullptr); }

  const char* name() const { return GetParam().name; }

 private:
  std::string CLibraryName() const {
#ifdef _WIN32
    std::string windowsName = name();  // "fr-FR"
    windowsName[2] = '-';
    return windowsName;
#else
    return std::string(name()) + ".UTF-8";
#endif
  }
  std::string saved_;
};

std::string CaseName(const ::testing::TestParamInfo<LocaleCase>& info) {
  return std::string(info.param.name) + (info.param.cLibraryToo ? "_CLibraryToo" : "_CLibraryInC");
}

// Negative, zero, small and large values, with up to four decimals.
std::vector<double> GeneratedAmounts() {
  std::mt19937_64 random(20261213);
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.0001, -0.0001, 97.6, 1234.5,
                                -1500, 999.995, 1e6, -1e9, 123456789012.3456};
  std::uniform_int_distribution<long long> units(-99999999999999LL, 99999999999999LL);
  std::uniform_int_distribution<int> scale(0, 10);
  for (int i = 0; i < 400; ++i) {
    long long tenThousandths = units(random);
    for (int k = scale(random); k > 0; --k) tenThousandths /= 10;  // small values as well
    values.push_back(static_cast<double>(tenThousandths) / 10000.0);
  }
  return values;
}

std::string Show(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
    else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

TEST_P(LocaleRoundTrip, AmountsWithAndWithoutGroupingReadBack) {
  {
    const LocaleFormat locale = LocaleFormatFrom(QLocale(name()));
    for (double value : GeneratedAmounts()) {
      for (int decimals = 0; decimals <= 4; ++decimals) {
        for (bool grouping : {false, true}) {
          const std::string text = FormatFixed(value, decimals, grouping, locale);
          const auto read = grouping ? ParseGroupedFloat(text, locale) : ParseFloat(text, locale);
          ASSERT_TRUE(read) << name() << " " << Show(text);
          EXPECT_EQ(FormatFixed(*read, decimals, grouping, locale), text) << name();
          EXPECT_NEAR(*read, value, 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-15)
              << name() << " " << Show(text);
        }
      }
      // What Qt itself writes for the locale reads back too.
      const QString qt = QLocale(name()).toString(value, 'f', 2);
      const auto read = ParseGroupedFloat(S(qt), locale);
      ASSERT_TRUE(read) << name() << " " << Show(S(qt));
      EXPECT_NEAR(*read, value, 0.005 + std::fabs(value) * 1e-15) << name() << " " << Show(S(qt));
    }
  }
}

TEST_P(LocaleRoundTrip, NumbersReadBackToTheSameFifteenDigits) {
  {
    const LocaleFormat locale = LocaleFormatFrom(QLocale(name()));
    std::vector<double> values = GeneratedAmounts();
    for (double v : {1e20, -3.5e-7, 1.0 / 3, 2.0 / 3e12}) values.push_back(v);
    for (double value : values) {
      const std::string text = FormatGeneral(value, locale);
      const auto read = ParseFloat(text, locale);
      ASSERT_TRUE(read) << name() << " " << Show(text);
      EXPECT_EQ(FormatGeneral(*read, locale), text) << name();
    }
  }
}

TEST_P(LocaleRoundTrip, DatesReadBack) {
  std::mt19937 random(1213);
  // Every day of the program's century, sampled; the first and last days too.
  const int first = DayNumberFromCivil({2000, 1, 1}), last = DayNumberFromCivil({2099, 12, 31});
  std::uniform_int_distribution<int> day(first, last);
  std::vector<int> days = {first, last};
  for (int i = 0; i < 500; ++i) days.push_back(day(random));
  {
    const QLocale qlocale(name());
    const LocaleFormat locale = LocaleFormatFrom(qlocale);
    for (int d : days) {
      const std::string text = FormatShortDate(d, locale);
      EXPECT_EQ(ParseShortDate(text, locale), d) << name() << " " << text;
      // Qt's own short date, with its two-digit years where the locale has them.
      const QDate date = QDate(1899, 12, 30).addDays(d);
      EXPECT_EQ(ParseShortDate(S(qlocale.toString(date, QLocale::ShortFormat)), locale), d)
          << name() << " " << S(qlocale.toString(date, QLocale::ShortFormat));
    }
  }
}

TEST_P(LocaleRoundTrip, TimesReadBack) {
  {
    const LocaleFormat locale = LocaleFormatFrom(QLocale(name()));
    // Every minute of the day, and seconds around noon and midnight.
    for (int seconds = 0; seconds < 86400; seconds += 59) {
      const std::string text = FormatLongTime(seconds, locale);
      EXPECT_EQ(ParseLongTime(text, locale), seconds) << name() << " " << text;
    }
    for (int seconds : {0, 1, 43199, 43200, 43201, 86399}) {
      const std::string text = FormatLongTime(seconds, locale);
      EXPECT_EQ(ParseLongTime(text, locale), seconds) << name() << " " << text;
    }
  }
}

TEST(LocaleRoundTripTyped, WhatAUserTypesForTheGroupSeparatorReadsToo) {
  // A blank of any kind for French groups, any apostrophe for Swiss German.
  const LocaleFormat fr = LocaleFormatFrom(QLocale("fr_FR"));
  for (const char* typed : {"1 234,50", "1\xC2\xA0" "234,50", "1\xE2\x80\xAF" "234,50"})
    EXPECT_EQ(ParseGroupedFloat(typed, fr), 1234.5) << Show(typed);
  const LocaleFormat ch = LocaleFormatFrom(QLocale("de_CH"));
  for (const char* typed : {"1'234.50", "1\xE2\x80\x99" "234.50", "1 234.50"})
    EXPECT_EQ(ParseGroupedFloat(typed, ch), 1234.5) << Show(typed);
  const LocaleFormat us = LocaleFormatFrom(QLocale("en_US"));
  EXPECT_EQ(ParseGroupedFloat("-1,234.50", us), -1234.5);
  EXPECT_EQ(FormatLongTime(13 * 3600 + 5 * 60 + 9, us), "1:05:09 PM");
  EXPECT_EQ(FormatLongTime(30, us), "12:00:30 AM");
  // Not numbers in any locale.
  for (const char* bad : {"1,,234", "12a", "", "1 234 ,5"})
    EXPECT_EQ(ParseGroupedFloat(bad, fr), std::nullopt) << bad;
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleRoundTrip, ::testing::ValuesIn(LocaleCases()), CaseName);

}  // namespace
}  // namespace ked
