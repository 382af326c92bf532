// The balancing search on the named hard shapes and on a seeded random set of
// every size, each run once on every core; real time, and the CPU time of all
// threads. Per-size median and worst:
//   build-release/bin/ked_bench --benchmark_filter=Balancing --benchmark_format=json > out.json
//   python3 bench/summarise_balancing.py out.json
#include <benchmark/benchmark.h>

#include <thread>

#include "BalancingStudies.h"
#include "balancing/BalancingSearch.h"

namespace {

using ked::bench::BenchStudy;

// How many random studies of each size: the large ones take seconds each.
int RandomStudiesOfSize(int tables) { return tables <= 13 ? 12 : 10; }

void Run(benchmark::State& state, const BenchStudy& bench) {
  ked::SearchOutcome outcome;
  for (auto _ : state) {
    ked::BalancingStudy study = bench.study;
    outcome = ked::RunSeatingSearch(study, {});
    benchmark::DoNotOptimize(study.standardDeviation);
  }
  state.counters["tests"] = static_cast<double>(outcome.tests);
  state.counters["proven"] = outcome.proven ? 1 : 0;
  state.counters["threads"] = std::max(1u, std::thread::hardware_concurrency());
  state.SetLabel(bench.arguments);
}

// Registered by hand: one benchmark per study, named by size and number.
const bool registered = [] {
  const auto named = ked::bench::NamedHardStudies();
  for (size_t i = 0; i < named.size(); ++i)
    benchmark::RegisterBenchmark(("BM_BalancingNamed/" + std::to_string(named[i].study.tableCount) +
                                  "/" + std::to_string(i)).c_str(),
                                 [bench = named[i]](benchmark::State& s) { Run(s, bench); })
        ->Iterations(1)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  for (int tables = 10; tables <= 17; ++tables)
    for (int i = 0; i < RandomStudiesOfSize(tables); ++i)
      benchmark::RegisterBenchmark(
          ("BM_BalancingRandom/" + std::to_string(tables) + "/" + std::to_string(i)).c_str(),
          [bench = ked::bench::RandomStudy(tables, i)](benchmark::State& s) { Run(s, bench); })
          ->Iterations(1)
          ->MeasureProcessCPUTime()
          ->UseRealTime()
          ->Unit(benchmark::kMillisecond);
  return true;
}();

// The usual study (two neighbouring positions, one in each session), timed
// the usual way: it ends in milliseconds at every size.
void BM_SearchNeighbours(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Run(state, ked::bench::MakeStudy(n, {{n / 2 + 1}, {n / 2}}));
}
BENCHMARK(BM_SearchNeighbours)
    ->DenseRange(10, 17)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Positions forming a difference set: every seating scores alike.
void BM_SearchDifferenceSet(benchmark::State& state) {
  Run(state, ked::bench::MakeStudy(13, {{1, 2, 4, 10}}));
}
BENCHMARK(BM_SearchDifferenceSet)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
