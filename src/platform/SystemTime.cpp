#include "platform/SystemTime.h"

#include <stdlib.h>
#include <time.h>

#include <cstdint>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

#include "platform/DateTime.h"

namespace ked {

#ifdef _WIN32
namespace {

constexpr std::int64_t kTicksPerSecond = 10000000;              // FILETIME counts 100 ns
constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600LL;

bool ToSystemTime(std::time_t when, SYSTEMTIME& out) {
  const std::int64_t ticks = (static_cast<std::int64_t>(when) + kSecondsFrom1601To1970) * kTicksPerSecond;
  if (ticks < 0) return false;
  FILETIME file{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  return ::FileTimeToSystemTime(&file, &out) != FALSE;
}

std::optional<std::time_t> FromSystemTime(const SYSTEMTIME& time) {
  FILETIME file;
  if (!::SystemTimeToFileTime(&time, &file)) return std::nullopt;
  const std::int64_t ticks =
      (static_cast<std::int64_t>(file.dwHighDateTime) << 32) | file.dwLowDateTime;
  return static_cast<std::time_t>(ticks / kTicksPerSecond - kSecondsFrom1601To1970);
}

}  // namespace

bool LocalTimeOf(std::time_t when, std::tm& local) {
  SYSTEMTIME utc, here;
  if (!ToSystemTime(when, utc) || !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &here))
    return false;
  local = std::tm{};
  local.tm_year = here.wYear - 1900;
  local.tm_mon = here.wMonth - 1;
  local.tm_mday = here.wDay;
  local.tm_hour = here.wHour;
  local.tm_min = here.wMinute;
  local.tm_sec = here.wSecond;
  local.tm_wday = here.wDayOfWeek;
  const int day = DayNumberFromCivil({here.wYear, here.wMonth, here.wDay});
  local.tm_yday = day - DayNumberFromCivil({here.wYear, 1, 1});
  local.tm_isdst = -1;
  return true;
}

std::optional<std::time_t> InstantOfLocalTime(std::tm& local) {
  // Whole days and seconds, carried over as mktime does, then the zone's offset.
  const int firstOfMonth =
      DayNumberFromCivil({1900 + local.tm_year + local.tm_mon / 12 - (local.tm_mon % 12 < 0),
                          (local.tm_mon % 12 + 12) % 12 + 1, 1});
  const std::int64_t seconds = (static_cast<std::int64_t>(firstOfMonth) + local.tm_mday - 1) *
                                   kSecondsPerDay +
                               static_cast<std::int64_t>(local.tm_hour) * 3600 +
                               local.tm_min * 60 + local.tm_sec;
  const std::int64_t days = seconds >= 0 ? seconds / kSecondsPerDay
                                         : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
  const CivilDate date = CivilFromDayNumber(static_cast<int>(days));
  const std::int64_t rest = seconds - days * kSecondsPerDay;
  SYSTEMTIME here{};
  here.wYear = static_cast<WORD>(date.year);
  here.wMonth = static_cast<WORD>(date.month);
  here.wDay = static_cast<WORD>(date.day);
  here.wHour = static_cast<WORD>(rest / 3600);
  here.wMinute = static_cast<WORD>(rest / 60 % 60);
  here.wSecond = static_cast<WORD>(rest % 60);
  SYSTEMTIME utc;
  if (date.year < 1601 || !::TzSpecificLocalTimeToSystemTime(nullptr, &here, &utc))
    return std::nullopt;
  const auto when = FromSystemTime(utc);
  if (when && !LocalTimeOf(*when, local)) return std::nullopt;
  return when;
}

void SetTimeZoneVariable(const std::optional<std::string>& zone) {
  ::_putenv_s("TZ", zone ? zone->c_str() : "");
  ::_tzset();
}

#else

bool LocalTimeOf(std::time_t when, std::tm& local) {
  return ::localtime_r(&when, &local) != nullptr;
}

std::optional<std::time_t> InstantOfLocalTime(std::tm& local) {
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  if (when == static_cast<std::time_t>(-1)) return std::nullopt;
  return when;
}

void SetTimeZoneVariable(const std::optional<std::string>& zone) {
  if (zone) ::setenv("TZ", zone->c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
}

#endif

std::optional<std::string> TimeZoneVariable() {
  const char* zone = std::getenv("TZ");
  if (!zone || !*zone) return std::nullopt;
  return std::string(zone);
}

}  // namespace ked
