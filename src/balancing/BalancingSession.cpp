/*
 * Keeps the study the window edits, together with whether a score and its outputs (table order
 * text, report, seeding file) still belong to it. Every edit goes through Changed, which hides
 * both. Score, TakeSearched with EndSearch, and TakeMemorised show them again and set the kind
 * that names the result. The report values and the seeding lines are read from that state: the
 * score's cells only while it is shown, and the seeding file only while the outputs are.
 */
#include "balancing/BalancingSession.h"

namespace ked {

BalancingSession::BalancingSession() {
  study_.at(6).S = 1;
  study_.at(5).SS = 1;
  Reset();
}

void BalancingSession::Reset() {
  ResetStudy(study_);
  Changed();
}

void BalancingSession::SetTableCount(int tableCount) {
  study_.tableCount = tableCount;
  // A new table count reseats the study in serpentine order, replacing any seating typed earlier.
  study_.SetRanks(SerpentineOrder(tableCount));
  Changed();
}

void BalancingSession::SetSessionCount(int sessionCount) {
  study_.sessionCount = sessionCount;
  Changed();
}

void BalancingSession::SetFlag(int session, int table, bool notPlayed) {
  study_.SetFlag(session, table, notPlayed);
  Changed();
}

bool BalancingSession::ApplyOrder(const std::string& initialOrderText) {
  const auto ranks = ParseInitialOrder(initialOrderText, study_.tableCount);
  // A refused line returns before Changed, so the score shown and its outputs stay as they were.
  if (!ranks) return false;
  study_.SetRanks(*ranks);
  Changed();
  return true;
}

std::string BalancingSession::InvalidOrderMessage() const {
  const int n = study_.tableCount;
  // The example is the serpentine seating for this N, for 10 tables "1-7-8-2-6-9-3-5-10-4-"; "\r"
  // separates the lines of the message.
  return std::string(kInvalidOrderMessage) + "\rTapez les rangs de 1 à " + std::to_string(n) +
         ", chacun une fois et suivi d'un tiret, par exemple :\r" +
         InitialOrderText(SerpentineOrder(n), n);
}

void BalancingSession::Score() {
  ScoreStudy(study_);
  scoreShown_ = true;
  kind_ = BalancingScoreKind::Calculated;
  tableOrder_ = TableOrderText(study_.Ranks(), study_.tableCount);
  outputsShown_ = true;
}

void BalancingSession::TakeSearched(const BalancingStudy& study) {
  study_ = study;
  scoreShown_ = true;
  // The best so far: its outputs wait for the end of the search.
  outputsShown_ = false;
  kind_ = BalancingScoreKind::Interrupted;
}

void BalancingSession::EndSearch(bool proven) {
  tableOrder_ = TableOrderText(study_.Ranks(), study_.tableCount);
  outputsShown_ = true;
  kind_ = proven ? BalancingScoreKind::Optimised : BalancingScoreKind::Interrupted;
}

void BalancingSession::TakeMemorised() {
  // Scores the seating already in the study, then names the result Optimised instead of
  // Calculated.
  Score();
  kind_ = BalancingScoreKind::Optimised;
}

std::string BalancingSession::ResultTitle() const {
  // ScoreKind returns None whenever no score is shown, which falls through to "Placement non
  // calculé".
  switch (ScoreKind()) {
    case BalancingScoreKind::Optimised:
      return "Serpentin optimisé";
    case BalancingScoreKind::Interrupted:
      return "Meilleur placement trouvé avant l'arrêt de la recherche";
    case BalancingScoreKind::Calculated:
      return "Placement calculé";
    case BalancingScoreKind::None:
      break;
  }
  return "Placement non calculé";
}

std::string BalancingSession::InitialOrder() const {
  return InitialOrderText(study_.Ranks(), study_.tableCount);
}

std::string BalancingSession::MeanCaption(const LocaleFormat& locale) const {
  return scoreShown_ ? "Moyenne = " + Decimal4Text(study_.mean, locale) : "";
}

std::string BalancingSession::DeviationCaption(const LocaleFormat& locale) const {
  return scoreShown_ ? "EcartType = " + Decimal4Text(study_.standardDeviation, locale) : "";
}

std::string BalancingSession::SumText(int table) const {
  return scoreShown_ && table <= study_.tableCount ? std::to_string(study_.at(table).M) : "";
}

const std::vector<std::string>& BalancingSession::ReportVariables() {
  // Built once: the 9 general names, then T, E, S, SS, SSS and M for tables 1 to 17, which makes
  // 111 names.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {"NbTables", "NbTours", "NbSeances", "Serpent",
                                    "Moyen",    "Ecart",   "LigneSS",   "LigneSSS", "Resultat"};
    for (const char* row : {"T", "E", "S", "SS", "SSS", "M"})
      for (int t = 1; t <= kMaxBalancingTables; ++t) all.push_back(row + std::to_string(t));
    return all;
  }();
  return names;
}

