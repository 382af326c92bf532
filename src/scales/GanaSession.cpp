/*
 * Holds the GaNa window's values apart from the window, so the window and the command line print
 * the same ones. Setters check their input and return false without change when it is out of
 * range; changing the boards rewrites the series and the ends, changing the screens or the start
 * rewrites the ends. ReportValue maps each template variable to the text, integer or flag stored
 * here, and UnsavedWork compares teams and tables with the defaults.
 */
#include "scales/GanaSession.h"

#include "platform/DateTime.h"

namespace ked {

namespace {

// UnsavedWork compares against these exact texts, spaces included, so any edit, even of spacing,
// counts as unsaved work.
const std::array<std::string, 3> kDefaultTeams = {"(8)  Equipe", "(11)  Equipe", "(14) Equipe "};
const std::array<std::string, 3> kDefaultTables = {"B10", "B11", "B12"};

// Accepts 0 through kSecondsPerDay minus one, so midnight is 0 and a full day is refused.
bool IsTimeOfDay(int seconds) { return 0 <= seconds && seconds < kSecondsPerDay; }

bool Set(std::array<std::string, 3>& texts, int index, const std::string& text) {
  if (index < 0 || index >= 3) return false;
  texts[index] = text;
  return true;
}

}  // namespace

GanaSession::GanaSession() : teams_(kDefaultTeams), tables_(kDefaultTables) {
  // The member defaults leave the series empty and ends_ zeroed, so both are derived here from the
  // default boards.
  series_ = GanaSeries(boards_);
  RewriteEnds();
}

void GanaSession::RewriteEnds() { ends_ = GanaEndSeconds(boards_, screens_, start_); }

bool GanaSession::SetBoards(int boards) {
  if (!kGanaBoards.Holds(boards)) return false;
  boards_ = boards;
  series_ = GanaSeries(boards_);
  RewriteEnds();
  return true;
}

void GanaSession::SetScreens(bool screens) {
  screens_ = screens;
  RewriteEnds();
}

bool GanaSession::SetStart(int secondsOfDay) {
  if (!IsTimeOfDay(secondsOfDay)) return false;
  start_ = secondsOfDay;
  RewriteEnds();
  return true;
}

bool GanaSession::SetEnd(int index, int secondsOfDay) {
  if (index < 0 || index >= 3 || !IsTimeOfDay(secondsOfDay)) return false;
  // Only the chosen end changes; the start and the other ends keep their values until boards,
  // screens or start rewrite them.
  ends_[index] = secondsOfDay;
  return true;
}

bool GanaSession::SetTeam(int index, const std::string& text) { return Set(teams_, index, text); }
bool GanaSession::SetTable(int index, const std::string& text) { return Set(tables_, index, text); }
bool GanaSession::SetSeries(int index, const std::string& text) { return Set(series_, index, text); }

std::string GanaSession::TimeText(int index, const LocaleFormat& locale) const {
  return FormatLongTime(TimeSeconds(index), locale);
}

const std::vector<std::string>& GanaSession::ReportVariables() {
  static const std::vector<std::string> names = {
      "EqA", "EqB", "EqC", "Ta1", "Ta2", "Ta3", "Se1", "Se2", "Se3",
      "Time1", "Time2", "Time3", "Time4", "NbDo", "MiTemps"};
  return names;
}

GanaReportValue GanaSession::ReportValue(const std::string& name,
                                         const LocaleFormat& locale) const {
  // Only the first line of a box is printed.
  const struct {
    const char* name;
    const std::string& text;
  } firstLines[] = {
      {"EqA", teams_[0]},  {"EqB", teams_[1]},  {"EqC", teams_[2]},
      {"Ta1", tables_[0]}, {"Ta2", tables_[1]}, {"Ta3", tables_[2]},
      {"Se1", series_[0]}, {"Se2", series_[1]}, {"Se3", series_[2]},
  };
  for (const auto& field : firstLines)
    if (name == field.name) return FirstTextLine(field.text);
  const char* const times[] = {"Time1", "Time2", "Time3", "Time4"};
  // Time1 is the start (TimeSeconds index 0), and Time2 to Time4 are the three ends.
  for (int k = 0; k < 4; ++k)
    if (name == times[k]) return TimeText(k, locale);
  if (name == "NbDo") return static_cast<long long>(boards_);
  if (name == "MiTemps") return !halfTime_;  // true without a half-time, as the templates read it
  // A name the templates do not use yields the empty alternative.
  return {};
}

std::string GanaSession::UnsavedWork() const {
  return teams_ != kDefaultTeams || tables_ != kDefaultTables ? kGanaUnsavedWork : "";
}

}  // namespace ked
