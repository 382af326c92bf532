#include "organisation/Timetable.h"

#include <algorithm>
#include <cstdint>

#include "organisation/RuntimeFailure.h"
#include "platform/DateTime.h"
#include "platform/RuntimeConvert.h"

namespace ked::orga {

namespace {

const char* const kDayNames[] = {"Dimanche ", "Lundi ",    "Mardi ", "Mercredi ",
                                 "Jeudi ",    "Vendredi ", "Samedi "};

const char* TypeWord(CompetitionType type) {
  switch (type) {
    case CompetitionType::Paires: return "Séance";
    case CompetitionType::Suisse:
    case CompetitionType::Poule: return "Match";
    case CompetitionType::None: break;
  }
  return "Indéfini";
}

int ReadInteger(const std::string& text) {
  auto value = StrToInt(text);
  if (!value) throw RuntimeFailure(NotAnIntegerMessage(text));
  return *value;
}

// Characters [first, first + count) counted from 1, as much of them as there is.
std::string Part(const std::string& text, size_t first, size_t count) {
  return first - 1 < text.size() ? text.substr(first - 1, count) : std::string();
}

// "(2 Séances de 26 donnes" without the parenthesis: shared by the sentence and
// the modalities.
std::string SessionsAndDeals(const TimetableInput& input, int sessions) {
  return std::to_string(sessions) + " " + TypeWord(input.type) + (sessions >= 2 ? "s " : " ") +
         "de " + std::to_string(input.deals) + " donnes";
}

}  // namespace

std::string FormatHourMinutes(int minutes) {
  std::string rest = std::to_string(minutes % 60);
  if (rest.size() == 1) rest = "0" + rest;
  return std::to_string(minutes / 60) + "h" + rest;
}

int ParseHourMinutes(const std::string& text) {
  if (text.size() == 5) return ReadInteger(Part(text, 1, 2)) * 60 + ReadInteger(Part(text, 4, 2));
  return ReadInteger(Part(text, 1, 1)) * 60 + ReadInteger(Part(text, 3, 2));
}

namespace {

// A positive number as a 64-bit mantissa and a power of two: mantissa × 2^exponent,
// the mantissa's top bit set, as the x87 extended format holds it.
struct Extended {
  std::uint64_t mantissa;
  int exponent;
};

// 1.1 to 64 bits: 10145709240540253388.8 × 2^-63, rounded up.
constexpr Extended kElevenTenths{10145709240540253389u, -63};

// 128-bit product of two 64-bit numbers, as high and low halves.
void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t ll = aLow * bLow, lh = aLow * bHigh, hl = aHigh * bLow, hh = aHigh * bHigh;
  const std::uint64_t middle = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  low = (middle << 32) | (ll & 0xFFFFFFFFu);
  high = hh + (lh >> 32) + (hl >> 32) + (middle >> 32);
}

// x × n for a whole n > 0, rounded to a 64-bit mantissa, an exact half to the
// even mantissa: one multiplication of the x87 unit in its extended precision.
Extended MultiplyExtended(Extended x, std::uint64_t n) {
  std::uint64_t high, low;
  Multiply(x.mantissa, n, high, low);
  int shift = 0;  // bits of the product beyond 64
  while (shift < 64 && (high >> shift) != 0) ++shift;
  if (shift == 0) {  // n = 1
    return x;
  }
  const std::uint64_t kept = shift == 64 ? high : (low >> shift) | (high << (64 - shift));
  const std::uint64_t dropped = shift == 64 ? low : low & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  Extended r{kept, x.exponent + shift};
  if (dropped > half || (dropped == half && (kept & 1))) {
    if (++r.mantissa == 0) r = {std::uint64_t{1} << 63, r.exponent + 1};
  }
  return r;
}

// The whole number nearest to x, an exact half to the even one (x < 2^63).
std::int64_t RoundToWhole(Extended x) {
  if (x.exponent >= 0) return static_cast<std::int64_t>(x.mantissa << x.exponent);
  if (x.exponent <= -65) return 0;  // below one half
  const int shift = -x.exponent;
  const std::uint64_t whole = shift == 64 ? 0 : x.mantissa >> shift;
  const std::uint64_t fraction =
      shift == 64 ? x.mantissa : x.mantissa & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const bool up = fraction > half || (fraction == half && (whole & 1));
  return static_cast<std::int64_t>(whole + (up ? 1 : 0));
}

// n / d rounded to the nearest whole number, an exact half to the even one (n >= 0).
std::int64_t DivideHalfToEven(std::int64_t n, std::int64_t d) {
  const std::int64_t q = n / d, r = n % d;
  return 2 * r > d || (2 * r == d && (q & 1)) ? q + 1 : q;
}

}  // namespace

