#pragma once
// The board series and the times of a GaNa: three teams on three tables over
// three series of boards.
#include <array>
#include <string>

#include "platform/LocaleFormat.h"

namespace ked {

inline constexpr int kGanaMinBoards = 1;
inline constexpr int kGanaMaxBoards = 32;

struct GanaSchedule {
  std::array<std::string, 3> series;  // "1-14", "15-28", "29-42"
  std::array<std::string, 3> ends;    // end of series 1, of series 2, of play
};

// Seconds per board: 1 h 06 for 8 boards with screens, 1 h without.
int GanaSecondsPerBoard(bool screens);

std::array<std::string, 3> GanaSeries(int boards);

// The three end times in seconds of the day, modulo 24 hours.
std::array<int, 3> GanaEndSeconds(int boards, bool screens, int startSecondsOfDay);

// The series and the three end times, in the locale's long time format, modulo 24 hours.
GanaSchedule GanaTimes(int boards, bool screens, int startSecondsOfDay, const LocaleFormat& locale);

// Only the first line of a text box is printed.
std::string FirstTextLine(const std::string& text);

}  // namespace ked
