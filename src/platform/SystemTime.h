#pragma once
// Local time, the same way on every system. On Windows it is the system's time
// zone, through Windows itself, as the program's file dates always were (the C
// library there reads TZ with the summer-time dates of the United States); on
// Linux the C library's, which follows TZ.
#include <ctime>
#include <optional>
#include <string>

namespace ked {

// The local time of an instant; false when there is none for it.
bool LocalTimeOf(std::time_t when, std::tm& local);

// The instant of a local time, tm_isdst being ignored; like mktime, fields out
// of their range carry over into the next (31 February is 3 March) and `local`
// is brought to the time found. Nothing when there is no such instant.
std::optional<std::time_t> InstantOfLocalTime(std::tm& local);

// Sets the variable TZ (or removes it, with nothing) and has the C library
// read it again. Tests pin a zone this way, spelt the POSIX way
// ("CET-1CEST,M3.5.0,M10.5.0/3"); Windows takes its zone from the system
// instead (Wine from TZ in its own environment when it starts).
void SetTimeZoneVariable(const std::optional<std::string>& zone);
std::optional<std::string> TimeZoneVariable();

}  // namespace ked
