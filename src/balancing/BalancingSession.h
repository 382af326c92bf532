#pragma once
// What the balancing window shows and drives, without the window: the study,
// its score while it belongs to the study as it stands, the outputs of the last
// score (table order text), the report's values and the seeding file's lines.
// The window reads its controls into it, calls it, and shows what it holds.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "balancing/BalancingSeeding.h"
#include "balancing/BalancingStudy.h"
#include "platform/LocaleFormat.h"

namespace ked {

// A value of the report: nothing (the name is not answered: prints empty, reads
// as false in a condition), an integer or a text.
using BalancingReportValue = std::variant<std::monostate, long long, std::string>;

class BalancingSession {
 public:
  // The design state (position 6 not played in session 1, 5 in session 2),
  // then reset.
  BalancingSession();

  // Back to the default study of 10 tables, one session; no score shown, the
  // outputs of the last score hidden. Other flags stay.
  void Reset();
  // The table count: the serpentine seating of N tables.
  void SetTableCount(int tableCount);
  void SetSessionCount(int sessionCount);
  void SetFlag(int session, int table, bool notPlayed);
  // A typed seating ("1-7-8-...-"): false when refused (nothing changes).
  bool ApplyOrder(const std::string& initialOrderText);
  // "Calcul": the score, and the table order text of this seating.
  void Score();
  // A scored seating found by the search (the best so far, or its answer).
  void TakeSearched(const BalancingStudy& study);
  // After a search: the table order text of its seating.
  void ShowTableOrder();

  const BalancingStudy& Study() const { return study_; }
  // The score shown belongs to the study as it stands: any change clears it.
  bool ScoreShown() const { return scoreShown_; }
  // The outputs of a score ("Ordre des tables :", "Edition", the seeding
  // file) show from a score until the next reset.
  bool OutputsShown() const { return outputsShown_; }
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

  // The seeding file's lines for the table order of the last score, or the
  // message that refuses them.
  std::variant<std::vector<std::string>, std::string> SeedingLines(
      const BalancingSections& sections) const;

 private:
  void Changed() { scoreShown_ = false; }

  BalancingStudy study_;
  bool scoreShown_ = false;
  bool outputsShown_ = false;
  std::string tableOrder_;
};

}  // namespace ked
