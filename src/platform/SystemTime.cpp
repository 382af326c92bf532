#include "platform/SystemTime.h"

#include <stdlib.h>
#include <time.h>

namespace ked {

bool LocalTimeOf(std::time_t when, std::tm& local) {
#ifdef _WIN32
  return ::localtime_s(&local, &when) == 0;
#else
  return ::localtime_r(&when, &local) != nullptr;
#endif
}

void SetTimeZoneVariable(const std::optional<std::string>& zone) {
#ifdef _WIN32
  ::_putenv_s("TZ", zone ? zone->c_str() : "");
  ::_tzset();
#else
  if (zone) ::setenv("TZ", zone->c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();
#endif
}

std::optional<std::string> TimeZoneVariable() {
  const char* zone = std::getenv("TZ");
  if (!zone || !*zone) return std::nullopt;
  return std::string(zone);
}

}  // namespace ked
