// The optimised order of rounds: the whole search, from the serpentine table to
// the last round, on named shapes of 8 to 18 teams and on the worst of 1,000
// generated club pools of 14 to 18 teams.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../tests/pool/GeneratedPools.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"

namespace {

using ked::test::PoolWithEntities;

// Entity codes from a few close groups, as a committee's clubs are.
ked::Pool BenchPool(int teams) {
  std::vector<int> entities;
  for (int i = 1; i <= teams; ++i) entities.push_back(100 * (1 + (i * 7) % 5) + (i % 3));
  return PoolWithEntities(entities);
}

void Run(benchmark::State& state, const ked::Pool& pool) {
  const ked::RoundTable serpentine = ked::BuildSerpentine(pool);
  uint64_t positions = 0;
  ked::OptimiseProgress progress;
  progress.setPosition = [&](uint64_t) { ++positions; };
  for (auto _ : state) benchmark::DoNotOptimize(ked::BuildOptimised(pool, serpentine, progress));
  state.counters["positions"] =
      benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kAvgIterations);
}

void BM_BuildOptimised(benchmark::State& state) { Run(state, BenchPool(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_BuildOptimised)->Arg(8)->Arg(12)->Arg(16)->Arg(18)->Unit(benchmark::kMillisecond);

// 18 teams: one club, eighteen clubs far apart, two clubs of one district, and
// the clubs of a pool whose round-by-round order runs into a dead end.
void BM_BuildOptimisedShapes(benchmark::State& state) {
  std::vector<int> entities(18);
  switch (state.range(0)) {
    case 0:
      std::fill(entities.begin(), entities.end(), 101);
      state.SetLabel("one club");
      break;
    case 1:
      for (int i = 0; i < 18; ++i) entities[i] = 100 * (i + 1);
      state.SetLabel("eighteen districts");
      break;
    case 2:
      for (int i = 0; i < 18; ++i) entities[i] = 101 + i % 2;
      state.SetLabel("two clubs, one district");
      break;
    default:
      entities = {204, 403, 403, 202, 405, 204, 403, 202, 204, 405, 406, 204, 405, 405, 403,
                  204, 301, 406};
      state.SetLabel("four clubs, a dead end round by round");
      break;
  }
  Run(state, PoolWithEntities(entities));
}
BENCHMARK(BM_BuildOptimisedShapes)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

double ThreadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The slowest of 1,000 seeded club pools of 14 to 18 teams, in processor time;
// each pool's time is the least of three runs, so that the machine's other
// work does not pass for a slow pool.
void BM_BuildOptimisedWorstOfGenerated(benchmark::State& state) {
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> teams(14, 18);
  std::vector<ked::Pool> pools;
  for (int k = 0; k < 1000; ++k) pools.push_back(ked::test::ClubPool(random, teams(random)));
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (const ked::Pool& pool : pools) {
      const ked::RoundTable serpentine = ked::BuildSerpentine(pool);
      double least = 1e300;
      for (int run = 0; run < 3; ++run) {
        const double start = ThreadCpuMilliseconds();
        benchmark::DoNotOptimize(ked::BuildOptimised(pool, serpentine));
        least = std::min(least, ThreadCpuMilliseconds() - start);
      }
      times.push_back(least);
    }
  }
  const auto worst = std::max_element(times.begin(), times.end());
  state.counters["worst_ms"] = *worst;
  state.counters["worst_pool"] = static_cast<double>(worst - times.begin());
  state.counters["worst_teams"] = pools[static_cast<size_t>(worst - times.begin())].count;
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(BM_BuildOptimisedWorstOfGenerated)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
