#include "scales/GanaTimes.h"

#include "platform/DateTime.h"

namespace ked {

int GanaSecondsPerBoard(bool screens) { return (screens ? 66 * 60 : 60 * 60) / 8; }

std::array<std::string, 3> GanaSeries(int boards) {
  std::array<std::string, 3> series;
  for (int k = 0; k < 3; ++k)
    series[k] = std::to_string(k * boards + 1) + "-" + std::to_string((k + 1) * boards);
  return series;
}

std::array<int, 3> GanaEndSeconds(int boards, bool screens, int startSecondsOfDay) {
  std::array<int, 3> ends;
  const long long perSeries = static_cast<long long>(boards) * GanaSecondsPerBoard(screens);
  for (int k = 0; k < 3; ++k)
    ends[k] = static_cast<int>((startSecondsOfDay + (k + 1) * perSeries) % kSecondsPerDay);
  return ends;
}

GanaSchedule GanaTimes(int boards, bool screens, int startSecondsOfDay,
                       const LocaleFormat& locale) {
  GanaSchedule schedule;
  schedule.series = GanaSeries(boards);
  const auto ends = GanaEndSeconds(boards, screens, startSecondsOfDay);
  for (int k = 0; k < 3; ++k) schedule.ends[k] = FormatLongTime(ends[k], locale);
  return schedule;
}

std::string FirstTextLine(const std::string& text) {
  const size_t end = text.find_first_of("\r\n");
  return end == std::string::npos ? text : text.substr(0, end);
}

}  // namespace ked
