#pragma once
// The C library's local time, the same on every system.
#include <ctime>
#include <optional>
#include <string>

namespace ked {

// The local time of the system's time zone; false when it has none for that time.
bool LocalTimeOf(std::time_t when, std::tm& local);

// Sets the variable TZ (or removes it, with nothing) and has the C library
// read it again. Tests pin a zone this way, spelt the POSIX way
// ("CET-1CEST,M3.5.0,M10.5.0/3"), which every C library here reads.
void SetTimeZoneVariable(const std::optional<std::string>& zone);
std::optional<std::string> TimeZoneVariable();

}  // namespace ked
