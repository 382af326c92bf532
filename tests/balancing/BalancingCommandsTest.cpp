#include "balancing/BalancingCommands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "balancing/BalancingSearch.h"
#include "platform/FileIO.h"
#include "support/SearchPace.h"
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

Output Seeding(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunSeedingBalanceCommand(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(BalanceCommandTest, ScoresTheDefaultStudy) {
  const Output r = Balance({"--tables", "10", "--sessions", "1"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "E 1 7 8 2 6 9 3 5 10 4\n"
            "M 9 3 5 10 4 1 7 8 2 6\n"
            "mean 5,5\n"
            "sd 2,8723\n"
            "initial 1-7-8-2-6-9-3-5-10-4-\n"
            "tables 1+4+7+10+8+5+2+3+6+9+\n");
}

// --pdf hands the printer the study as the window would show it scored: by
// "Calcul", or by the search; without a printer (no windows) it says so.
TEST(BalanceCommandTest, ThePrintoutIsTheStudyAsScored) {
  const auto run = [](const std::vector<std::string>& words, const BalancePrinter& print) {
    std::ostringstream out, err;
    const int code = cli::RunCommand(BalanceSyntax(), words, out, err,
                                     [&](const cli::Arguments& args, std::ostream& o, std::ostream& e) {
                                       return RunBalanceCommand(args, o, e, print);
                                     });
    return Output{code, out.str(), err.str()};
  };
  std::vector<std::pair<BalancingScoreKind, std::string>> printed;
  const BalancePrinter print = [&](const BalancingSession& scored, const std::string& pdf, std::ostream&) {
    EXPECT_TRUE(scored.OutputsShown());
    printed.emplace_back(scored.ScoreKind(), scored.InitialOrder() + " " + pdf);
    return 0;
  };
  const Output calculated = run({"--tables", "10", "--sessions", "1", "--pdf", "a.pdf"}, print);
  EXPECT_EQ(calculated.code, 0) << calculated.err;
  const Output optimised =
      run({"--tables", "10", "--sessions", "2", "--s", "6", "--ss", "5", "--optimise", "--pdf", "b.pdf"}, print);
  EXPECT_EQ(optimised.code, 0) << optimised.err;
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0], std::make_pair(BalancingScoreKind::Calculated, std::string("1-7-8-2-6-9-3-5-10-4- a.pdf")));
  EXPECT_EQ(printed[1], std::make_pair(BalancingScoreKind::Optimised, std::string("1-9-3-7-5-6-4-8-2-10- b.pdf")));

  const Output noWindows = Balance({"--tables", "10", "--sessions", "1", "--pdf", "c.pdf"});
  EXPECT_EQ(noWindows.code, 1);
  EXPECT_EQ(noWindows.out, "");
  EXPECT_NE(noWindows.err.find("l'impression demande les fenêtres"), std::string::npos) << noWindows.err;
}

TEST(BalanceCommandTest, OptimisesAndRemembers) {
  test::TempDir dir;
  const std::string memory = dir.File("Equilibre.txt");
  const std::vector<std::string> args = {"--tables", "10", "--sessions", "2", "--s", "6",
                                         "--ss", "5", "--optimise", "--memory", memory};
  const Output first = Balance(args);
  EXPECT_EQ(first.code, 0) << first.err;
  EXPECT_EQ(first.out,
            "E 1 9 3 7 5 6 4 8 2 10\n"
            "M 11 10 12 10 12 11 10 12 10 12\n"
            "mean 11\n"
            "sd 0,8944\n"
            "initial 1-9-3-7-5-6-4-8-2-10-\n"
            "tables 1+9+3+7+5+6+4+8+2+10+\n"
            "tests 362880\n");
  EXPECT_EQ(*ReadFileBytes(memory), "10 2 0000010000+0000100000 1-9-3-7-5-6-4-8-2-10-\r\n");
  // The memorised study comes back without a search.
  const Output again = Balance(args);
  EXPECT_NE(again.out.find("sd 0,8944\n"), std::string::npos);
  EXPECT_NE(again.out.find("tests 0\n"), std::string::npos);
}

// A memorised line edited by hand: refused, never replaced by the seating
// that was not searched, and the command fails.
TEST(BalanceCommandTest, ARefusedMemorisedLineIsKeptAndTheCommandFails) {
  test::TempDir dir;
  const std::string memory = dir.File("Equilibre.txt");
  const std::string stored = "4 1 0100 1-3-4-2-\r\n10 1 0000010000 1-2-2-\r\n";
  ASSERT_TRUE(WriteFileBytes(memory, stored));
  const Output r = Balance({"--tables", "10", "--sessions", "1", "--s", "6", "--optimise",
                            "--memory", memory});
  EXPECT_NE(r.code, 0);
  EXPECT_EQ(r.err, "La ligne n'est pas valide\n");
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(*ReadFileBytes(memory), stored);
}

TEST(BalanceCommandTest, RefusesBadInput) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* err;
  };
  const Case cases[] = {
      {{"--tables", "4", "--order", "1-3-3-2-"}, 1, "La ligne n'est pas valide\n"},
      {{"--tables", "18"}, 64, nullptr},
      {{"--tables", "10", "--sessions", "4"}, 64, nullptr},
      {{"--tables", "10", "--s", "6,x"}, 64, nullptr},
  };
  for (const Case& c : cases) {
    const Output r = Balance(c.args);
    EXPECT_EQ(r.code, c.code) << c.args[1];
    EXPECT_TRUE(r.out.empty());
    if (c.err) {
      EXPECT_EQ(r.err, c.err);
    }
  }
}

