/*
 * Checks ParseTypedTime and ReadTypedInteger. ParseTypedTime reads a time as typed, with colons,
 * with an h, or as three or four bare digits, into seconds since midnight, and gives nullopt for
 * anything else. ReadTypedInteger reads a signed decimal within an inclusive IntRange. Outside
 * that range it gives no value and a French refusal naming the field and the range.
 */
#include "platform/TypedValue.h"

#include <gtest/gtest.h>

namespace ked {
namespace {

// Seconds since midnight, for example Hms(15, 30, 0) = 54000 + 1800 = 55800.
constexpr int Hms(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// Four bare digits read as HHMM and three as HMM. Hours run from 0 to 23, minutes and seconds from
// 0 to 59, and leading blanks are allowed. Five digits, a fourth field or an empty field are
// refused.
TEST(TypedTime, TheFormsADirectorTypes) {
  const struct {
    const char* text;
    std::optional<int> seconds;
  } cases[] = {
      // The three forms, and their one-digit hours.
      {"15:30", Hms(15, 30, 0)},
      {"1530", Hms(15, 30, 0)},
      {"15:30:00", Hms(15, 30, 0)},
      {"9:30", Hms(9, 30, 0)},
      {"930", Hms(9, 30, 0)},
      {"0930", Hms(9, 30, 0)},
      {"15h30", Hms(15, 30, 0)},
      {"14:00:00", Hms(14, 0, 0)},
      {" 9:05:30", Hms(9, 5, 30)},
      {"9:5:3", Hms(9, 5, 3)},
      // The bounds of a day.
      {"00:00:00", 0},
      {"0000", 0},
      {"23:59:59", Hms(23, 59, 59)},
      {"2359", Hms(23, 59, 0)},
      {"24:00:00", std::nullopt},
      {"2400", std::nullopt},
      {"12:60:00", std::nullopt},
      {"1260", std::nullopt},
      {"12:00:60", std::nullopt},
      // Partial, empty, letters, too long.
      {"14", std::nullopt},
      {"1", std::nullopt},
      {"1::", std::nullopt},
      {"15h", std::nullopt},
      {"15:", std::nullopt},
      {"  :  :  ", std::nullopt},
      {"", std::nullopt},
      {"14:00:00:00", std::nullopt},
      {"140:00:00", std::nullopt},
      {"15300", std::nullopt},
      {"1a:00:00", std::nullopt},
      {"quinze", std::nullopt},
      {"-1:00", std::nullopt},
  };
  // The quotes show the blanks of a failing case.
  for (const auto& c : cases) EXPECT_EQ(ParseTypedTime(c.text), c.seconds) << '"' << c.text << '"';
}

// The refusal quotes the typed text between guillemets and names the three forms taken.
TEST(TypedTime, TheRefusalShowsTheFormsTaken) {
  EXPECT_EQ(NotATypedTimeMessage("1::"),
            "« 1:: » n'est pas une heure : tapez-la comme 15:30, 1530 ou 15:30:00");
}

// In the range 11 to 30, blanks around the number, a plus sign and leading zeros are accepted.
// Blanks inside, hex, a lone sign and a number too large for an int are refused.
TEST(TypedInteger, ANumberOfTheRangeOrARefusalNamingIt) {
  const IntRange teams{11, 30};
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"18", 18},           {"11", 11},           {"30", 30},           {" 12 ", 12},
      {"+12", 12},          {"012", 12},          {"10", std::nullopt}, {"31", std::nullopt},
      {"1", std::nullopt},  {"0", std::nullopt},  {"-12", std::nullopt}, {"", std::nullopt},
      {"1a", std::nullopt}, {"dix", std::nullopt}, {"1 2", std::nullopt}, {"99999999999", std::nullopt},
      {"+", std::nullopt},  {"0x1F", std::nullopt},
  };
  for (const auto& c : cases) {
    const TypedInteger typed = ReadTypedInteger(c.text, teams, "Nombre d'équipe");
    EXPECT_EQ(typed.value, c.value) << '"' << c.text << '"';
    // A refusal is given exactly when no value is.
    EXPECT_EQ(typed.refusal.empty(), c.value.has_value()) << '"' << c.text << '"';
  }
  EXPECT_EQ(ReadTypedInteger("10", teams, "Nombre d'équipe").refusal,
            "Nombre d'équipe : un nombre de 11 à 30 est attendu (« 10 » tapé)");
  // Empty text gets its own wording rather than an empty quote.
  EXPECT_EQ(ReadTypedInteger("", teams, "Nombre d'équipe").refusal,
            "Nombre d'équipe : un nombre de 11 à 30 est attendu (rien n'est tapé)");
  // A minus sign is accepted when the range allows it, so "-12" above is refused only for lying
  // outside 11 to 30.
  EXPECT_EQ(ReadTypedInteger("-3", {-5, 5}, "Écart").value, -3);
}

}  // namespace
}  // namespace ked
