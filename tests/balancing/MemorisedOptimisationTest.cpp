#include "balancing/MemorisedOptimisation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "balancing/BalancingMemory.h"
#include "balancing/BalancingSearch.h"
#include "platform/FileIO.h"
#include "support/FileFaultScope.h"
#include "support/TempDir.h"

namespace ked {
namespace {

using Result = MemorisedOptimisation::Result;
using Step = MemorisedOptimisation::Step;

constexpr const char* kOther = "4 1 0100 1-3-4-2-\r\n";
constexpr const char* kSearchedLine = "10 2 0000010000+0000100000 1-9-3-7-5-6-4-8-2-10-\r\n";

BalancingStudy TwoSessions() {
  BalancingStudy study;
  ResetStudy(study);
  study.sessionCount = 2;
  ScoreStudy(study);
  return study;
}

// Every way through the command: what the file holds before, the answer to
// the question, whether the search runs to its end; what is left.
TEST(MemorisedOptimisationTest, LookUpAskSearchStore) {
  struct Case {
    const char* name;
    std::string before;
    bool answer;          // to "use the memorised data?"
    bool searchEnds;      // false: the search is stopped
    bool asked, searched;
    Result result;
    std::string after;
  };
  const std::string bad = "10 2 0000010000+0000100000 1-2-2-\r\n";
  const std::string unsearched = "10 2 0000010000+0000100000 1-7-8-2-6-9-3-5-10-4-\r\n";
  const Case cases[] = {
      {"new study appended", kOther, true, true, false, true, Result::Searched,
       std::string(kOther) + kSearchedLine},
      {"memorised, yes", std::string(kSearchedLine) + kOther, true, true, true, false,
       Result::Memorised, std::string(kSearchedLine) + kOther},
      {"memorised, no: replaced in place", unsearched + kOther, false, true, true, true,
       Result::Searched, std::string(kSearchedLine) + kOther},
      {"stopped: nothing stored", kOther, true, false, false, true, Result::Stopped, kOther},
      {"refused line kept", bad + kOther, true, true, true, false, Result::InvalidLine,
       bad + kOther},
      {"refused line, no: searched", bad + kOther, false, true, true, true, Result::Searched,
       std::string(kSearchedLine) + kOther},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string memory = dir.File("Equilibre.txt");
    ASSERT_TRUE(WriteFileBytes(memory, c.before));
    BalancingStudy study = TwoSessions();
    bool asked = false, searched = false;
    std::string message;
    const Result result = RunMemorisedOptimisation(
        study, memory, [&] { asked = true; return c.answer; },
        [&](BalancingStudy& s) {
          searched = true;
          SearchOptions options;
          RunSeatingSearch(s, options);
          return c.searchEnds;
        },
        &message);
    EXPECT_EQ(asked, c.asked) << c.name;
    EXPECT_EQ(searched, c.searched) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(*ReadFileBytes(memory), c.after) << c.name;
    EXPECT_EQ(message, c.result == Result::InvalidLine ? "La ligne n'est pas valide" : "")
        << c.name;
  }
}

// The memory is read again when the study is stored: a study stored by
// another copy of the program while this one searched stays.
TEST(MemorisedOptimisationTest, StoringKeepsStudiesStoredMeanwhile) {
  test::TempDir dir;
  const std::string memory = dir.File("Equilibre.txt");
  BalancingStudy study = TwoSessions();
  MemorisedOptimisation command(study, memory);
  ASSERT_EQ(command.Start(), Step::Search);
  ASSERT_TRUE(WriteFileBytes(memory, kOther));  // the other copy
  RunSeatingSearch(study, SearchOptions{});
  EXPECT_EQ(command.SearchEnded(true), Step::Done);
  EXPECT_EQ(command.result(), Result::Searched);
  EXPECT_EQ(*ReadFileBytes(memory), std::string(kOther) + kSearchedLine);
}

TEST(MemorisedOptimisationTest, AMemoryThatCannotBeReadStopsEverything) {
  test::TempDir dir;
  BalancingStudy study = TwoSessions();
  bool searched = false;
  std::string message;
  // A folder where the file should be.
  const Result result = RunMemorisedOptimisation(
      study, dir.Folder(), [] { return true; },
      [&](BalancingStudy&) { return searched = true; }, &message);
  EXPECT_EQ(result, Result::ReadFailed);
  EXPECT_FALSE(searched);
  EXPECT_NE(message.find(dir.Folder()), std::string::npos) << message;
}

// A memory that cannot be written or read: the director is told so, naming
// the file, and the file stays whole as it was.
TEST(MemorisedOptimisationTest, FailedWritesAndReadsNameTheFile) {
  for (const FileFault fault : test::kWriteFaults) {
    test::TempDir dir;
    const std::string memory = dir.File("Equilibre.txt");
    ASSERT_TRUE(WriteFileBytes(memory, kOther));
    BalancingStudy study = TwoSessions();
    std::string message;
    Result result;
    {
      test::FileFaultScope failing(fault, "Equilibre.txt");
      result = RunMemorisedOptimisation(
          study, memory, [] { return true; },
          [](BalancingStudy& s) { return RunSeatingSearch(s, SearchOptions{}).proven; }, &message);
    }
    EXPECT_EQ(result, Result::WriteFailed) << test::FileFaultName(fault);
    EXPECT_NE(message.find("Impossible d'enregistrer le fichier " + memory), std::string::npos)
        << message;
    EXPECT_EQ(message.find("Impossible d'ouvrir"), std::string::npos) << message;
    EXPECT_EQ(*ReadFileBytes(memory), kOther) << test::FileFaultName(fault);
  }
  test::TempDir dir;
  const std::string memory = dir.File("Equilibre.txt");
  ASSERT_TRUE(WriteFileBytes(memory, kOther));
  BalancingStudy study = TwoSessions();
  std::string message;
  bool searched = false;
  test::FileFaultScope failing(FileFault::Read, "Equilibre.txt");
  EXPECT_EQ(RunMemorisedOptimisation(
                study, memory, [] { return true; },
                [&](BalancingStudy&) { return searched = true; }, &message),
            Result::ReadFailed);
  EXPECT_FALSE(searched);
  EXPECT_NE(message.find("Impossible de lire le fichier " + memory), std::string::npos) << message;
}

// The memory keeps within its size, and one grown past it (an older version,
// an editor) is read and brought back within it: the oldest studies make
// room for the one stored, and the director is told how many went.
TEST(MemorisedOptimisationTest, TheMemoryKeepsWithinItsSizeForgettingTheOldest) {
  // Other studies, one line each, half as much again as the memory may hold.
  std::vector<std::string> studies;
  size_t bytes = 0, fullToTheByte = 0;
  while (bytes < kBalancingMemoryMaxBytes * 3 / 2) {
    studies.push_back("6 1 000000 " + std::to_string(studies.size()));
    bytes += studies.back().size() + 2;
    if (bytes <= kBalancingMemoryMaxBytes) fullToTheByte = studies.size();
  }
  struct Case {
    const char* what;
    size_t lines;  // of the memory before
  };
  const Case cases[] = {{"full to the byte", fullToTheByte}, {"grown past its size", studies.size()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::string memory = dir.File("Equilibre.txt");
    std::vector<std::string> before(studies.begin(), studies.begin() + c.lines);
    ASSERT_TRUE(WriteFileBytes(memory, MemoryBytes(before)));
    BalancingStudy study = TwoSessions();
    std::string message;
    const Result result = RunMemorisedOptimisation(
        study, memory, [] { return true; },
        [](BalancingStudy& s) { return RunSeatingSearch(s, SearchOptions{}).proven; }, &message);
    EXPECT_EQ(result, Result::Searched) << message;
    const std::string after = *ReadFileBytes(memory);
    EXPECT_LE(after.size(), kBalancingMemoryMaxBytes);
    const std::vector<std::string> lines = MemoryLines(after);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back() + "\r\n", kSearchedLine);
    // What stays is the newest of what was there, in its order.
    const size_t forgotten = before.size() + 1 - lines.size();
    EXPECT_TRUE(std::equal(lines.begin(), lines.end() - 1, before.begin() + forgotten));
    EXPECT_EQ(message, ForgottenStudiesMessage(memory, forgotten));
  }
}

TEST(ForgetOldestStudies, NeverTheStudyJustStored) {
  std::vector<std::string> lines = {"aaaa", "bbbb", "cccc", "dddd"};  // 6 bytes each
  EXPECT_EQ(ForgetOldestStudies(lines, 1, 13), 2u);
  EXPECT_EQ(lines, (std::vector<std::string>{"aaaa", "dddd"}));
  EXPECT_EQ(ForgetOldestStudies(lines, 2, 12), 0u);
  EXPECT_EQ(ForgetOldestStudies(lines, 2, 0), 1u);
  EXPECT_EQ(lines, std::vector<std::string>{"dddd"});
}

}  // namespace
}  // namespace ked
