// The printouts of ked-cli with the longest names a federation export gives: the
// pool order and the GaNa route sheets are written, and nothing in them is cut
// (ked-cli tells every cut text on its error output).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/CommandRun.h"
#include "platform/FileIO.h"
#include "support/KedCli.h"
#include "support/LongTeamNames.h"
#include "support/TempDir.h"
#include "support/UnderWine.h"

namespace ked {
namespace {

struct CliRun {
  int code = -1;
  std::string err;
};

CliRun KedCli(const std::vector<std::string>& args, test::TempDir& dir) {
  std::string command = test::KedCliCommand();
  for (const std::string& arg : args) command += " \"" + arg + "\"";
  const std::string errPath = dir.File("err.txt");
  const CommandRun ran = RunCommandLine(command + " 2> \"" + errPath + "\"");
  return {ran.exitCode, ReadFileBytes(errPath).value_or("")};
}

TEST(CliPrintouts, PoolRouteSheetsStudiesAndFormsPrintWhole) {
  if (test::UnderWine()) GTEST_SKIP() << "ked-cli's printing is tried on Linux";
  test::TempDir dir;
  const std::string list = dir.File("poule.txt");
  ASSERT_TRUE(WriteFileBytes(list, test::LongNamesTeamList()));
  std::vector<std::vector<std::string>> calls = {
      {"pool", list, "--pdf", dir.File("poule.pdf")},
      {"gana", "32", "--pdf", dir.File("route.pdf"), "--teams",
       "Bridge Club d'Orléans CHÂTEAU-BÉNÉZIT Équipe Château-Bénézit de Loire;"
       "Association Bridge Châlons-en-Champagne MÜLLER-ÉCHEVERRÍA Équipe Géant;Bénézit-Château"},
      {"gana", "14", "--pdf", dir.File("fiches.pdf"), "--cards", "--half-time"},
      // The widest study: 17 tables, three sessions.
      {"balance", "--tables", "17", "--sessions", "3", "--s", "2,9", "--ss", "5,13,16", "--sss", "7",
       "--pdf", dir.File("equilibrage.pdf")},
      {"balance", "--tables", "10", "--sessions", "2", "--ss", "5", "--optimise", "--pdf",
       dir.File("optimise.pdf")},
  };
  // The committee's forms, as the program prints them.
  for (const char* form : {"commis", "fraislc", "comptvme", "crendarb", "Appel", "tacharbi"})
    calls.push_back({"form", form, "--pdf", dir.File(std::string(form) + ".pdf")});
  for (const auto& call : calls) {
    SCOPED_TRACE(call[0] + " " + call[1]);
    const CliRun run = KedCli(call, dir);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");  // no text cut
    const auto pdf = ReadFileBytes(call[std::find(call.begin(), call.end(), "--pdf") - call.begin() + 1]);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->rfind("%PDF", 0), 0u);
  }
}

TEST(CliPrintouts, AFormOfAnotherNameIsRefusedWithTheNamesKnown) {
  if (test::UnderWine()) GTEST_SKIP() << "ked-cli's printing is tried on Linux";
  test::TempDir dir;
  const CliRun run = KedCli({"form", "commission", "--pdf", dir.File("x.pdf")}, dir);
  EXPECT_EQ(run.code, 64);
  EXPECT_NE(run.err.find("formulaire inconnu : commission (commis, fraislc, comptvme, crendarb, Appel, tacharbi)"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(ReadFileBytes(dir.File("x.pdf")));
}

}  // namespace
}  // namespace ked
