#pragma once
// What a director types into a field, read when he leaves it or presses Enter:
// a whole number within the field's range, or a time of day. Windows and
// ked-cli read typed values here, so that both take the same texts.
#include <optional>
#include <string>
#include <string_view>

namespace ked {

// A whole number's bounds, both included.
struct IntRange {
  int low = 0;
  int high = 0;
  bool Holds(int value) const { return low <= value && value <= high; }
};

// The typed number, or why it is refused.
struct TypedInteger {
  std::optional<int> value;
  std::string refusal;  // in French, naming the field and its range
};

// Blanks around and a leading "+" are allowed; anything else but digits is refused.
// `field` names it as its label does ("Nombre d'équipe").
TypedInteger ReadTypedInteger(std::string_view text, IntRange range, std::string_view field);

// "Nombre d'équipe : un nombre de 11 à 30 est attendu (« 10 » tapé)"
std::string OutOfRangeMessage(std::string_view field, IntRange range, std::string_view text);

// A time of day typed as 15:30, 1530 or 15:30:00 (also 9:30, 930, 15h30, blanks
// around): seconds from midnight, nothing when it is not a time of a day.
std::optional<int> ParseTypedTime(std::string_view text);

// "« 25:00 » n'est pas une heure : tapez-la comme 15:30, 1530 ou 15:30:00"
std::string NotATypedTimeMessage(std::string_view text);

}  // namespace ked