namespace {
// "SS12" -> row "SS", table 12; nothing for any other name.
std::optional<std::pair<std::string, int>> Cell(const std::string& name) {
  const size_t digits = name.find_first_of("0123456789");
  // The name must start with letters and end with one or two digits: "SS12" gives ("SS", 12),
  // while "M123", "12" and "X3" are refused.
  if (digits == 0 || digits == std::string::npos || name.size() - digits > 2) return std::nullopt;
  const std::string row = name.substr(0, digits);
  if (row != "T" && row != "E" && row != "S" && row != "SS" && row != "SSS" && row != "M")
    return std::nullopt;
  // A leading zero ("M05") or a letter after the digits ("S1a") is refused. Because only one or
  // two digits remain, stoi cannot fail.
  if (name[digits] == '0' ||
      name.find_first_not_of("0123456789", digits) != std::string::npos)
    return std::nullopt;
  const int table = std::stoi(name.substr(digits));
  if (table > kMaxBalancingTables) return std::nullopt;
  return std::make_pair(row, table);
}
}  // namespace

BalancingReportValue BalancingSession::ReportValue(const std::string& name,
                                                   const LocaleFormat& locale) const {
  const int n = study_.tableCount;
  const int sessions = study_.sessionCount;
  if (name == "NbTables") return static_cast<long long>(n);
  if (name == "NbTours") {
    long long played = 0;
    // Counts the tables whose position is played in session 1 (S = 0).
    for (int t = 1; t <= n; ++t) played += study_.at(t).S == 0 ? 1 : 0;
    return played;
  }
  if (name == "NbSeances") return static_cast<long long>(sessions);
  if (name == "Serpent") return InitialOrder();
  if (name == "Moyen") return MeanCaption(locale);
  if (name == "Ecart") return DeviationCaption(locale);
  // 1 when the study has a second session, else 0; LigneSSS does the same for a third.
  if (name == "LigneSS") return static_cast<long long>(sessions >= 2);
  if (name == "LigneSSS") return static_cast<long long>(sessions >= 3);
  if (name == "Resultat") return ResultTitle();
  const auto cell = Cell(name);
  // Columns beyond the study's tables are not part of it.
  if (!cell || cell->second > n) return {};
  const auto& [row, t] = *cell;
  const t_position& p = study_.at(t);
  if (row == "T") return static_cast<long long>(t);
  if (row == "E") return static_cast<long long>(p.E);
  if (row == "S") return static_cast<long long>(p.S);
  if (row == "SS") return sessions >= 2 ? BalancingReportValue(static_cast<long long>(p.SS))
                                        : BalancingReportValue();
  if (row == "SSS") return sessions >= 3 ? BalancingReportValue(static_cast<long long>(p.SSS))
                                         : BalancingReportValue();
  // The M row only while the score is shown; after a change it prints empty.
  if (scoreShown_) return static_cast<long long>(p.M);
  return {};
}

std::variant<std::vector<std::string>, std::string> BalancingSession::SeedingLines(
    const BalancingSections& sections) const {
  // The lines follow the table order text of the last score or finished search, which stays valid
  // only until the next change.
  if (!outputsShown_) return std::string(kScoreNeededMessage);
  return BalancingSeedingLines(tableOrder_, sections);
}

}  // namespace ked
