#pragma once
// What the GaNa window shows and prints, without the window: the three teams,
// tables and series of boards, the boards of a series, screens or not, the
// start of play and the three ends, the half-time. The series follow the
// boards; the ends follow the boards, the screens and the start. Whatever else
// the director types stays until one of those rewrites it. The window sends it
// each value once its field takes it and shows what it holds; ked-cli gana
// fills one the same way, so both print the same values.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/LocaleFormat.h"
#include "platform/TypedValue.h"
#include "scales/GanaTimes.h"

namespace ked {

inline constexpr IntRange kGanaBoards{kGanaMinBoards, kGanaMaxBoards};

// A value of the GaNa templates: nothing (a name that is not theirs), a text,
// an integer or a yes/no.
using GanaReportValue = std::variant<std::monostate, std::string, long long, bool>;

// What quitting would lose once teams or tables differ from the defaults.
inline constexpr const char* kGanaUnsavedWork = "les équipes et les tables de la fenêtre GaNa";

class GanaSession {
 public:
  // The window's defaults: 14 boards with screens from 14:00:00, the teams
  // "(8)  Equipe", "(11)  Equipe", "(14) Equipe " on the tables B10, B11, B12.
  GanaSession();

  // The series and the three ends are rewritten, whatever was typed there.
  // Outside 1..32: false, and nothing changes.
  bool SetBoards(int boards);
  // The ends are rewritten even when the screens stay: a click on either
  // button recomputes them.
  void SetScreens(bool screens);
  // A time of day in seconds; the ends are rewritten. Outside a day: false.
  bool SetStart(int secondsOfDay);
  // End of series 1 (0), of series 2 (1), of play (2), typed over the computed
  // one. A wrong index or a time outside a day: false.
  bool SetEnd(int index, int secondsOfDay);
  // Team, table and series of A, B, C (0..2); a wrong index: false.
  bool SetTeam(int index, const std::string& text);
  bool SetTable(int index, const std::string& text);
  bool SetSeries(int index, const std::string& text);
  void SetHalfTime(bool halfTime) { halfTime_ = halfTime; }

  int Boards() const { return boards_; }
  bool Screens() const { return screens_; }
  int Start() const { return start_; }
  const std::array<int, 3>& Ends() const { return ends_; }
  const std::array<std::string, 3>& Teams() const { return teams_; }
  const std::array<std::string, 3>& Tables() const { return tables_; }
  const std::array<std::string, 3>& Series() const { return series_; }
  bool HalfTime() const { return halfTime_; }

  // The start (0) and the three ends (1..3) in seconds of the day, and as the
  // window shows them: the locale's long time format.
  int TimeSeconds(int index) const { return index == 0 ? start_ : ends_.at(index - 1); }
  std::string TimeText(int index, const LocaleFormat& locale) const;

  // The names the two templates may ask ("ghanafm.frf", "ghanagk.frf"), and
  // the value of one: the first line of a team, table or series ("Ta1",
  // "EqA", "Se1"...), the times as shown ("Time1".."Time4"), the boards
  // ("NbDo"), and "MiTemps" true when the match has no half-time, as the
  // templates read it.
  static const std::vector<std::string>& ReportVariables();
  GanaReportValue ReportValue(const std::string& name, const LocaleFormat& locale) const;

  // Teams or tables other than the defaults: nothing keeps them once the
  // program ends. kGanaUnsavedWork then, else "".
  std::string UnsavedWork() const;

 private:
  void RewriteEnds();

  int boards_ = 14;
  bool screens_ = true;
  int start_ = 14 * 3600;
  std::array<int, 3> ends_{};
  std::array<std::string, 3> teams_;
  std::array<std::string, 3> tables_;
  std::array<std::string, 3> series_;
  bool halfTime_ = false;
};

}  // namespace ked
