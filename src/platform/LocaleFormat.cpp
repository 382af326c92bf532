#include "platform/LocaleFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/DateTime.h"

namespace ked {

LocaleFormat LocaleFormat::French() {
  LocaleFormat f;
  f.longDayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  f.longMonthNames = {"janvier", "février", "mars", "avril", "mai", "juin",
                      "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
  return f;
}

namespace {
// ASCII classes that do not depend on the C library's locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWith(std::string_view text, size_t at, std::string_view part) {
  return !part.empty() && text.substr(at, part.size()) == part;
}

// Characters a user cannot tell apart on screen, and types one for another.
const std::vector<std::vector<std::string>>& LookAlikes() {
  static const std::vector<std::vector<std::string>> classes = {
      // blank, no-break space, narrow no-break space, thin space, figure space
      {" ", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89", "\xE2\x80\x87"},
      // apostrophe, right single quotation mark, modifier letter apostrophe
      {"'", "\xE2\x80\x99", "\xCA\xBC"},
      // hyphen-minus, minus sign
      {"-", "\xE2\x88\x92"},
  };
  return classes;
}

// The character itself and those that look like it.
std::vector<std::string> WithLookAlikes(const std::string& character) {
  for (const auto& group : LookAlikes())
    for (const std::string& member : group)
      if (member == character) return group;
  return {character};
}

// The length of the blank (of any kind) at `at`, 0 when there is none.
size_t BlankAt(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '\t') return 1;
  for (const std::string& blank : LookAlikes().front())
    if (StartsWith(text, at, blank)) return blank.size();
  return 0;
}

// The C syntax of the number, with '.' and '-', whatever the C library's locale.
std::string FixedDigits(double value, int decimals) {
  std::string buf(400 + static_cast<size_t>(std::max(decimals, 0)), '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed,
                         decimals);
  buf.resize(r.ptr - buf.data());
  return buf;
}

// Writes the number's C syntax in the locale's signs.
std::string LocaliseSigns(std::string s, const LocaleFormat& locale) {
  auto dot = s.find('.');
  if (dot != std::string::npos) s.replace(dot, 1, locale.decimalSeparator);
  if (!s.empty() && s[0] == '-') s.replace(0, 1, locale.negativeSign);
  return s;
}

std::string GroupThousands(const std::string& digits, const std::string& separator) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

// Removes every occurrence of one of the separators that stands between two digits.
std::string StripGrouping(std::string_view text, const std::vector<std::string>& separators) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    bool skipped = false;
    if (!out.empty() && IsDigit(out.back())) {
      for (const std::string& sep : separators) {
        if (StartsWith(text, i, sep) && i + sep.size() < text.size() &&
            IsDigit(text[i + sep.size()])) {
          i += sep.size();
          skipped = true;
          break;
        }
      }
    }
    if (!skipped) out += text[i++];
  }
  return out;
}
// Whether a number in C syntax with a digit other than 0 is below 1 in size:
// the power of ten of its first significant digit, with the exponent's, is
// negative. Beyond a double's range, that tells too small from too large
// ("0.5e999" is large, "0.000...1" and "5e-999" are small).
bool BelowOne(std::string_view c) {
  const size_t e = c.find('e');
  const std::string_view mantissa = c.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    const bool negative = i < c.size() && c[i] == '-';
    if (i < c.size() && (c[i] == '-' || c[i] == '+')) ++i;
    // Any exponent beyond this is beyond every double's, whatever the digits.
    for (; i < c.size(); ++i) exponent = std::min(exponent * 10 + (c[i] - '0'), 1000000L);
    if (negative) exponent = -exponent;
  }
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return true;
  const long power = first < point ? static_cast<long>(point - first) - 1
                                   : -static_cast<long>(first - point);
  return exponent + power < 0;
}

