#pragma once
// The user's number, date and time conventions, and the formatting and reading
// rules the program applies with them. The windows fill a LocaleFormat from the
// user's locale; tests pin French().
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ked {

// Every text a LocaleFormat writes, the same LocaleFormat reads back, whatever
// the C library's own locale.
struct LocaleFormat {
  std::string decimalSeparator = ",";
  std::string thousandsSeparator = "\xC2\xA0";  // no-break space
  std::string negativeSign = "-";
  // Tokens: d dd M MM yy yyyy (date), H HH (0-23), h hh (1-12 beside AP or ap,
  // else 0-23), m mm s ss, AP A ap a (the locale's AM/PM texts, upper or lower
  // case) (time); text between single quotes and other characters literal.
  std::string shortDateFormat = "dd/MM/yyyy";
  std::string longTimeFormat = "HH:mm:ss";
  std::string amText = "AM";
  std::string pmText = "PM";
  std::vector<std::string> longDayNames;    // Sunday first
  std::vector<std::string> longMonthNames;  // January first

  static LocaleFormat French();
};

// General format: at most 15 significant digits (or `digits`), trailing zeros dropped.
std::string FormatGeneral(double value, const LocaleFormat& locale, int digits = 15);
// Fixed decimals, exact halves to the even neighbour; with grouping as in "#,##0.00".
std::string FormatFixed(double value, int decimals, bool grouping, const LocaleFormat& locale);
// Reads a number as the locale writes it: optional blanks, sign, digits, the
// decimal separator, an exponent. No thousands separators.
std::optional<double> ParseFloat(std::string_view text, const LocaleFormat& locale);
// Like ParseFloat, but also accepts the locale's thousands separators between
// digits, and the characters that look like it (any kind of blank for a blank,
// any apostrophe for an apostrophe), which a user types in its place.
std::optional<double> ParseGroupedFloat(std::string_view text, const LocaleFormat& locale);

std::string FormatDate(int dayNumber, const std::string& format, const LocaleFormat& locale);
std::string FormatShortDate(int dayNumber, const LocaleFormat& locale);
std::optional<int> ParseShortDate(std::string_view text, const LocaleFormat& locale);
std::string FormatTime(int secondsOfDay, const std::string& format,
                       const LocaleFormat& locale = LocaleFormat());
std::string FormatLongTime(int secondsOfDay, const LocaleFormat& locale);
// Reads a time of day written in `format`; the blanks of the format match any
// kind of blank, the AM/PM texts any case.
std::optional<int> ParseTime(std::string_view text, const std::string& format,
                             const LocaleFormat& locale);
std::optional<int> ParseLongTime(std::string_view text, const LocaleFormat& locale);

}  // namespace ked
