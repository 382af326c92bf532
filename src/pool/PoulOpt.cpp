#include "pool/PoulOpt.h"

#include <algorithm>
#include <utility>

#include "pool/PerfectMatchings.h"
#include "pool/RoundArrangement.h"
#include "pool/Serpentine.h"

namespace ked {

uint64_t CountPairings(int teams) {
  uint64_t count = 1;
  for (int s = 1; s <= teams / 2; ++s) count *= static_cast<uint64_t>(2 * s - 1);
  return count;
}

bool BinomialBelow(uint64_t n, uint64_t k, uint64_t limit) {
  if (k > n) return limit > 0;
  k = std::min(k, n - k);
  // C(n, i) grows with i up to n/2: stop as soon as the limit is reached.
  uint64_t value = 1;
  for (uint64_t i = 1; i <= k; ++i) {
    value = value * (n - i + 1) / i;
    if (value >= limit) return false;
  }
  return value < limit;
}

std::vector<MatchCell> SortedMatchList(const RoundTable& serpentine) {
  std::vector<MatchCell> list;
  for (int r = 1; r <= kPoolMaxRounds; ++r)
    for (int t = 1; t <= kPoolMaxTables; ++t)
      if (serpentine.at(r, t).priority != 0) list.push_back(serpentine.at(r, t));
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = 0; j < list.size(); ++j)
      if (list[i].priority > list[j].priority) std::swap(list[i], list[j]);
  return list;
}

namespace {

// Moves the progress bar through the positions the list's count takes, at
// multiples of 20 as the program does, but only often enough to be seen.
class ProgressSweep {
 public:
  ProgressSweep(const OptimiseProgress& progress, uint64_t maximum)
      : progress_(progress), step_(std::max<uint64_t>(20, (maximum / 256 + 19) / 20 * 20)) {}

  void Rise(uint64_t from, uint64_t to) {
    for (uint64_t p = (from / step_ + 1) * step_; p <= to; p += step_) Set(p);
    Set(to / 20 * 20);
  }
  void Fall(uint64_t from, uint64_t to) {
    if (from <= to) return;
    for (uint64_t p = (from - 1) / step_ * step_; p > to; p -= step_) Set(p);
    const uint64_t last = (to + 19) / 20 * 20;
    if (last < from) Set(last);
  }
  void Set(uint64_t position) {
    if (position == last_ || !progress_.setPosition) return;
    last_ = position;
    progress_.setPosition(position);
  }

 private:
  const OptimiseProgress& progress_;
  uint64_t step_;
  uint64_t last_ = 0;
};

std::vector<const MatchCell*> ChooseGreedyRound(const std::vector<MatchCell>& matches, int tables) {
  std::vector<const MatchCell*> chosen;
  uint32_t busy = 0;
  for (const MatchCell& m : matches) {
    if (static_cast<int>(chosen.size()) == tables) break;
    const uint32_t teams = (uint32_t{1} << m.home) | (uint32_t{1} << m.visitor);
    if (busy & teams) continue;
    busy |= teams;
    chosen.push_back(&m);
  }
  return chosen;
}

bool Holds(const Candidate& c, const std::vector<TeamPair>& pairs, size_t first) {
  for (size_t i = 0; i < first; ++i)
    if (!c.pairs.Has(pairs[i].first, pairs[i].second)) return false;
  return true;
}

// Every Candidate that belongs to some set of rounds covering exactly the
// remaining matches gets mark 1. Candidates have `tables` pairs and the
// remaining matches number rounds x tables, so such a set is an exact cover.
class ArrangementFilter {
 public:
  ArrangementFilter(std::vector<Candidate>& list, const MatchSet& remaining, int teams)
      : list_(list), remaining_(remaining), teams_(teams) {}

  void Mark() {
    for (Candidate& c : list_) c.mark = 0;
    Cover(remaining_);
  }

