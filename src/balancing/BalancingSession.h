#pragma once
// What the balancing window shows and drives, without the window: the study,
// its score and the outputs of that score (table order text, report, seeding
// file) while they belong to the study as it stands, the report's values and
// the seeding file's lines. The study is the director's until he changes it:
// nothing resets it behind his back. The window reads its controls into it,
// calls it, and shows what it holds.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "balancing/BalancingSeeding.h"
#include "balancing/BalancingStudy.h"
#include "platform/LocaleFormat.h"

namespace ked {

// Where the score shown comes from: it names the printout.
enum class BalancingScoreKind {
  None,         // nothing scored since the last change
  Calculated,   // "Calcul" of the seating on screen
  Optimised,    // the search's proven best, or the memory's
  Interrupted,  // the best found before the search was stopped
};

// A value of the report: nothing (the name is not answered: prints empty, reads
// as false in a condition), an integer or a text.
using BalancingReportValue = std::variant<std::monostate, long long, std::string>;

// "Edition" or the seeding file asked of a study changed since its score.
inline constexpr const char* kScoreNeededMessage =
    "Le placement a changé depuis le dernier calcul.\rCliquez sur « Calcul de la somme des rangs "
    "des équipes NON rencontrées » (ou sur « Optimisation ») avant d'imprimer ou d'écrire le "
    "fichier d'équilibrage.";

class BalancingSession {
 public:
  // The design state (position 6 not played in session 1, 5 in session 2),
  // then reset.
  BalancingSession();

  // Back to the default study of 10 tables, one session; no score shown, the
  // outputs of the last score hidden. Other flags stay. Only on opening.
  void Reset();
  // The table count: the serpentine seating of N tables.
  void SetTableCount(int tableCount);
  void SetSessionCount(int sessionCount);
  void SetFlag(int session, int table, bool notPlayed);
  // A typed seating ("1-7-8-...-"): false when refused (nothing changes).
  bool ApplyOrder(const std::string& initialOrderText);
  // The refusal of a typed seating, with the form expected for this study.
  std::string InvalidOrderMessage() const;
  // "Calcul": the score, and the table order text of this seating.
  void Score();
  // A scored seating found by the search (the best so far, or its answer).
  void TakeSearched(const BalancingStudy& study);
  // After a search: the table order text of its seating, and whether the
  // search ran to its end (the best proven) or was stopped.
  void EndSearch(bool proven);
  // The memory's seating, scored: as good as a search run to its end.
  void TakeMemorised();

  const BalancingStudy& Study() const { return study_; }
  // The score shown belongs to the study as it stands: any change clears it.
  bool ScoreShown() const { return scoreShown_; }
  // The outputs of a score ("Ordre des tables :", "Edition", the seeding
  // file) show from a score, or the end of a search, until the next change.
  bool OutputsShown() const { return outputsShown_; }
  BalancingScoreKind ScoreKind() const { return scoreShown_ ? kind_ : BalancingScoreKind::None; }
  // What the printout's title says was computed.
  std::string ResultTitle() const;
  // "1-7-8-2-6-9-3-5-10-4-": the seating of the study.
  std::string InitialOrder() const;
  // "1+4+7+...+": the table order text of the last score ("" before any).
  const std::string& TableOrder() const { return tableOrder_; }
  // "Moyenne = 5,5", "EcartType = 2,8723"; empty when no score is shown.
  std::string MeanCaption(const LocaleFormat& locale) const;
  std::string DeviationCaption(const LocaleFormat& locale) const;
  // The sum of table t as shown: empty when no score is shown.
  std::string SumText(int table) const;

  // The report "Equilibrage.frf": the names it may ask, and the value of one.
  // It shows the study on screen and nothing else: the tables 1..N (T1..T17
  // true for those in use), the session rows in use (LigneSS, LigneSSS), the
  // score only while it is shown.
  static const std::vector<std::string>& ReportVariables();
  BalancingReportValue ReportValue(const std::string& name, const LocaleFormat& locale) const;

  // The seeding file's lines for the table order of the score on screen, or
  // the message that refuses them (no score of the study as it stands).
  std::variant<std::vector<std::string>, std::string> SeedingLines(
      const BalancingSections& sections) const;

 private:
  // Whatever was computed belonged to the study before this change.
  void Changed() {
    scoreShown_ = false;
    outputsShown_ = false;
    tableOrder_.clear();
  }

  BalancingStudy study_;
  bool scoreShown_ = false;
  bool outputsShown_ = false;
  BalancingScoreKind kind_ = BalancingScoreKind::None;
  std::string tableOrder_;
};

}  // namespace ked
