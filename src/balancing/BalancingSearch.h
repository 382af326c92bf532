#pragma once
// The exhaustive search for the seating with the lowest standard deviation:
// every seating with rank 1 at table 1 is tested, in lexicographic order of the
// ranks of tables 2..N, and the first one strictly better than all before it
// (the starting seating included) is the answer. The search reaches that answer
// without scoring every seating, on every core, and can be stopped.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <string>

#include "balancing/BalancingStudy.h"
#include "platform/LocaleFormat.h"
#include "platform/Platform.h"

namespace ked {

// Called on the thread that runs the search (the caller of SearchBestSeating
// or RunSeatingSearch), never on a worker, a few dozen times a second at most
// and once more at the end.
struct SearchCallbacks {
  // The test counter has passed a further multiple of 128: the last multiple
  // reached (not every multiple is reported; the last one always is).
  std::function<void(uint64_t tests)> progress;
  // A better seating is known; the study already holds it, scored. While the
  // search runs on several threads this is the best found so far, which need
  // not be a seating the one-by-one order would have kept on the way.
  std::function<void(const BalancingStudy& study)> improved;
};

// What a window reads of a running search, from any thread: relaxed counters
// and a copy of the best seating under a lock. The search updates it on its
// own thread at the pace of the callbacks.
class SearchMonitor {
 public:
  uint64_t Tests() const { return tests_.load(std::memory_order_relaxed); }
  uint64_t Total() const { return total_.load(std::memory_order_relaxed); }
  bool Running() const { return running_.load(std::memory_order_acquire); }
  // Bumped each time the best changes: poll it, copy BestSnapshot() when it moved.
  uint64_t BestVersion() const { return bestVersion_.load(std::memory_order_acquire); }
  BalancingStudy Best() const;
  // The best with the version it was set at, read together (a version read
  // apart may already be the next best's, which would then be taken twice).
  struct Snapshot {
    BalancingStudy best;
    uint64_t version = 0;
  };
  Snapshot BestSnapshot() const;

  // Used by the search.
  void Start(const BalancingStudy& study, uint64_t total);
  void SetTests(uint64_t tests) { tests_.store(tests, std::memory_order_relaxed); }
  void SetBest(const BalancingStudy& study);
  void Finish() { running_.store(false, std::memory_order_release); }

 private:
  std::atomic<uint64_t> tests_{0}, total_{0}, bestVersion_{0};
  std::atomic<bool> running_{false};
  mutable std::mutex mutex_;
  BalancingStudy best_;
};

// Shown when a search is stopped before its end.
inline constexpr const char* kSearchInterruptedMessage =
    "Étude interrompue, non prouvée : l'ordre affiché est le meilleur trouvé jusque-là.";

struct SearchOptions {
  int threads = 0;               // 0: one per core
  std::stop_token stop;          // a request ends the search within milliseconds
  // The same from a signal handler (a lock-free store is safe there): the
  // workers look at it as they look at the stop request.
  const std::atomic<bool>* stopFlag = nullptr;
  SearchCallbacks callbacks;
  SearchMonitor* monitor = nullptr;
};

struct SearchOutcome {
  uint64_t tests = 0;    // SeatingCount(N) when proven
  bool proven = true;    // false: stopped; the study holds the best seating found so far
};

// The pace of every search in this process, for tests: when set, each worker
// calls it before each subtree of the walk it takes, with the number of
// subtrees taken before that one. It may wait there, as a computer too slow to
// end the search before a click would, or ask for a stop at a known point.
// The program never sets it.
void SetSearchPace(std::function<void(uint64_t taken)> pace);

// (N - 1)!: the seatings the search tests.
uint64_t SeatingCount(int tableCount);

// The study must be scored: its seating and score are the starting best. On
// return it holds the best seating, its M row, mean and standard deviation.
// Whole subtrees that cannot hold the answer are counted without being scored,
// so a finished search counts SeatingCount(N) tests. The answer does not depend
// on the number of threads.
SearchOutcome RunSeatingSearch(BalancingStudy& study, const SearchOptions& options);

// The same on every core, never stopped: returns the number of tests.
uint64_t SearchBestSeating(BalancingStudy& study, const SearchCallbacks& callbacks = {});

// The standard deviation ScoreStudy gives to a row M of N sums, known only by
// the sum and the sum of squares of its values (the rounding steps included).
Decimal4 DeviationOfSums(int64_t sum, int64_t sumOfSquares, int tableCount);

// The progress bar holds 32-bit positions: counts are shifted right by this
// much so that the total fits.
int ProgressShift(uint64_t total);

// The time a search has been running, as the window shows it:
// "Temps écoulé : 42 s", "Temps écoulé : 3 min 05 s", "Temps écoulé : 1 h 02 min 05 s".
std::string SearchElapsedText(int64_t seconds);

// A count of tests as the window shows it, grouped by thousands in the user's
// locale: "1 307 674 368 000".
std::string SearchCountText(uint64_t count, const LocaleFormat& locale);

// "Arrêt du PC à la fin de l'étude": switch the computer off; unchecked.
void PowerOffComputer(Platform& platform);

}  // namespace ked
