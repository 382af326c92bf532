#pragma once
// The optimised order built the plain way, as a reference for the fast search:
// every possible round listed in order, struck out one by one, and the
// arrangement filter trying every set of rounds.
#include <vector>

#include "pool/PoulOpt.h"

namespace ked::test {

// Round by round, each round the first possible one in the order of
// preference, whether or not the rest can still be played.
RoundTable LiteralBuildOptimised(const Pool& pool, const RoundTable& serpentine,
                                 std::vector<OptimiseRoundTrace>* trace = nullptr);

// The same rounds tried depth first: at a dead end (no possible round left
// before the last round) the latest round is replaced by the next one in the
// order of preference. The first complete order met.
RoundTable BacktrackingBuildOptimised(const Pool& pool, const RoundTable& serpentine);

}  // namespace ked::test
