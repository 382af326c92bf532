#pragma once
// What the organisation window shows, without the window: its three
// calculators, each with what was typed into it and what it computed from
// that. The window sends each control's change here and shows what the
// panel's session holds; a runtime failure is told in French and changes
// nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "organisation/Distribution.h"
#include "organisation/Timetable.h"
#include "platform/LocaleFormat.h"
#include "platform/Platform.h"
#include "platform/TypedValue.h"

namespace ked::orga {

// The start as its field shows it and the computation reads it: "09:30".
std::string StartFieldText(int minutes);

// What the timetable panel shows of a proposal: the times of its sessions and
// its three lines. Only a computation that went through changes them whole.
struct TimetableLines {
  int sessions = 0;  // whose times, and the gaps between them, show
  std::string length;  // Sc0
  // Sc1..Sc6 and Sf1..Sf6; beyond `sessions` those of an earlier proposal, hidden.
  std::array<std::string, kMaxSessions> start;
  std::array<std::string, kMaxSessions> end;
  std::string sentence;    // Phrase
  std::string timetable;   // Horraire
  std::string modalities;  // Modalite
};

class TimetableSession {
 public:
  // Today, from 14:00, 2 sessions of 27 deals without screens, no type; the
  // fields but the participants stay closed until a type is chosen.
  TimetableSession(Platform& platform, const LocaleFormat& locale);

  // A type clicked, or preset by the main window: every box unticked, the
  // type's presets, every field open. The type already selected changes
  // nothing; None (only from the main window) selects nothing and computes
  // nothing: the next computation says "Indéfini".
  void SelectType(CompetitionType type);
  void SetDate(int dayNumber);
  void SetStart(int minutes);
  // RG1: 0 "09h30", 1 "13h30".
  void ChooseStart(int item);
  void SetSessions(int sessions);
  void SetDeals(int deals);
  void SetScreens(bool screens);
  // Gaps count from 0, between session gap + 1 and gap + 2.
  void SetGap(int gap, int minutes);
  // A pause takes the length for the participants, a meal 90 minutes; unticked,
  // the gap goes back to the type's.
  void TickPause(int gap, bool ticked);
  void TickMeal(int gap, bool ticked);
  // The participants as typed: a text resizes the ticked pauses.
  void SetParticipants(const std::string& text);
  // "Copier l'horaire": the three lines, once there are some.
  void CopyLines() const;

  const TimetableInput& Input() const { return input_; }
  int StartMinutes() const { return startMinutes_; }
  // The RG1 item last clicked, -1 before any.
  int StartPreset() const { return startPreset_; }
  const std::string& Participants() const { return participants_; }
  const std::string& ParticipantsLabel() const { return participantsLabel_; }
  // Open once a type has been chosen; a ticked pause closes its meal, and back.
  bool FieldsOpen() const { return open_; }
  bool PauseOpen(int gap) const { return open_ && !input_.meal[gap]; }
  bool MealOpen(int gap) const { return open_ && !input_.pause[gap]; }
  const TimetableLines& Lines() const { return lines_; }

 private:
  void Compute();
  bool SetPauseGap(int gap);
  void SetDefaultGap(int gap);

  Platform& platform_;
  LocaleFormat locale_;
  TimetableInput input_;
  int startMinutes_ = 14 * 60;
  int startPreset_ = -1;
  std::string participants_ = "22";
  std::string participantsLabel_ = "de paires";
  bool open_ = false;
  TimetableLines lines_;
};

class PattonSession {
 public:
  // 18 teams, 6 rounds: computed.
  PattonSession(const LocaleFormat& locale);

  // Brought into kPattonTeams and kPattonRounds, where no divisor is zero.
  void SetTeams(int teams);
  void SetRounds(int rounds);

  int Teams() const { return teams_; }
  int Rounds() const { return rounds_; }
  const std::string& Bonus() const { return bonus_; }
  // The advice's colour (Windows value) and its ten characters.
  uint32_t Colour() const { return colour_; }
  const std::string& Advice() const { return advice_; }

 private:
  void Compute();

  LocaleFormat locale_;
  int teams_ = 18;
  int rounds_ = 6;
  std::string bonus_;
  uint32_t colour_ = 0;
  std::string advice_;
};

// The distribution panel's fields: their ranges and first values.
inline constexpr IntRange kCentresRange{kMinCentres, kMaxCentres};
inline constexpr IntRange kQualifiedRange{1, 70};       // Qa
inline constexpr IntRange kExOfficioRange{0, 10};       // Qo
inline constexpr IntRange kFirstCentreEntries{1, 100};  // Ce1: the first centre has entries
inline constexpr IntRange kCentreEntries{0, 100};       // Ce2..Ce6

// A field as the runtime's spin field holds it: any text while it is typed,
// read as an integer, or as the minimum when it is not one.
struct TypedCount {
  IntRange range;
  std::string text;
  int Value() const;
};

// One centre's figures: its exact share, red near a half, and its places.
struct CentreFigures {
  std::string share = "0,0";
  std::optional<uint32_t> colour;  // none before the first computation
  std::string places = "0";
};

class DistributionSession {
 public:
  // 2 centres, 3 qualified, none ex officio, 1 entry in the first centre: not
  // computed yet.
  DistributionSession(Platform& platform, const LocaleFormat& locale);

  // The centres that take part (by the arrows): they show, nothing is
  // computed; the figures stay those of the last computation.
  void SetCentres(int centres);
  // Each text typed into a field, key by key: a field that is not empty
  // computes the shares of the centres shown.
  void TypeQualified(const std::string& text);
  void TypeExOfficio(const std::string& text);
  // Centres count from 0.
  void TypeEntries(int centre, const std::string& text);

  int Centres() const { return centres_; }
  bool RowShown(int centre) const { return centre < centres_; }
  const TypedCount& Qualified() const { return qualified_; }
  const TypedCount& ExOfficio() const { return exOfficio_; }
  const TypedCount& Entries(int centre) const { return entries_[centre]; }
  const CentreFigures& Figures(int centre) const { return figures_[centre]; }

 private:
  void Typed(TypedCount& field, const std::string& text);
  void Compute();

  Platform& platform_;
  LocaleFormat locale_;
  int centres_ = 2;
  TypedCount qualified_{kQualifiedRange, "3"};
  TypedCount exOfficio_{kExOfficioRange, "0"};
  std::array<TypedCount, kMaxCentres> entries_;
  std::array<CentreFigures, kMaxCentres> figures_;
};

// The three calculators of the window.
class OrganisationSession {
 public:
  OrganisationSession(Platform& platform, const LocaleFormat& locale)
      : timetable_(platform, locale), patton_(locale), distribution_(platform, locale) {}

  TimetableSession& Timetable() { return timetable_; }
  const TimetableSession& Timetable() const { return timetable_; }
  PattonSession& Patton() { return patton_; }
  const PattonSession& Patton() const { return patton_; }
  DistributionSession& Distribution() { return distribution_; }
  const DistributionSession& Distribution() const { return distribution_; }

 private:
  TimetableSession timetable_;
  PattonSession patton_;
  DistributionSession distribution_;
};

}  // namespace ked::orga
