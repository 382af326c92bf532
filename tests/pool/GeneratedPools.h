#pragma once
// Pools made up for the round-order tests and benchmarks (no test framework
// here: the benchmarks include it too).
#include <random>
#include <string>
#include <vector>

#include "pool/Utildec.h"

namespace ked::test {

// Teams numbered 1..n in this order, with these entity codes; the last one is
// the ghost when `withGhost`.
inline Pool PoolWithEntities(const std::vector<int>& entities, bool withGhost = false) {
  Pool pool;
  pool.title = "Essai";
  for (int e : entities) {
    t_equipe team;
    team.num = static_cast<uint8_t>(++pool.count);
    team.entite = e;
    team.nom1 = "Equipe" + std::to_string(pool.count);
    pool.teams[pool.count] = team;
  }
  if (withGhost) {
    t_equipe& ghost = pool.teams[pool.count];
    ghost = t_equipe{ghost.num, 0, 0, 0, 0, "", kGhostName, ""};
    pool.ghost = pool.count;
  }
  return pool;
}

// A pool of n teams with entity codes drawn from a few close groups, so that
// priorities tie often; the last team is the ghost when asked.
inline Pool RandomPool(std::mt19937& random, int n, bool withGhost) {
  std::uniform_int_distribution<int> group(0, 3), member(0, 2);
  std::vector<int> entities;
  for (int i = 0; i < n; ++i) entities.push_back(100 * (group(random) + 1) + member(random));
  return PoolWithEntities(entities, withGhost);
}

// A pool as a committee's are: `teams` real teams from 3 to 7 clubs, the teams
// of a club sharing its entity code, the clubs of one of 2 to 4 districts
// sharing the code's hundreds; an odd list gets the ghost, as on import.
inline Pool ClubPool(std::mt19937& random, int teams) {
  std::uniform_int_distribution<int> districtCount(2, 4), clubCount(3, 7);
  const int districts = districtCount(random), clubs = clubCount(random);
  std::uniform_int_distribution<int> district(1, districts);
  std::vector<int> codes;
  for (int c = 1; c <= clubs; ++c) codes.push_back(100 * district(random) + c);
  std::uniform_int_distribution<int> club(0, clubs - 1);
  std::vector<int> entities;
  for (int i = 0; i < teams; ++i) entities.push_back(codes[club(random)]);
  const bool ghost = teams % 2 != 0;
  if (ghost) entities.push_back(0);
  return PoolWithEntities(entities, ghost);
}

}  // namespace ked::test