 private:
  void Cover(const MatchSet& uncovered) {
    if (uncovered.Empty()) {
      for (size_t i : chosen_) list_[i].mark = 1;
      return;
    }
    const TeamPair pair = FirstPair(uncovered);
    for (size_t i = 0; i < list_.size(); ++i) {
      const Candidate& c = list_[i];
      if (!c.pairs.Has(pair.first, pair.second) || !c.pairs.Within(uncovered)) continue;
      MatchSet next = uncovered;
      next.Remove(c.pairs);
      chosen_.push_back(i);
      Cover(next);
      chosen_.pop_back();
    }
  }
  TeamPair FirstPair(const MatchSet& set) const {
    for (int a = 1; a <= teams_; ++a)
      for (int b = a + 1; b <= teams_; ++b)
        if (set.Has(a, b)) return {static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
    return {0, 0};
  }

  std::vector<Candidate>& list_;
  MatchSet remaining_;
  int teams_;
  std::vector<size_t> chosen_;
};

// The possible rounds still playable. While many are left they are exactly the
// perfect matchings over the unplayed matches, in lexicographic order: they are
// counted and searched, not listed. Once few are left they are listed.
class PossibleRounds {
 public:
  explicit PossibleRounds(int teams) : teams_(teams), matchings_(teams), count_(matchings_.Count()) {}

  uint64_t Count() const { return count_; }

  // The first possible round that holds the first `required` pairs of `round`
  // and that `accept` takes.
  std::optional<Candidate> FirstHolding(const std::vector<TeamPair>& round, size_t required,
                                        const std::function<bool(const Candidate&)>& accept) {
    if (!listed_) return matchings_.FirstHolding({round.begin(), round.begin() + required}, accept);
    auto it = std::find_if(list_.begin(), list_.end(), [&](const Candidate& c) {
      return Holds(c, round, required) && accept(c);
    });
    if (it == list_.end()) return std::nullopt;
    return *it;
  }

  // True while every possible round left belongs to an arrangement of all the
  // remaining matches (the filter ran since the last strike-out).
  bool AllArrangeable() const { return filtered_; }

  // Strikes out every possible round that holds one of the played matches.
  void StrikeOut(const std::vector<TeamPair>& played) {
    filtered_ = false;
    if (listed_) {
      MatchSet set;
      for (const auto& [a, b] : played) set.Add(a, b);
      std::erase_if(list_, [&](const Candidate& c) { return c.pairs.Intersects(set); });
      count_ = list_.size();
      return;
    }
    for (const auto& [a, b] : played) matchings_.Forbid(a, b);
    count_ = matchings_.Count();
    if (count_ < kFilterMaxCandidates) {
      list_ = matchings_.List();
      listed_ = true;
    }
  }

  // Keeps only the possible rounds that belong to an arrangement of all the
  // remaining matches into rounds.
  void FilterCompletions(const std::vector<MatchCell>& matches) {
    MatchSet remaining;
    for (const MatchCell& m : matches) remaining.Add(m.home, m.visitor);
    ArrangementFilter(list_, remaining, teams_).Mark();
    std::erase_if(list_, [](const Candidate& c) { return c.mark == 0; });
    count_ = list_.size();
    filtered_ = true;
  }

