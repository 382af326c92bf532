#pragma once
// Whether the matches still to play can all be played in full rounds, every
// team once per round: whether they split into perfect matchings of the teams.
// Greedy rounds can leave matches that no set of rounds covers (a group of an
// odd number of teams with fewer matches outside it than rounds left, say);
// the optimised order asks this before it keeps a round.
#include <array>
#include <cstdint>
#include <unordered_set>

#include "pool/PerfectMatchings.h"

namespace ked {

// Per team (bit t-1 for team t), its opponents in a set of matches.
using Opponents = std::array<uint32_t, kPoolMaxTeams>;
Opponents OpponentsOf(const MatchSet& matches, int teams);

// The fewest matches between a group of an odd number of teams (1..teams)
// and the others.
int FewestLeavingOddGroup(const Opponents& matches, int teams);

class RoundArrangement {
 public:
  explicit RoundArrangement(int teams) : n_(teams) {}

  // False as well when the teams have unequal numbers of matches left.
  bool Possible(const MatchSet& remaining);

 private:
  struct OpponentsHash {
    size_t operator()(const Opponents& a) const;
  };
  // The round being built that holds a given match.
  struct RoundSearch {
    int degree;
    std::array<std::pair<int, int>, kPoolMaxTeams / 2> pairs{};
    bool failedOnce = false;
    bool hopeless = false;
  };

  bool Arrange(Opponents& left, int degree);
  bool TryRounds(Opponents& left, uint32_t unpaired, int paired, RoundSearch& search);
  bool ComponentsEven(const Opponents& left) const;

  int n_;
  std::unordered_set<Opponents, OpponentsHash> impossible_;  // remainders known to fail
};

}  // namespace ked
