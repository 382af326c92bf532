// A watcher reads the best of a running search from another thread: the version
// it gets must be the version of the seating it gets, or it takes the same best
// twice (once under the version before it, once under its own).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "balancing/BalancingSearch.h"
#include "balancing/SeatingWalk.h"

namespace ked {
namespace {

constexpr int kTables = 9;
constexpr int kOffers = 20000;

// Offer i carries i at table 2 and a deviation falling with i: each comes
// before the one before, so offer i is kept as version i + 1.
RankedSeating Offer(int i) {
  RankedSeating seating;
  seating.deviation = Decimal4::FromRaw(kOffers - i);
  seating.seating[1] = 1;
  seating.seating[2] = i;
  return seating;
}

TEST(SearchSnapshotTest, TheSharedBestGivesEachSeatingWithItsOwnVersion) {
  RankedSeating start;
  start.deviation = Decimal4::FromRaw(kOffers + 1);
  start.isStart = true;
  SharedBest best(kTables, start);
  std::atomic<bool> done{false};
  std::jthread offering([&] {
    for (int i = 0; i < kOffers; ++i) best.Offer(Offer(i));
    done.store(true);
  });
  int mismatches = 0;
  while (!done.load()) {
    const SharedBest::Snapshot snapshot = best.Get();
    if (snapshot.version == 0)
      mismatches += snapshot.best.isStart ? 0 : 1;
    else
      mismatches += snapshot.best.seating[2] == static_cast<int>(snapshot.version) - 1 ? 0 : 1;
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(best.Get().version, static_cast<uint64_t>(kOffers));
}

TEST(SearchSnapshotTest, TheMonitorGivesEachBestWithItsOwnVersion) {
  SearchMonitor monitor;
  BalancingStudy study;
  study.tableCount = kTables;
  study.at(1).M = 0;
  monitor.Start(study, 1);  // version 1, M1 = 0
  std::atomic<bool> done{false};
  std::jthread setting([&] {
    for (int i = 1; i < kOffers; ++i) {
      study.at(1).M = i;
      monitor.SetBest(study);  // version i + 1
    }
    done.store(true);
  });
  int mismatches = 0;
  while (!done.load()) {
    const SearchMonitor::Snapshot snapshot = monitor.BestSnapshot();
    mismatches += snapshot.best.at(1).M == static_cast<int>(snapshot.version) - 1 ? 0 : 1;
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(monitor.BestSnapshot().version, static_cast<uint64_t>(kOffers));
}

}  // namespace
}  // namespace ked
