#pragma once
// Packed DOS dates are local time: tests pin the time zone they depend on.
#include <time.h>

#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/SystemTime.h"

namespace ked::backup::test {

// Paris rules, spelt the POSIX way so that no zone database is needed.
inline constexpr const char* kParisZone = "CET-1CEST,M3.5.0,M10.5.0/3";

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) : saved_(TimeZoneVariable()) {
    SetTimeZoneVariable(std::string(zone));
  }
  ~ScopedTimeZone() { SetTimeZoneVariable(saved_); }

 private:
  std::optional<std::string> saved_;
};

inline time_t Utc(int year, int month, int day, int hour, int minute, int second) {
  constexpr int kDayOf1970 = 25569;  // day numbers count from 30 December 1899
  const int days = DayNumberFromCivil({year, month, day}) - kDayOf1970;
  return static_cast<time_t>(days) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

}  // namespace ked::backup::test