int SessionLength(int deals, bool screens) {
  // The count of minutes is deals × 1.1 × 60 ÷ 8 evaluated left to right in the
  // x87's extended precision (64-bit mantissa, 1.1 its nearest value there),
  // then rounded to the minute with halves to even: some products with screens
  // land just above the half and go up. The same roundings are done here in
  // whole numbers, so that every compiler gives the same minutes, also where
  // long double is a plain double. Without screens the value is exact.
  const std::int64_t magnitude = deals < 0 ? -static_cast<std::int64_t>(deals) : deals;
  std::int64_t minutes;
  if (magnitude == 0) {
    minutes = 0;
  } else if (screens) {
    const Extended product = MultiplyExtended(MultiplyExtended(kElevenTenths, magnitude), 60);
    minutes = RoundToWhole({product.mantissa, product.exponent - 3});  // ÷ 8 is exact
  } else {
    minutes = DivideHalfToEven(magnitude * 60, 8);
  }
  return static_cast<int>(deals < 0 ? -minutes : minutes);
}

int PauseLength(CompetitionType type, int participants) {
  if (type == CompetitionType::Paires) return 45 + (participants > 28 ? participants - 28 : 0);
  // Teams, or no type: every team counts as two pairs.
  const int pairs = 2 * participants;
  return 30 + (pairs > 28 ? pairs - 28 : 0);
}

int PauseLength(CompetitionType type, const std::string& participants) {
  return PauseLength(type, ReadInteger(participants));
}

std::optional<int> DefaultGap(CompetitionType type, int gapNumber) {
  switch (type) {
    case CompetitionType::Paires: return 20;
    case CompetitionType::Suisse: return gapNumber == 1 ? 10 : 15;
    case CompetitionType::Poule: return 10;
    case CompetitionType::None: break;
  }
  return std::nullopt;
}

int RoundUpToFive(int minutes) {
  const int rest = minutes % 5;
  return rest == 0 ? minutes : minutes + 5 - rest;
}

TimetableResult BuildTimetable(const TimetableInput& input, const LocaleFormat& locale) {
  TimetableResult r;
  // The fields hold at most six sessions; a count being typed outside the range
  // takes the nearest bound.
  const int sessions = std::clamp(input.sessions, kMinSessions, kMaxSessions);
  r.sessions = sessions;
  r.length = SessionLength(input.deals, input.screens);
  r.lengthText = FormatHourMinutes(r.length);
  r.startText[0] = input.start;
  try {
    r.start[0] = ParseHourMinutes(input.start);
  } catch (const RuntimeFailure& failure) {
    r.failure = failure.what();
    return r;
  }

  const std::string day = kDayNames[DayOfWeek(input.date)];
  const std::string screens = input.screens ? " avec écrans" : " sans écran";
  r.modalities = SessionsAndDeals(input, sessions) + screens;
  r.sentence = day + FormatShortDate(input.date, locale) + " (" + SessionsAndDeals(input, sessions) +
               screens + ") : " + FormatHourMinutes(r.start[0]);
  r.timetable = day + ":" + FormatHourMinutes(r.start[0]);

  for (int n = 0; n + 1 < sessions; ++n) {
    r.end[n] = r.start[n] + r.length;
    r.start[n + 1] = RoundUpToFive(r.end[n] + input.gap[n]);
    r.sentence += "(" + FormatHourMinutes(r.end[n]) + ") ";
    if (!input.pause[n] && !input.meal[n]) {
      r.sentence += "-";
      r.timetable += " -";
    } else {
      if (input.pause[n]) {
        r.sentence += "+Pause+";
        r.timetable += " +Pause+";
      }
      if (input.meal[n]) {
        r.sentence += "+Repas+";
        r.timetable += " +Repas+";
      }
    }
    const std::string next = " " + FormatHourMinutes(r.start[n + 1]);
    r.sentence += next;
    r.timetable += next;
  }
  const int last = sessions - 1;
  r.end[last] = r.start[last] + r.length;
  r.finish = RoundUpToFive(r.end[last] + 10);
  r.sentence += "(" + FormatHourMinutes(r.end[last]) + ") - Fin vers " + FormatHourMinutes(r.finish);
  r.timetable += " - Fin vers " + FormatHourMinutes(r.finish);

  for (int n = 0; n < sessions; ++n) {
    if (n > 0) r.startText[n] = FormatHourMinutes(r.start[n]);
    r.endText[n] = FormatHourMinutes(r.end[n]);
  }
  return r;
}

std::optional<TypePreset> PresetOf(CompetitionType type) {
  switch (type) {
    case CompetitionType::Paires: return TypePreset{2, 26, "de paires", "36", 20, 20};
    case CompetitionType::Suisse: return TypePreset{3, 16, "d'équipes", "18", 10, 15};
    case CompetitionType::Poule: return TypePreset{4, 12, "d'équipes", "12", 10, 10};
    case CompetitionType::None: break;
  }
  return std::nullopt;
}

}  // namespace ked::orga
