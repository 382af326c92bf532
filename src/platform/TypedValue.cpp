#include "platform/TypedValue.h"

#include <vector>

namespace ked {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only, without overflow: at most nine of them.
std::optional<int> Digits(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string OutOfRangeMessage(std::string_view field, IntRange range, std::string_view text) {
  const std::string typed =
      text.empty() ? "rien n'est tapé" : "« " + std::string(text) + " » tapé";
  return std::string(field) + " : un nombre de " + std::to_string(range.low) + " à " +
         std::to_string(range.high) + " est attendu (" + typed + ")";
}

TypedInteger ReadTypedInteger(std::string_view text, IntRange range, std::string_view field) {
  std::string_view number = Trimmed(text);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  // Leading zeros say nothing: "007" is 7.
  while (number.size() > 1 && number.front() == '0') number.remove_prefix(1);
  const std::optional<int> digits = Digits(number);
  if (digits) {
    const int value = negative ? -*digits : *digits;
    if (range.Holds(value)) return {value, {}};
  }
  return {std::nullopt, OutOfRangeMessage(field, range, Trimmed(text))};
}

std::optional<int> ParseTypedTime(std::string_view text) {
  text = Trimmed(text);
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && IsDigit(text[i])) continue;
    if (i < text.size() && text[i] != ':' && text[i] != 'h' && text[i] != 'H') return std::nullopt;
    parts.push_back(text.substr(from, i - from));
    from = i + 1;
  }
  // "1530", "930": the hours, then the minutes on two digits.
  if (parts.size() == 1 && (parts[0].size() == 3 || parts[0].size() == 4)) {
    const std::string_view all = parts[0];
    parts = {all.substr(0, all.size() - 2), all.substr(all.size() - 2)};
  }
  // "15h" alone is not a time; "15h30" is.
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  int values[3] = {0, 0, 0};
  for (size_t k = 0; k < parts.size(); ++k) {
    const size_t size = parts[k].size();
    if (size == 0 || size > 2) return std::nullopt;
    values[k] = *Digits(parts[k]);
  }
  if (values[0] > 23 || values[1] > 59 || values[2] > 59) return std::nullopt;
  return values[0] * 3600 + values[1] * 60 + values[2];
}

std::string NotATypedTimeMessage(std::string_view text) {
  return "« " + std::string(Trimmed(text)) +
         " » n'est pas une heure : tapez-la comme 15:30, 1530 ou 15:30:00";
}

}  // namespace ked