// Text between single quotes is written as it is; returns the index after it.
size_t AppendQuoted(const std::string& format, size_t quote, std::string& out) {
  size_t close = format.find('\'', quote + 1);
  if (close == std::string::npos) close = format.size();
  out += format.substr(quote + 1, close - quote - 1);
  return close + 1;
}
}  // namespace

std::string FormatGeneral(double value, const LocaleFormat& locale, int digits) {
  if (value == 0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  std::string s(buf, r.ptr);
  // Trailing zeros are already dropped; the exponent is written as the runtime writes it.
  auto e = s.find('e');
  if (e != std::string::npos) {
    std::string mantissa = s.substr(0, e);
    int exponent = std::atoi(s.c_str() + e + 1);
    char ebuf[16];
    std::snprintf(ebuf, sizeof ebuf, "E%s%02d", exponent < 0 ? "-" : "+", std::abs(exponent));
    s = mantissa + ebuf;
  }
  return LocaliseSigns(s, locale);
}

std::string FormatFixed(double value, int decimals, bool grouping, const LocaleFormat& locale) {
  // The exact binary value rounded, ties to even.
  std::string s = FixedDigits(value, decimals);
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.erase(0, 1);
  // "-0,00" reads as zero.
  if (negative && s.find_first_not_of("0.") == std::string::npos) negative = false;
  auto dot = s.find('.');
  std::string intPart = s.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
  if (grouping) intPart = GroupThousands(intPart, locale.thousandsSeparator);
  std::string out = negative ? locale.negativeSign : "";
  out += intPart;
  if (!frac.empty()) out += locale.decimalSeparator + frac;
  return out;
}

std::optional<double> ParseFloat(std::string_view text, const LocaleFormat& locale) {
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skipBlanks();
  std::string c;  // the number in C syntax, without its sign
  bool negative = false;
  if (i < text.size() && text[i] == '+') {
    ++i;
  } else {
    std::vector<std::string> minus = WithLookAlikes(locale.negativeSign);
    minus.push_back("-");
    for (const std::string& sign : minus) {
      if (StartsWith(text, i, sign)) {
        i += sign.size();
        negative = true;
        break;
      }
    }
  }
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    c += text[i++];
    ++digits;
  }
  const std::string& ds = locale.decimalSeparator;
  if (StartsWith(text, i, ds)) {
    i += ds.size();
    c += '.';
    while (i < text.size() && IsDigit(text[i])) {
      c += text[i++];
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::string exp = "e";
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    size_t expDigits = 0;
    while (j < text.size() && IsDigit(text[j])) {
      exp += text[j++];
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
    c += exp;
    i = j;
  }
  skipBlanks();
  if (i != text.size()) return std::nullopt;
  double v = 0;
  const auto r = std::from_chars(c.data(), c.data() + c.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small to be told from zero reads as zero; too large is no number.
    if (!BelowOne(c)) return std::nullopt;
    v = 0;
  } else if (r.ec != std::errc() || r.ptr != c.data() + c.size() || !std::isfinite(v)) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

std::optional<double> ParseGroupedFloat(std::string_view text, const LocaleFormat& locale) {
  std::vector<std::string> separators = WithLookAlikes(locale.thousandsSeparator);
  // A blank typed in place of the locale's separator is grouping too.
  for (const std::string& blank : LookAlikes().front()) separators.push_back(blank);
  std::erase(separators, locale.decimalSeparator);
  std::erase(separators, std::string());
  return ParseFloat(StripGrouping(text, separators), locale);
}

std::string FormatDate(int dayNumber, const std::string& format, const LocaleFormat& locale) {
  const CivilDate d = CivilFromDayNumber(dayNumber);
  std::string out;
  char buf[16];
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    if (ch == '\'') {
      i = AppendQuoted(format, i, out);
      continue;
    }
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == ch) ++run;
    if (ch == 'd') {
      if (run >= 4 && !locale.longDayNames.empty()) out += locale.longDayNames[DayOfWeek(dayNumber)];
      else { std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", d.day); out += buf; }
    } else if (ch == 'M') {
      if (run >= 4 && !locale.longMonthNames.empty()) out += locale.longMonthNames[d.month - 1];
      else { std::snprintf(buf, sizeof buf, run >= 2 ? "%02d" : "%d", d.month); out += buf; }
    } else if (ch == 'y') {
      std::snprintf(buf, sizeof buf, run >= 4 ? "%04d" : "%02d", run >= 4 ? d.year : d.year % 100);
      out += buf;
    } else {
      out.append(run, ch);
    }
    i += run;
  }
  return out;
}

std::string FormatShortDate(int dayNumber, const LocaleFormat& locale) {
  return FormatDate(dayNumber, locale.shortDateFormat, locale);
}

std::optional<int> ParseShortDate(std::string_view text, const LocaleFormat& locale) {
  // The fields come in the order of the format; whatever is neither a digit nor
  // a letter separates them.
  std::vector<char> order;
  for (char ch : locale.shortDateFormat)
    if ((ch == 'd' || ch == 'M' || ch == 'y') && (order.empty() || order.back() != ch))
      order.push_back(ch);
  auto isSeparator = [](char c) { return !IsAsciiAlnum(c); };
  std::vector<int> fields;
  std::vector<size_t> widths;
  size_t i = 0;
  while (i < text.size()) {
    const size_t blank = BlankAt(text, i);
    if (blank == 0) break;
    i += blank;
  }
  while (i < text.size()) {
    if (!IsDigit(text[i])) return std::nullopt;
    size_t start = i;
    long v = 0;
    while (i < text.size() && IsDigit(text[i]) && i - start < 6) v = v * 10 + (text[i++] - '0');
    fields.push_back(static_cast<int>(v));
    widths.push_back(i - start);
    if (i < text.size()) {
      // Separators, then the next field.
      if (!isSeparator(text[i])) return std::nullopt;
      while (i < text.size() && isSeparator(text[i])) ++i;
      if (i == text.size()) return std::nullopt;
    }
  }
  if (fields.size() != order.size()) return std::nullopt;
  CivilDate date;
  for (size_t k = 0; k < order.size(); ++k) {
    if (order[k] == 'd') date.day = fields[k];
    else if (order[k] == 'M') date.month = fields[k];
    else {
      date.year = fields[k];
      if (widths[k] <= 2) date.year += 2000;
    }
  }
  if (!IsValidCivilDate(date)) return std::nullopt;
  return DayNumberFromCivil(date);
}

namespace {
// One piece of a time format: a field, or literal text.
struct TimeToken {
  char field = 0;  // 'H', 'h', 'm', 's', 'A' (AM/PM upper case), 'a' (lower case); 0: literal
  std::string literal;
};

std::vector<TimeToken> TimeTokens(const std::string& format) {
  std::vector<TimeToken> tokens;
  for (size_t i = 0; i < format.size();) {
    char ch = format[i];
    if (ch == '\'') {
      std::string text;
      i = AppendQuoted(format, i, text);
      tokens.push_back({0, text});
      continue;
    }
    size_t run = 1;
    while (i + run < format.size() && format[i + run] == ch) ++run;
    if (ch == 'H' || ch == 'h' || ch == 'm' || ch == 's') {
      tokens.push_back({ch, std::string(run, ch)});
    } else if (ch == 'A' || ch == 'a') {
      // "AP" and "ap" as one token, "A" and "a" alone as well.
      const char p = ch == 'A' ? 'P' : 'p';
      if (run == 1 && i + 1 < format.size() && format[i + 1] == p) ++run;
      tokens.push_back({ch, format.substr(i, run)});
    } else {
      tokens.push_back({0, std::string(run, ch)});
    }
    i += run;
  }
  return tokens;
}

bool HasMeridiem(const std::vector<TimeToken>& tokens) {
  return std::any_of(tokens.begin(), tokens.end(),
                     [](const TimeToken& t) { return t.field == 'A' || t.field == 'a'; });
}

std::string CaseOf(std::string text, bool lower) {
  for (char& c : text)
    if (lower) c = AsciiLower(c);
    else if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}
}  // namespace

std::string FormatTime(int secondsOfDay, const std::string& format, const LocaleFormat& locale) {
  const int h = secondsOfDay / 3600, m = secondsOfDay / 60 % 60, s = secondsOfDay % 60;
  const std::vector<TimeToken> tokens = TimeTokens(format);
  const bool twelveHours = HasMeridiem(tokens);
  std::string out;
  char buf[16];
  for (const TimeToken& t : tokens) {
    int v = -1;
    if (t.field == 'H') v = h;
    else if (t.field == 'h') v = twelveHours ? (h % 12 == 0 ? 12 : h % 12) : h;
    else if (t.field == 'm') v = m;
    else if (t.field == 's') v = s;
    if (v >= 0) {
      std::snprintf(buf, sizeof buf, t.literal.size() >= 2 ? "%02d" : "%d", v);
      out += buf;
    } else if (t.field == 'A' || t.field == 'a') {
      out += CaseOf(h < 12 ? locale.amText : locale.pmText, t.field == 'a');
    } else {
      out += t.literal;
    }
  }
  return out;
}

std::string FormatLongTime(int secondsOfDay, const LocaleFormat& locale) {
  return FormatTime(secondsOfDay, locale.longTimeFormat, locale);
}

std::optional<int> ParseTime(std::string_view text, const std::string& format,
                             const LocaleFormat& locale) {
  const std::vector<TimeToken> tokens = TimeTokens(format);
  const bool twelveHours = HasMeridiem(tokens);
  int h = -1, m = -1, s = 0;
  int meridiem = -1;  // 0 before noon, 1 after
  size_t i = 0;
  auto skipBlanks = [&] {
    while (size_t n = BlankAt(text, i)) i += n;
  };
  skipBlanks();
  for (size_t k = 0; k < tokens.size(); ++k) {
    const TimeToken& t = tokens[k];
    if (t.field == 'H' || t.field == 'h' || t.field == 'm' || t.field == 's') {
      size_t digits = 0;
      int v = 0;
      while (i < text.size() && IsDigit(text[i]) && digits < 2) {
        v = v * 10 + (text[i++] - '0');
        ++digits;
      }
      if (digits == 0) return std::nullopt;
      (t.field == 'm' ? m : t.field == 's' ? s : h) = v;
    } else if (t.field == 'A' || t.field == 'a') {
      skipBlanks();
      const std::string& am = locale.amText;
      const std::string& pm = locale.pmText;
      if (SameIgnoringCase(text.substr(i, am.size()), am) && !am.empty()) {
        meridiem = 0;
        i += am.size();
      } else if (SameIgnoringCase(text.substr(i, pm.size()), pm) && !pm.empty()) {
        meridiem = 1;
        i += pm.size();
      } else {
        return std::nullopt;
      }
    } else {
      // Literal text; its blanks match any kind of blank, or none.
      for (size_t j = 0; j < t.literal.size();) {
        if (size_t n = BlankAt(t.literal, j)) {
          j += n;
          skipBlanks();
        } else if (i < text.size() && text[i] == t.literal[j]) {
          ++i;
          ++j;
        } else {
          return std::nullopt;
        }
      }
    }
  }
  skipBlanks();
  if (i != text.size() || h < 0 || m < 0) return std::nullopt;
  if (twelveHours && meridiem >= 0) {
    if (h < 1 || h > 12) return std::nullopt;
    h = h % 12 + 12 * meridiem;
  }
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return h * 3600 + m * 60 + s;
}

std::optional<int> ParseLongTime(std::string_view text, const LocaleFormat& locale) {
  return ParseTime(text, locale.longTimeFormat, locale);
}

}  // namespace ked
