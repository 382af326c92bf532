/*
 * Finds the seating with the lowest deviation by splitting the seatings into prefix subtrees that
 * worker threads claim one after another from a shared counter. The workers share the model, the
 * shared best, the test counter and the stop flag. The calling thread wakes every 25 ms or when
 * the last worker ends, and reports progress and each new best from there. SearchMonitor carries
 * the same progress to a window, and SetSearchPace lets tests set the pace of every search in the
 * process.
 */
#include "balancing/BalancingSearch.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <thread>
#include <vector>

#include "balancing/SeatingDescent.h"
#include "balancing/SeatingModel.h"
#include "balancing/SeatingWalk.h"
#include "platform/ProgressText.h"

namespace ked {

// The product 2 × 3 × … × (N − 1): for 10 tables 9! = 362880; with fewer than 3 tables the loop
// does not run and the count is 1.
uint64_t SeatingCount(int tableCount) {
  uint64_t count = 1;
  for (int i = 2; i < tableCount; ++i) count *= static_cast<uint64_t>(i);
  return count;
}

Decimal4 DeviationOfSums(int64_t sum, int64_t sumOfSquares, int tableCount) {
  // ScoreStudy adds round((10000 M - mean)^2 / 10000) per table. Expanded, that is
  // 10000 M^2 - 2 M mean + round(mean^2 / 10000): mean^2 is a square, so it is
  // never 5000 modulo 10000 and the rounding of each term takes no parity.
  const int64_t mean = DivideHalfEven(Decimal4::kScale * sum, tableCount);
  // Every value is scaled by 10000, so the accumulator is the sum of the rounded per-table squares
  // before it is divided by N.
  const int64_t accumulator = Decimal4::kScale * sumOfSquares - 2 * mean * sum +
                              tableCount * DivideHalfEven(mean * mean, Decimal4::kScale);
  return SquareRoot(Decimal4::FromRaw(DivideHalfEven(accumulator, tableCount)));
}

int ProgressShift(uint64_t total) {
  int shift = 0;
  while ((total >> shift) > static_cast<uint64_t>(INT_MAX)) ++shift;
  return shift;
}

std::string SearchElapsedText(int64_t seconds) {
  const auto twoDigits = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  // For 3725 s: h = 1, min = 2, s = 5, shown as "1 h 02 min 05 s"; only the leading unit is left
  // without padding.
  const int64_t h = seconds / 3600, min = seconds / 60 % 60, s = seconds % 60;
  std::string text = "Temps écoulé : ";
  if (h > 0) return text + std::to_string(h) + " h " + twoDigits(min) + " min " + twoDigits(s) + " s";
  if (min > 0) return text + std::to_string(min) + " min " + twoDigits(s) + " s";
  return text + std::to_string(s) + " s";
}

std::string SearchCountText(uint64_t count, const LocaleFormat& locale) {
  return FormatCount(count, locale);
}

void PowerOffComputer(Platform& platform) { platform.RequestPowerOff(); }

BalancingStudy SearchMonitor::Best() const {
  std::lock_guard lock(mutex_);
  return best_;
}

// The counters and the best are set before running_ is stored with release, so a reader that sees
// Running() true through its acquire load also sees them.
void SearchMonitor::Start(const BalancingStudy& study, uint64_t total) {
  tests_.store(0, std::memory_order_relaxed);
  total_.store(total, std::memory_order_relaxed);
  SetBest(study);
  running_.store(true, std::memory_order_release);
}

SearchMonitor::Snapshot SearchMonitor::BestSnapshot() const {
  std::lock_guard lock(mutex_);
  return {best_, bestVersion_.load(std::memory_order_relaxed)};
}

// The version is bumped under the same lock as the copy, so BestSnapshot always pairs a best with
// its own version.
void SearchMonitor::SetBest(const BalancingStudy& study) {
  std::lock_guard lock(mutex_);
  best_ = study;
  bestVersion_.fetch_add(1, std::memory_order_release);
}

namespace {

// Read once per search under paceMutex, so a later SetSearchPace does not change a search already
// running.
std::mutex paceMutex;
std::function<void(uint64_t)> searchPace;

// How many placements the subtrees handed to the threads fix: enough subtrees
// that a hard one met late does not leave the other threads idle.
int PrefixLength(int tableCount) {
  // Multiplies the choices left for each further fixed table until there are at least 2000
  // subtrees or only two tables are left free: 10 tables give 9 × 8 × 7 × 6 = 3024 and a length of
  // 4, 3 tables give 2 and a length of 1.
  int length = 0;
  uint64_t subtrees = 1;
  while (subtrees < 2000 && length < tableCount - 2) subtrees *= static_cast<uint64_t>(tableCount - 1 - length++);
  return length;
}

}  // namespace

void SetSearchPace(std::function<void(uint64_t taken)> pace) {
  std::lock_guard lock(paceMutex);
  searchPace = std::move(pace);
}

SearchOutcome RunSeatingSearch(BalancingStudy& study, const SearchOptions& options) {
  const int n = study.tableCount;
  const uint64_t total = SeatingCount(n);
  const SearchCallbacks& callbacks = options.callbacks;
  if (options.monitor) options.monitor->Start(study, total);
  uint64_t reported = 0;
  // Progress goes out rounded down to a multiple of 128 and only when it passes the last one sent:
  // 300 tests report 256, and a later 310 reports nothing.
  auto report = [&](uint64_t tests) {
    if (options.monitor) options.monitor->SetTests(tests);
    const uint64_t multiple = tests & ~uint64_t{127};
    if (multiple > reported && callbacks.progress) callbacks.progress(multiple);
    reported = std::max(reported, multiple);
  };

  const SeatingModel model(study);
  // When the model says every seating scores alike, all of them count as tested and the study
  // keeps its seating, proven.
  if (model.allAlike) {  // nothing is strictly better than the start
    report(total);
    if (options.monitor) options.monitor->Finish();
    return {total, true};
  }

  RankedSeating start;
  start.deviation = study.standardDeviation;
  start.seating = study.Ranks();
  start.isStart = true;
  // The starting seating is the first best, marked isStart so that showBest never reports it as an
  // improvement.
  SharedBest best(n, start);
  RankedSeating seed;
  // A seating from DescentSeating, scored only through its sums, is offered before any worker
  // starts.
  seed.seating = DescentSeating(model);
  seed.squares = model.SumOfSquares(seed.seating);
  seed.deviation = DeviationOfSums(model.totalSum, seed.squares, n);
  best.Offer(seed);

  const std::vector<SeatingPrefix> prefixes = SeatingPrefixes(n, PrefixLength(n));
  std::function<void(uint64_t)> pace;
  {
    std::lock_guard lock(paceMutex);
    pace = searchPace;
  }
  std::atomic<size_t> nextPrefix{0};
  std::atomic<uint64_t> tests{0};
  std::atomic<bool> stop{false};
  // Turns a stop request into the atomic the workers poll; the callback ends with this function.
  std::stop_callback onStop(options.stop, [&] { stop.store(true, std::memory_order_relaxed); });

  std::mutex doneMutex;
  std::condition_variable doneSignal;
  // hardware_concurrency may return 0, hence at least one thread; there are never more threads
  // than subtrees.
  int running = options.threads > 0 ? options.threads
                                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  running = std::min<int>(running, static_cast<int>(prefixes.size()));
  const int threadCount = running;
  std::vector<std::jthread> workers;
  for (int i = 0; i < threadCount; ++i)
    workers.emplace_back([&] {
      SeatingWalker walker({model, best, tests, stop, options.stopFlag});
      // Each worker claims the next unclaimed prefix until none is left or a stop is seen; Walk
      // returns false when it was stopped.
      for (size_t p; !stop.load(std::memory_order_relaxed) &&
                     (p = nextPrefix.fetch_add(1, std::memory_order_relaxed)) < prefixes.size();) {
        if (pace) pace(p);
        if (!walker.Walk(prefixes[p])) break;  // stopped
      }
      {
        // The count is lowered under doneMutex so the watcher's wait predicate cannot miss it.
        std::lock_guard lock(doneMutex);
        --running;
      }
      doneSignal.notify_all();
    });

  // This thread watches: progress and improvements go out from here.
  uint64_t shownVersion = 0;
  auto showBest = [&] {
    if (best.Version() == shownVersion) return;
    const SharedBest::Snapshot current = best.Get();
    shownVersion = current.version;
    // The starting seating is already in the study; only a new seating is written in, rescored and
    // sent out.
    if (current.best.isStart) return;
    study.SetRanks(current.best.seating);
    ScoreStudy(study);
    if (options.monitor) options.monitor->SetBest(study);
    if (callbacks.improved) callbacks.improved(study);
  };
  for (bool finished = false; !finished;) {
    {
      std::unique_lock lock(doneMutex);
      // Wakes at the latest every 25 ms, which sets the pace of the callbacks.
      finished = doneSignal.wait_for(lock, std::chrono::milliseconds(25), [&] { return running == 0; });
    }
    showBest();
    report(tests.load(std::memory_order_relaxed));
  }
  // Joins every worker before the final count is read, and the last showBest picks up an
  // improvement made after the final wake.
  workers.clear();
  const uint64_t counted = tests.load();
  report(counted);
  showBest();
  if (options.monitor) options.monitor->Finish();
  // A stopped search counts fewer than (N − 1)! tests and is reported as not proven.
  const bool proven = counted == total;
  return {counted, proven};
}

// Default options: one thread per core, no stop token, no monitor.
uint64_t SearchBestSeating(BalancingStudy& study, const SearchCallbacks& callbacks) {
  SearchOptions options;
  options.callbacks = callbacks;
  return RunSeatingSearch(study, options).tests;
}

}  // namespace ked