 private:
  int teams_;
  PerfectMatchings matchings_;
  uint64_t count_;
  bool listed_ = false;
  bool filtered_ = false;
  std::vector<Candidate> list_;  // once listed_
};

// The round as played: the first `kept` chosen matches, then the possible
// round's other pairs in its order.
std::vector<TeamPair> RoundFrom(std::vector<TeamPair> chosen, size_t kept, const Candidate& found,
                                int teams) {
  if (kept == static_cast<size_t>(teams / 2)) return chosen;
  chosen.resize(kept);
  MatchSet held;
  for (const auto& [a, b] : chosen) held.Add(a, b);
  for (int k = 0; k < teams; k += 2)
    if (!held.Has(found.order[k], found.order[k + 1]))
      chosen.emplace_back(found.order[k], found.order[k + 1]);
  return chosen;
}

// The round to play. The program's order of preference: the first possible
// round that holds all the chosen matches, else all but the last, and so on.
// A round after which the remaining matches can no longer all be played is
// passed over for the next one in that order. Since a round is kept only when
// the rest can still be arranged, the search never has to undo a kept round:
// this is the depth-first search over the rounds in that order, taking the
// first complete round robin, with each dead end seen before it is entered.
std::vector<TeamPair> ChooseRound(const std::vector<const MatchCell*>& chosen,
                                  PossibleRounds& possible, RoundArrangement& arrangement,
                                  const std::vector<MatchCell>& matches, int teams,
                                  const std::stop_token& stop) {
  std::vector<TeamPair> greedy;
  for (const MatchCell* m : chosen) greedy.emplace_back(m->visitor, m->home);
  MatchSet remaining;
  for (const MatchCell& m : matches) remaining.Add(m.home, m.visitor);
  for (size_t required = greedy.size();; --required) {
    const std::optional<Candidate> found =
        possible.FirstHolding(greedy, required, [&](const Candidate& c) {
          // A round that also holds the next chosen match was offered with it.
          if (required < greedy.size() && c.pairs.Has(greedy[required].first, greedy[required].second))
            return false;
          if (possible.AllArrangeable()) return true;
          MatchSet after = remaining;
          after.Remove(c.pairs);
          return arrangement.Possible(after);
        });
    if (found) return RoundFrom(greedy, required, *found, teams);
    if (required == 0 || stop.stop_requested()) return {};  // none left, or asked to stop
  }
}

// Takes the round's matches out of the remaining ones, tables in the round's order.
void CommitRound(const std::vector<TeamPair>& round, std::vector<MatchCell>& matches,
                 RoundTable& table, int roundNumber) {
  int tableNumber = 0;
  for (const TeamPair& pair : round) {
    // Named, not bound: clang 14 (the fuzzers' compiler) lets no lambda capture a binding.
    const uint8_t a = pair.first, b = pair.second;
    auto it = std::find_if(matches.begin(), matches.end(), [&](const MatchCell& m) {
      return (m.home == a && m.visitor == b) || (m.home == b && m.visitor == a);
    });
    if (it == matches.end()) continue;
    table.at(roundNumber, ++tableNumber) = *it;
    matches.erase(it);
  }
}

}  // namespace

RoundTable BuildOptimised(const Pool& pool, const RoundTable& serpentine,
                          const OptimiseProgress& progress,
                          std::vector<OptimiseRoundTrace>* trace) {
  const int n = pool.count;
  const uint64_t maximum = CountPairings(n);
  if (progress.show) progress.show(true);
  if (progress.setMaximum) progress.setMaximum(maximum);
  if (progress.setPosition) progress.setPosition(0);
  ProgressSweep sweep(progress, maximum);
  RoundTable table;
  if (n < 2 || n % 2 != 0 || n > kPoolMaxTeams) {
    if (progress.show) progress.show(false);
    return table;
  }
  const int h = n / 2;
  std::vector<MatchCell> matches = SortedMatchList(serpentine);
  PossibleRounds possible(n);
  RoundArrangement arrangement(n);
  sweep.Rise(0, possible.Count());

  bool stopped = false;
  for (int r = 1; r <= n - 1 && possible.Count() > 0; ++r) {
    stopped = progress.stop.stop_requested();
    if (stopped) break;
    const std::vector<TeamPair> round = ChooseRound(ChooseGreedyRound(matches, h), possible,
                                                    arrangement, matches, n, progress.stop);
    if (round.empty()) {
      stopped = progress.stop.stop_requested();
      break;
    }
    CommitRound(round, matches, table, r);
    MoveGhostTable(table, r, h, pool.ghost);

    const uint64_t before = possible.Count();
    possible.StrikeOut(round);
    sweep.Fall(before, possible.Count());

    OptimiseRoundTrace step;
    step.afterDeletion = possible.Count();
    const uint64_t roundsLeft = matches.size() / static_cast<size_t>(h);
    if (possible.Count() > 0 && possible.Count() < kFilterMaxCandidates &&
        BinomialBelow(possible.Count(), roundsLeft, kFilterMaxSets)) {
      possible.FilterCompletions(matches);
      step.filtered = true;
    }
    step.afterFilter = possible.Count();
    if (trace) trace->push_back(step);
  }

  sweep.Fall(possible.Count(), 0);
  sweep.Set(0);
  if (progress.show) progress.show(false);
  return stopped ? RoundTable{} : table;
}

}  // namespace ked
