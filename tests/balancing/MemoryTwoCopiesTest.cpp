// Two copies of the program storing studies in one Equilibre.txt at the same
// moment: bin/ked-cli balance --memory, run in pairs many times; no study is
// lost and no run fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "balancing/BalancingMemory.h"
#include "platform/CommandRun.h"
#include "platform/FileIO.h"
#include "support/KedCli.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// Study i of 10 tables over two sessions, each different: positions p1, p2
// not played in session 1, q in session 2.
struct TwoSessionStudy {
  int p1, p2, q;
  std::string Arguments() const {
    return "--tables 10 --sessions 2 --s " + std::to_string(p1) + "," + std::to_string(p2) +
           " --ss " + std::to_string(q) + " --optimise --threads 1";
  }
  std::string Key() const {
    std::string s(10, '0'), ss(10, '0');
    s[p1 - 1] = s[p2 - 1] = ss[q - 1] = '1';
    return "10 2 " + s + "+" + ss;
  }
};

std::vector<TwoSessionStudy> DifferentStudies(size_t count) {
  std::vector<TwoSessionStudy> studies;
  for (int p1 = 1; p1 <= 10 && studies.size() < count; ++p1)
    for (int p2 = p1 + 1; p2 <= 10 && studies.size() < count; ++p2)
      for (int q = 1; q <= 10 && studies.size() < count; ++q) studies.push_back({p1, p2, q});
  return studies;
}

TEST(MemoryTwoCopiesTest, TwoCopiesStoringAtOnceLoseNoStudy) {
  if (!FileExists(KED_TEST_CLI)) GTEST_SKIP() << "ked-cli is not built";
  constexpr size_t kPairs = 50;
  test::TempDir dir;
  const std::string memory = dir.File("Equilibre.txt");
  const auto studies = DifferentStudies(2 * kPairs);
  int failures = 0;
  for (size_t pair = 0; pair < kPairs; ++pair) {
    CommandRun runs[2];
    std::thread copies[2];
    for (int c = 0; c < 2; ++c)
      copies[c] = std::thread([&, c] {
        runs[c] = RunCommandLine(test::KedCliCommand() + " balance " +
                                 studies[2 * pair + c].Arguments() + " --memory \"" + memory +
                                 "\" 2>&1");
      });
    for (auto& copy : copies) copy.join();
    for (const CommandRun& run : runs) {
      if (run.exitCode != 0) ++failures;
      EXPECT_EQ(run.exitCode, 0) << run.output;
    }
  }
  EXPECT_EQ(failures, 0);
  const auto lines = OpenMemory(memory);
  ASSERT_TRUE(lines.has_value());
  std::set<std::string> stored;
  for (const auto& study : studies) {
    const size_t found = FindStudy(*lines, study.Key());
    EXPECT_NE(found, 0u) << study.Key() << " lost";
    if (found) stored.insert(study.Key());
  }
  EXPECT_EQ(stored.size(), 2 * kPairs);
  EXPECT_EQ(lines->size(), 2 * kPairs);  // each once
}

}  // namespace
}  // namespace ked