TEST(BalanceCommandTest, SeventeenTablesOfTheUsualShapeEndAtOnce) {
  const Output r = Balance({"--tables", "17", "--sessions", "2", "--s", "9", "--ss", "8", "--optimise"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("tests 20922789888000\n"), std::string::npos) << r.out;
}

TEST(SeedingBalanceCommandTest, PrintsTheLines) {
  const Output r = Seeding({"--order", "1+4+7+10+8+5+2+3+6+9+", "--a", "10", "--incomplete"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out,
            "1\t1\t1\t2\n1\t2\t12\t13\n1\t3\t15\t14\n1\t4\t4\t3\n1\t5\t11\t10\n"
            "1\t6\t16\t17\n1\t7\t5\t6\n1\t8\t8\t9\n1\t9\t19\t18\n1\t10\t20\t7\n");
  const Output two = Seeding({"--order", "1+4+7+10+8+5+2+3+6+9+", "--a", "10", "--b", "10"});
  EXPECT_NE(two.out.find("2\t1\t4\t3\n"), std::string::npos);
  EXPECT_EQ(Seeding({"--a", "10"}).code, 64);
  EXPECT_EQ(Seeding({"--order", "1+2+", "--a", "35"}).code, 64);
}

TEST(BalanceCommandTest, AnyThreadCountGivesTheSameAnswer) {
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
extern "C" void CountStray(int) {
  std::signal(SIGINT, CountStray);  // reset once called on Windows
  stray.store(true);
}

// Ctrl-C: the best seating so far, a line saying it is not proven, nothing
// memorised, exit code 130.
TEST(BalanceCommandTest, InterruptedStopsCleanlyAndMemorisesNothing) {
  test::TempDir dir;
  const std::string memory = dir.File("Equilibre.txt");
  ASSERT_TRUE(WriteFileBytes(memory, "4 1 0100 1-3-4-2-\r\n"));
  // SIGINT goes to this handler until the command puts its own in place, and
  // comes back to it afterwards: the test process is never ended. Ctrl-C
  // comes at the 200th subtree of the search.
  const auto previous = std::signal(SIGINT, CountStray);
  const Output r = [&] {
    const test::SearchPaceScope pace([](uint64_t taken) {
      if (taken == 200) std::raise(SIGINT);
    });
    return Balance({"--tables", "17", "--sessions", "3", "--s", "2,9", "--ss", "5,13,16", "--sss",
                    "7", "--optimise", "--memory", memory});
  }();
  std::signal(SIGINT, previous);
  EXPECT_FALSE(stray.load());
  EXPECT_EQ(r.code, 130) << r.out << r.err;
  EXPECT_NE(r.out.find(kSearchInterruptedMessage), std::string::npos) << r.out;
  EXPECT_EQ(r.out.rfind("E 1 ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.find("tests 20922789888000"), std::string::npos);
  EXPECT_EQ(*ReadFileBytes(memory), "4 1 0100 1-3-4-2-\r\n");
}

}  // namespace
}  // namespace ked
