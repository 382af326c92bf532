// What a director types into the windows' fields (and ked-cli's arguments):
// whole numbers, times of day, amounts, numbers, dates and times in the
// user's locale. A value taken is within its bounds, reads as what it says (a
// number with a digit other than 0 is not zero unless too small for a double),
// and whatever the program writes of it, the same locale reads back as the
// same text.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/Decimal4.h"
#include "platform/LocaleFormat.h"
#include "platform/RuntimeConvert.h"
#include "platform/TypedValue.h"
#include "shell/ConfigurationForm.h"

namespace {
using namespace ked;

const LocaleFormat& Locale(int which) {
  static const LocaleFormat locales[3] = {
      LocaleFormat::French(),
      [] {  // de_CH: a point, an apostrophe between thousands
        LocaleFormat f;
        f.decimalSeparator = ".";
        f.thousandsSeparator = "\xE2\x80\x99";
        f.shortDateFormat = "dd.MM.yyyy";
        return f;
      }(),
      [] {  // en_US: twelve hours, a comma between thousands
        LocaleFormat f;
        f.decimalSeparator = ".";
        f.thousandsSeparator = ",";
        f.shortDateFormat = "M/d/yyyy";
        f.longTimeFormat = "h:mm:ss AP";
        return f;
      }(),
  };
  return locales[which];
}

// The decimal magnitude of a number that ParseFloat took (the power of ten of
// its first significant digit), or nothing when all its digits are 0.
std::optional<long> Magnitude(std::string_view text, const LocaleFormat& locale) {
  std::size_t e = text.find_last_of("eE");
  long exponent = 0;
  if (e != std::string_view::npos) {
    std::size_t i = e + 1;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  } else {
    e = text.size();
  }
  const std::string_view mantissa = text.substr(0, e);
  const std::size_t separator = mantissa.find(locale.decimalSeparator);
  long integerDigits = 0;  // from the first significant one
  long fractionDigits = 0, firstFraction = 0;
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    const char c = mantissa[i];
    if (c < '0' || c > '9') continue;
    if (separator == std::string_view::npos || i < separator) {
      if (integerDigits > 0 || c != '0') ++integerDigits;
    } else {
      ++fractionDigits;
      if (firstFraction == 0 && c != '0') firstFraction = fractionDigits;
    }
  }
  if (integerDigits > 0) return exponent + integerDigits - 1;
  if (firstFraction > 0) return exponent - firstFraction;
  return std::nullopt;
}

void CheckNumber(std::string_view text, double value, const LocaleFormat& locale) {
  KED_FUZZ_CHECK(std::isfinite(value), "nombre lu infini ou NaN : " + std::string(text));
  const auto magnitude = Magnitude(text, locale);
  if (value == 0)
    KED_FUZZ_CHECK(!magnitude || *magnitude < -300, "lu zéro : " + std::string(text));
  else
    KED_FUZZ_CHECK(magnitude && *magnitude >= -330 && *magnitude <= 310,
                   "lu autre chose que ce qui est écrit : " + std::string(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Bytes(data, size);

  if (const auto v = StrToInt(text))
    KED_FUZZ_CHECK(StrToInt(std::to_string(*v)) == *v, "entier qui ne se relit pas : " + text);
  for (const IntRange range : {IntRange{1, 18}, IntRange{-5, 99999}, IntRange{0, INT_MAX}}) {
    const TypedInteger typed = ReadTypedInteger(text, range, "Nombre d'équipe");
    KED_FUZZ_CHECK(typed.value.has_value() == typed.refusal.empty(), "ni valeur ni refus");
    if (!typed.value) continue;
    KED_FUZZ_CHECK(range.Holds(*typed.value), "valeur hors de ses bornes : " + text);
    KED_FUZZ_CHECK(ReadTypedInteger(std::to_string(*typed.value), range, "x").value == typed.value,
                   "valeur tapée qui ne se relit pas : " + text);
  }
  if (const auto time = ParseTypedTime(text)) {
    KED_FUZZ_CHECK(*time >= 0 && *time < 86400, "heure hors de la journée : " + text);
    char written[16];
    std::snprintf(written, sizeof written, "%02d:%02d:%02d", *time / 3600, *time / 60 % 60, *time % 60);
    KED_FUZZ_CHECK(ParseTypedTime(written) == time, "heure qui ne se relit pas : " + text);
  }

  for (int which = 0; which < 3; ++which) {
    const LocaleFormat& locale = Locale(which);
    if (const auto v = ParseFloat(text, locale)) {
      CheckNumber(text, *v, locale);
      const std::string written = FormatGeneral(*v, locale);
      const auto again = ParseFloat(written, locale);
      KED_FUZZ_CHECK(again && FormatGeneral(*again, locale) == written, "nombre qui ne se relit pas : " + written);
    }
    if (const auto v = ParseGroupedFloat(text, locale)) {
      KED_FUZZ_CHECK(std::isfinite(*v), "nombre groupé infini ou NaN : " + text);
      const std::string written = FormatFixed(*v, 2, true, locale);
      const auto again = ParseGroupedFloat(written, locale);
      KED_FUZZ_CHECK(again && FormatFixed(*again, 2, true, locale) == written,
                     "nombre groupé qui ne se relit pas : " + written);
    }
    if (const auto amount = ParseCurrency(text, locale)) {
      const auto exact = Decimal4::Nearest(*amount);
      KED_FUZZ_CHECK(exact && exact->ToDouble() == *amount, "montant hors des dix-millièmes : " + text);
      const std::string shown = ConfigNumberText(*amount, locale);
      const auto again = ParseCurrency(shown, locale);
      KED_FUZZ_CHECK(again && ConfigNumberText(*again, locale) == shown,
                     "montant montré que le champ ne reprend pas : " + shown);
    }
    if (const auto day = ParseShortDate(text, locale)) {
      const std::string written = FormatShortDate(*day, locale);
      KED_FUZZ_CHECK(ParseShortDate(written, locale) == day, "date qui ne se relit pas : " + written);
    }
    if (const auto seconds = ParseLongTime(text, locale)) {
      KED_FUZZ_CHECK(*seconds >= 0 && *seconds < 86400, "heure hors de la journée : " + text);
      const std::string written = FormatLongTime(*seconds, locale);
      KED_FUZZ_CHECK(ParseLongTime(written, locale) == seconds, "heure qui ne se relit pas : " + written);
    }
  }
  return 0;
}
