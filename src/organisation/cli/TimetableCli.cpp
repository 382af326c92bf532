// ked-cli timetable: the three lines of a timetable proposal.
#include <algorithm>
#include <cstdio>

#include "cli/CliRegistry.h"
#include "organisation/RuntimeFailure.h"
#include "organisation/Timetable.h"
#include "platform/DateTime.h"
#include "platform/RuntimeConvert.h"
#include "platform/TypedValue.h"

namespace ked::cli::organisation {
namespace {

using namespace ked::orga;

const CommandSyntax kSyntax{
    "timetable",
    "--type Paires|Suisse|Poule|none --date YYYY-MM-DD --start HH:MM|HHMM --sessions S --deals D "
    "[--screens] [--gaps G1,G2,...] [--pause N]... [--meal N]... [--participants P]",
    {Required(Text("--type")), Required(Text("--date")), Required(Text("--start")),
     Required(Number("--sessions", kMinSessions, kMaxSessions)),
     Required(Number("--deals", kMinDeals, kMaxDeals)), Switch("--screens"), Text("--gaps"),
     Repeatable(Number("--pause", 1, kGapCount)), Repeatable(Number("--meal", 1, kGapCount)),
     Text("--participants")}};

std::optional<CompetitionType> ReadType(const std::string& text) {
  if (text == "Paires") return CompetitionType::Paires;
  if (text == "Suisse") return CompetitionType::Suisse;
  if (text == "Poule") return CompetitionType::Poule;
  if (text == "none") return CompetitionType::None;
  return std::nullopt;
}

std::optional<int> ReadDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
    return std::nullopt;
  const CivilDate date{y, m, d};
  if (!IsValidCivilDate(date)) return std::nullopt;
  return DayNumberFromCivil(date);
}

// "9:30", "0930" or "09:30:00", as the window takes it: "09:30", the time
// selector's form. A timetable counts whole minutes.
std::optional<std::string> ReadStart(const std::string& text) {
  const auto seconds = ParseTypedTime(text);
  if (!seconds || *seconds % 60 != 0) return std::nullopt;
  char buf[16];  // room for any int, though a typed time stays under 24 hours
  std::snprintf(buf, sizeof buf, "%02d:%02d", *seconds / 3600, *seconds / 60 % 60);
  return std::string(buf);
}

int RunTimetable(const Arguments& args, std::ostream& out, std::ostream& err) {
  TimetableInput in;
  const std::string& typeText = *args.Value("--type");
  const auto type = ReadType(typeText);
  if (!type) return args.Refuse(err, "--type : type inconnu « " + typeText + " »");
  in.type = *type;
  const std::string& dateText = *args.Value("--date");
  const auto date = ReadDate(dateText);
  if (!date) return args.Refuse(err, "'" + dateText + "' n'est pas une date correcte");
  in.date = *date;
  const std::string& startText = *args.Value("--start");
  const auto start = ReadStart(startText);
  if (!start) return args.Refuse(err, NotATypedTimeMessage(startText));
  in.start = *start;
  in.sessions = args.Number("--sessions", kMinSessions);
  in.deals = args.Number("--deals", kMinDeals);
  in.screens = args.Has("--screens");

  for (int n = 0; n < kGapCount; ++n) in.gap[n] = DefaultGap(in.type, n + 1).value_or(10);
  if (const std::string* gaps = args.Value("--gaps")) {
    size_t from = 0;
    for (int n = 0; from <= gaps->size(); ++n) {
      const size_t comma = std::min(gaps->find(',', from), gaps->size());
      if (n == kGapCount)
        return args.Refuse(err, "--gaps : " + std::to_string(kGapCount) + " intervalles au plus");
      const std::string item = gaps->substr(from, comma - from);
      const auto gap = args.NumberIn("--gaps", item, {kMinGap, kMaxGap}, err);
      if (!gap) return kUsageExit;
      in.gap[n] = *gap;
      from = comma + 1;
    }
  }

  // The pause and meal boxes, in the order given, set their gap as the window's do.
  const auto preset = PresetOf(in.type);
  const std::string* participants = args.Value("--participants");
  const std::string participantsText = participants ? *participants
                                       : preset     ? preset->participants
                                                    : "22";
  for (const auto& [flag, value] : args.Flags()) {
    if (flag != "--pause" && flag != "--meal") continue;
    const int n = StrToInt(value).value_or(1);
    int minutes = kMealLength;
    if (flag == "--pause") {
      in.pause[n - 1] = true;
      try {
        minutes = PauseLength(in.type, participantsText);
      } catch (const RuntimeFailure& failure) {
        err << failure.what() << '\n';
        return 1;
      }
    } else {
      in.meal[n - 1] = true;
    }
    in.gap[n - 1] = std::clamp(minutes, kMinGap, kMaxGap);
  }

  const TimetableResult r = BuildTimetable(in, LocaleFormat::French());
  if (r.failure) {
    err << *r.failure << '\n';
    return 1;
  }
  out << "Phrase: " << r.sentence << '\n'
      << "Horraire: " << r.timetable << '\n'
      << "Modalite: " << r.modalities << '\n';
  return 0;
}

static Registrar reg{kSyntax, RunTimetable};

}  // namespace
}  // namespace ked::cli::organisation
