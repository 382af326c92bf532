// "ked-cli balance --optimise": the thread count, and Ctrl-C during a long search.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "balancing/BalancingCommands.h"
#include "balancing/BalancingSearch.h"
#include "platform/FileIO.h"
#include "support/TempDir.h"

namespace ked {
namespace {

struct Output {
  int code;
  std::string out, err;
};

Output Balance(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunBalanceCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(BalanceCommandSearchTest, AnyThreadCountGivesTheSameAnswer) {
  const std::vector<std::string> study = {"--tables", "11", "--sessions", "3", "--s", "2,7",
                                          "--ss", "4", "--sss", "9,11", "--optimise"};
  const Output every = Balance(study);
  ASSERT_EQ(every.code, 0) << every.err;
  EXPECT_NE(every.out.find("tests 3628800\n"), std::string::npos);
  for (const char* threads : {"1", "2", "8"}) {
    auto args = study;
    args.insert(args.end(), {"--threads", threads});
    EXPECT_EQ(Balance(args).out, every.out) << threads;
  }
  auto bad = study;
  bad.insert(bad.end(), {"--threads", "0"});
  EXPECT_EQ(Balance(bad).code, 64);
}

std::atomic<bool> stray{false};
extern "C" void CountStray(int) { stray.store(true); }

// Ctrl-C: the best seating so far, a line saying it is not proven, nothing
// memorised, exit code 130.
TEST(BalanceCommandSearchTest, InterruptedStopsCleanlyAndMemorisesNothing) {
  test::TempDir dir;
  const std::string memory = dir.File("Equilibre.txt");
  ASSERT_TRUE(WriteFileBytes(memory, "4 1 0100 1-3-4-2-\r\n"));
  // SIGINT goes to this handler until the command puts its own in place, and
  // comes back to it afterwards: the test process is never ended.
  const auto previous = std::signal(SIGINT, CountStray);
  std::atomic<bool> done{false};
  std::thread interrupter([&] {
    while (!done.load()) {
      std::raise(SIGINT);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  const Output r = Balance({"--tables", "17", "--sessions", "3", "--s", "2,9", "--ss", "5,13,16",
                            "--sss", "7", "--optimise", "--memory", memory});
  done.store(true);
  interrupter.join();
  std::signal(SIGINT, previous);
  EXPECT_EQ(r.code, 130) << r.out << r.err;
  EXPECT_NE(r.out.find(kSearchInterruptedMessage), std::string::npos) << r.out;
  EXPECT_EQ(r.out.rfind("E 1 ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.find("tests 20922789888000"), std::string::npos);
  EXPECT_EQ(*ReadFileBytes(memory), "4 1 0100 1-3-4-2-\r\n");
}

}  // namespace
}  // namespace ked
