/*
 * Holds the three organisation calculators: timetable, Patton bonus and distribution of places.
 * Each setter brings its value into range and recomputes. Timetable and distribution failures
 * arrive as RuntimeFailure or a failure text and are passed to Platform::ShowMessage, leaving the
 * earlier figures shown. The distribution recomputes only when a typed field is not empty.
 */
#include "organisation/OrganisationSession.h"

#include <algorithm>
#include <vector>

#include "organisation/PattonBonus.h"
#include "organisation/RuntimeFailure.h"
#include "platform/RuntimeConvert.h"

namespace ked::orga {

namespace {

constexpr int kLastMinuteOfDay = 24 * 60 - 1;
constexpr int kStartPresets[] = {9 * 60 + 30, 13 * 60 + 30};

bool IsGap(int gap) { return gap >= 0 && gap < kGapCount; }

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string StartFieldText(int minutes) {
  // Out-of-day values are clamped first, so 570 gives "09:30" and -5 gives "00:00".
  minutes = std::clamp(minutes, 0, kLastMinuteOfDay);
  return TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
}

// --- timetable -------------------------------------------------------------------

TimetableSession::TimetableSession(Platform& platform, const LocaleFormat& locale)
    : platform_(platform), locale_(locale) {
  input_.date = platform.Today();
  input_.start = StartFieldText(startMinutes_);
  // Computes once at construction so the panel has lines before any control changes.
  Compute();
}

void TimetableSession::SelectType(CompetitionType type) {
  if (type == input_.type) return;
  input_.type = type;
  // None is stored but opens nothing and computes nothing.
  if (type == CompetitionType::None) return;
  open_ = true;
  // Unticked as the boxes untick: each gap back to the new type's.
  for (int n = 0; n < kGapCount; ++n) {
    if (input_.pause[n]) {
      input_.pause[n] = false;
      SetDefaultGap(n);
    }
    if (input_.meal[n]) {
      input_.meal[n] = false;
      SetDefaultGap(n);
    }
  }
  // When the type has a preset, the gaps set here replace the defaults just restored.
  if (const auto preset = PresetOf(type)) {
    input_.sessions = preset->sessions;
    input_.deals = preset->deals;
    participantsLabel_ = preset->participantsLabel;
    participants_ = preset->participants;
    for (int n = 0; n < kGapCount; ++n) input_.gap[n] = n == 0 ? preset->firstGap : preset->otherGaps;
  }
  Compute();
}

void TimetableSession::SetDate(int dayNumber) {
  input_.date = dayNumber;
  Compute();
}

void TimetableSession::SetStart(int minutes) {
  startMinutes_ = std::clamp(minutes, 0, kLastMinuteOfDay);
  input_.start = StartFieldText(startMinutes_);
  Compute();
}

void TimetableSession::ChooseStart(int item) {
  // Only items 0 and 1 exist; any other item leaves the start and the preset alone.
  if (item < 0 || item > 1) return;
  startPreset_ = item;
  SetStart(kStartPresets[item]);
}

void TimetableSession::SetSessions(int sessions) {
  input_.sessions = std::clamp(sessions, kMinSessions, kMaxSessions);
  Compute();
}

void TimetableSession::SetDeals(int deals) {
  input_.deals = std::clamp(deals, kMinDeals, kMaxDeals);
  Compute();
}

void TimetableSession::SetScreens(bool screens) {
  input_.screens = screens;
  Compute();
}

void TimetableSession::SetGap(int gap, int minutes) {
  if (!IsGap(gap)) return;
  input_.gap[gap] = std::clamp(minutes, kMinGap, kMaxGap);
  Compute();
}

void TimetableSession::TickPause(int gap, bool ticked) {
  if (!IsGap(gap)) return;
  input_.pause[gap] = ticked;
  // Participants that do not read keep the gap: the tick stands all the same.
  if (ticked) SetPauseGap(gap);
  else SetDefaultGap(gap);
  Compute();
}

void TimetableSession::TickMeal(int gap, bool ticked) {
  if (!IsGap(gap)) return;
  input_.meal[gap] = ticked;
  // A meal sets kMealLength without the clamp that a pause length gets.
  if (ticked) input_.gap[gap] = kMealLength;
  else SetDefaultGap(gap);
  Compute();
}

void TimetableSession::SetParticipants(const std::string& text) {
  participants_ = text;
  // An empty text waits for the next one.
  if (text.empty()) return;
  bool resized = false;
  for (int n = 0; n < kGapCount; ++n) {
    // Only ticked pauses depend on the participants.
    if (!input_.pause[n]) continue;
    // One message for a text that does not read, not one per pause.
    if (!SetPauseGap(n)) break;
    resized = true;
  }
  // Without a ticked pause that resized, nothing changes and nothing is recomputed.
  if (resized) Compute();
}

void TimetableSession::CopyLines() const {
  // The sentence is set only by a computation that went through, so an empty sentence means there
  // is nothing to copy.
  if (lines_.sentence.empty()) return;
  platform_.CopyToClipboard(lines_.sentence + "\n" + lines_.timetable + "\n" + lines_.modalities + "\n");
}

bool TimetableSession::SetPauseGap(int gap) {
  try {
    // PauseLength may throw RuntimeFailure; the clamp keeps a computed length within the gap
    // field's range.
    input_.gap[gap] = std::clamp(PauseLength(input_.type, participants_), kMinGap, kMaxGap);
    return true;
  } catch (const RuntimeFailure& failure) {
    platform_.ShowMessage(failure.what());
    return false;
  }
}

void TimetableSession::SetDefaultGap(int gap) {
  // DefaultGap counts gaps from 1; a type without a default for this gap leaves it unchanged.
  if (const auto minutes = DefaultGap(input_.type, gap + 1))
    input_.gap[gap] = std::clamp(*minutes, kMinGap, kMaxGap);
}

void TimetableSession::Compute() {
  const TimetableResult r = BuildTimetable(input_, locale_);
  lines_.sessions = r.sessions;
  lines_.length = r.lengthText;
  lines_.start[0] = r.startText[0];
  // On failure, the count, length and first start are updated while the other times and lines keep
  // the last good proposal.
  if (r.failure) {
    platform_.ShowMessage(*r.failure);
    return;
  }
  // Times beyond r.sessions are left as they were.
  for (int n = 0; n < r.sessions; ++n) {
    lines_.start[n] = r.startText[n];
    lines_.end[n] = r.endText[n];
  }
  lines_.sentence = r.sentence;
  lines_.timetable = r.timetable;
  lines_.modalities = r.modalities;
}

// --- Patton ----------------------------------------------------------------------

PattonSession::PattonSession(const LocaleFormat& locale) : locale_(locale) { Compute(); }

void PattonSession::SetTeams(int teams) {
  teams_ = std::clamp(teams, kPattonTeams.low, kPattonTeams.high);
  Compute();
}

void PattonSession::SetRounds(int rounds) {
  rounds_ = std::clamp(rounds, kPattonRounds.low, kPattonRounds.high);
  Compute();
}

void PattonSession::Compute() {
  bonus_ = BonusText(PattonBonus(teams_, rounds_), locale_);
  // Outside the advice table, colour and text would stay as they were.
  if (const auto advice = AdviceFor(teams_, rounds_)) {
    colour_ = AdviceColour(*advice);
    advice_ = AdviceText(*advice);
  }
}

// --- distribution ----------------------------------------------------------------

int TypedCount::Value() const { return StrToInt(text).value_or(range.low); }

DistributionSession::DistributionSession(Platform& platform, const LocaleFormat& locale)
    : platform_(platform), locale_(locale) {
  // The first centre starts with one entry so the total is not zero.
  entries_[0] = {kFirstCentreEntries, "1"};
  for (int n = 1; n < kMaxCentres; ++n) entries_[n] = {kCentreEntries, "0"};
}

void DistributionSession::SetCentres(int centres) {
  // Only clamps; the figures of newly shown centres stay until a field is typed.
  centres_ = std::clamp(centres, kMinCentres, kMaxCentres);
}

void DistributionSession::TypeQualified(const std::string& text) { Typed(qualified_, text); }

void DistributionSession::TypeExOfficio(const std::string& text) { Typed(exOfficio_, text); }

void DistributionSession::TypeEntries(int centre, const std::string& text) {
  if (centre < 0 || centre >= kMaxCentres) return;
  Typed(entries_[centre], text);
}

void DistributionSession::Typed(TypedCount& field, const std::string& text) {
  field.text = text;
  // An empty field waits.
  if (!text.empty()) Compute();
}

void DistributionSession::Compute() {
  std::vector<int> entries;
  for (int n = 0; n < centres_; ++n) entries.push_back(entries_[n].Value());
  std::vector<CentreShare> shares;
  try {
    // Example: 3 qualified, 0 ex officio, entries {1, 0}. The first centre gets share 30000 and 3
    // places; the second gets 0. A failure shows its message and leaves every figure unchanged.
    shares = DistributePlaces(qualified_.Value() - exOfficio_.Value(), entries);
  } catch (const RuntimeFailure& failure) {
    platform_.ShowMessage(failure.what());
    return;
  }
  // Only the shown centres' figures are rewritten.
  for (int n = 0; n < centres_; ++n) {
    figures_[n].share = ShareText(shares[n].share, locale_);
    figures_[n].colour = shares[n].nearHalf ? kShareRed : kShareGreen;
    figures_[n].places = std::to_string(shares[n].places);
  }
}

}  // namespace ked::orga
