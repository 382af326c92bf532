// The optimised order is a complete round robin on every pool: rounds that
// would leave matches no set of rounds can hold are passed over.
#include <gtest/gtest.h>

#include <random>

#include "LiteralOptimised.h"
#include "PoolFixtures.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"

namespace ked {
namespace {

using test::RoundText;

TEST(OptimisedOrderComplete, ClubPoolsOfFourteenToEighteenTeams) {
  std::mt19937 random(1415);
  std::uniform_int_distribution<int> teams(14, 18);
  for (int k = 0; k < 400; ++k) {
    const Pool pool = test::ClubPool(random, teams(random));
    SCOPED_TRACE("pool " + std::to_string(k) + ", " + std::to_string(pool.count) + " teams");
    test::ExpectRoundRobin(BuildOptimised(pool, BuildSerpentine(pool)), pool.count, pool.ghost);
    if (HasFatalFailure()) return;
  }
}

// Club pools on which the round-by-round order runs out of possible rounds
// (all rounds from `deadFrom` on would stay empty).
struct DeadEnd {
  const char* what;
  std::vector<int> entities;
  int deadFrom;
};
const DeadEnd kDeadEnds[] = {
    {"13 teams and the ghost", {102, 102, 201, 204, 201, 204, 204, 204, 203, 203, 102, 102, 102, 0}, 10},
    {"14 teams", {206, 302, 401, 302, 204, 302, 305, 204, 302, 203, 203, 305, 206, 305}, 10},
    {"15 teams and the ghost",
     {102, 101, 101, 104, 103, 104, 103, 102, 102, 102, 103, 101, 101, 103, 101, 0}, 13},
};

TEST(OptimisedOrderComplete, DeadEndsOfTheRoundByRoundOrder) {
  for (const DeadEnd& d : kDeadEnds) {
    SCOPED_TRACE(d.what);
    const Pool pool = test::PoolWithEntities(d.entities, d.entities.back() == 0);
    const RoundTable serpentine = BuildSerpentine(pool);
    const RoundTable literal = test::LiteralBuildOptimised(pool, serpentine);
    for (int r = d.deadFrom; r < pool.count; ++r) EXPECT_EQ(literal.at(r, 1), MatchCell{}) << r;

    const RoundTable fast = BuildOptimised(pool, serpentine);
    test::ExpectRoundRobin(fast, pool.count, pool.ghost);
    const RoundTable backtracking = test::BacktrackingBuildOptimised(pool, serpentine);
    for (int r = 1; r < pool.count; ++r)
      EXPECT_EQ(RoundText(fast, r, pool.count / 2), RoundText(backtracking, r, pool.count / 2)) << r;
    // The first round still follows the greedy preference.
    EXPECT_EQ(RoundText(fast, 1, pool.count / 2), RoundText(literal, 1, pool.count / 2));
  }
}

}  // namespace
}  // namespace ked
