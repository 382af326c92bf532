// Every sub-command of bin/ked-cli, as installed, refuses what it does not
// understand (an unknown flag, a flag without its value, an argument too many,
// a number out of range) with its usage line and exit code 64, prints that
// usage for --help, and still runs a valid call.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/CommandRun.h"
#include "platform/FileIO.h"
#include "support/KedCli.h"
#include "support/TempDir.h"

namespace {

const std::string kKedCli = KED_TEST_CLI;

struct CliRun {
  int code = -1;
  std::string out, err;
};

// Runs ked-cli with `args` through the system's shell, each argument quoted,
// stdout and stderr kept apart (line ends as "\n" whatever the system).
CliRun KedCli(const std::vector<std::string>& args) {
  ked::test::TempDir dir;
  const std::string errPath = dir.File("err");
  std::string command = ked::test::KedCliCommand();
  // A backslash before the closing quote would escape it (a Windows folder's
  // own ends so): doubled, it stands for itself in sh and in cmd alike.
  for (const std::string& arg : args)
    command += " \"" + arg + (arg.ends_with('\\') ? "\\" : "") + "\"";
  const ked::CommandRun ran = ked::RunCommandLine(command + " 2> \"" + errPath + "\"");
  CliRun run{ran.exitCode, ran.output, ked::ReadFileBytes(errPath).value_or("")};
  std::erase(run.err, '\r');
  return run;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One sub-command: a call that works and the faulty ones built from it. An
// empty list stands for a fault the command cannot have (no flag that takes a
// value, no number, no limit to its arguments).
struct SubCommand {
  std::vector<std::string> name;
  std::vector<std::string> valid;
  std::string validOut;  // found in what the valid call prints
  std::vector<std::string> missingValue;
  std::vector<std::string> extraArgument;
  std::vector<std::string> outOfRange;
};

class KedCliUsage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ked::FileExists(kKedCli)) GTEST_SKIP() << "ked-cli is not built";
  }

  std::vector<SubCommand> Table() {
    const std::string teams = std::string(KED_SOURCE_DIR) + "/tests/pool/data/eighteen.txt";
    const std::string archive = std::string(KED_TEST_BIN_DIR) + "/Util_Ked.bck";
    const std::string form = std::string(KED_SOURCE_DIR) + "/forms/commis.doc";
    const std::vector<std::string> timetable = {"--type", "Paires", "--date", "2011-10-15",
                                                "--start", "14:00", "--sessions", "2"};
    const std::vector<std::string> movement = {"--pairs", "14", "--kind", "Howell",
                                               "--rounds", "13"};
    const std::vector<std::string> order = {"--order", "1+4+7+10+8+5+2+3+6+9+"};
    return {
        {{"balance"}, {"--tables", "10", "--sessions", "1"}, "sd 2,8723\n", {"--tables"},
         {"--tables", "10", "12"}, {"--tables", "18"}},
        {{"seeding", "balance"}, Join(order, {"--a", "10"}), "1\t2\t13\t14\n",
         Join(order, {"--a", "10", "--b"}), Join(order, {"--a", "10", "10"}),
         Join(order, {"--a", "35"})},
        {{"seeding", "movement"}, Join(movement, {"--a", "7"}), "1\t3\t7\t13\n",
         Join(movement, {"--a", "7", "--kind-b"}), Join(movement, {"--a", "7", "7"}),
         Join(movement, {"--a", "37"})},
        {{"timetable"}, Join(timetable, {"--deals", "26"}), "Fin vers 21h00\n",
         Join(timetable, {"--deals", "26", "--pause"}), Join(timetable, {"--deals", "26", "1"}),
         Join(timetable, {"--deals", "73"})},
        {{"patton"}, {"18", "6"}, "0,18 green Recommandé\n", {}, {"18", "6", "1"}, {"1000", "6"}},
        {{"distribute"}, {"--qualified", "10", "--ex-officio", "1", "12", "30", "18"},
         "2 4,500000 red 4\n", {"12", "30", "--qualified"},
         {"--qualified", "10", "1", "2", "3", "4", "5", "6", "7"},
         {"--qualified", "71", "12", "30"}},
        {{"vp"}, {"16", "20"}, "15,00 5,00\n", {"16", "--pdf"}, {"16", "20", "3"}, {"16", "1000"}},
        {{"gana"}, {"14"}, "1-14 15-28 29-42\n", {"14", "--start"}, {"14", "15"}, {"33"}},
        {{"pool"}, {teams}, "title Coupe de Belmorie", {teams, "--pdf"}, {teams, teams}, {}},
        {{"archive", "list"}, {archive}, "commis.doc\t", {}, {archive, "x"}, {}},
        {{"archive", "unpack"}, {archive, dir.Folder()}, "", {}, {archive, dir.Folder(), "x"}, {}},
        {{"archive", "pack"}, {dir.File("copy.bck"), form}, "", {}, {}, {}},
        {{"form"}, {"commis", "--pdf", dir.File("commis.pdf")}, "", {"commis", "--pdf"},
         {"commis", "Appel", "--pdf", dir.File("two.pdf")}, {}},
    };
  }

  ked::test::TempDir dir;
};

TEST_F(KedCliUsage, EverySubCommandRefusesWhatItDoesNotUnderstand) {
  for (const SubCommand& c : Table()) {
    std::string name;
    for (const std::string& word : c.name) name += (name.empty() ? "" : " ") + word;
    SCOPED_TRACE(name);

    const CliRun help = KedCli(Join(c.name, {"--help"}));
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    const std::string usage = help.out;
    ASSERT_TRUE(usage.starts_with("usage : ked-cli " + name + " ")) << usage;
    ASSERT_EQ(usage.find('\n'), usage.size() - 1) << usage;  // one line

    const CliRun valid = KedCli(Join(c.name, c.valid));
    EXPECT_EQ(valid.code, 0) << valid.err;
    EXPECT_NE(valid.out.find(c.validOut), std::string::npos) << valid.out;

    struct Fault {
      const char* what;
      std::vector<std::string> args;
    };
    const Fault faults[] = {
        {"unknown flag", Join(c.valid, {"--bogus"})},
        {"unknown flag with a value", Join(c.valid, {"--bogus", "1"})},
        {"missing value", c.missingValue},
        {"extra argument", c.extraArgument},
        {"out of range", c.outOfRange},
    };
    for (const Fault& f : faults) {
      if (f.args.empty()) continue;
      SCOPED_TRACE(f.what);
      const CliRun r = KedCli(Join(c.name, f.args));
      EXPECT_EQ(r.code, 64);
      EXPECT_EQ(r.out, "");
      // The reason, then the usage line.
      EXPECT_TRUE(r.err.ends_with(usage)) << r.err;
      EXPECT_GT(r.err.size(), usage.size()) << r.err;
    }
  }
}

TEST_F(KedCliUsage, TheMistypedFlagNoLongerRunsTheDefaultStudy) {
  const CliRun r = KedCli({"balance", "--tabels", "12", "--optimise"});
  EXPECT_EQ(r.code, 64);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("option inconnue « --tabels »\nusage : ked-cli balance ")) << r.err;
}

// Arguments every flag of which is in range, but that make no seeding file: a
// table order that is not table numbers each given once, a section A without a
// table, sections whose tables are not the event's.
TEST_F(KedCliUsage, TheSeedingCommandsRefuseWhatMakesNoFile) {
  const std::vector<std::string> movement = {"seeding", "movement", "--pairs", "14", "--kind",
                                             "Howell", "--rounds", "13"};
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"seeding", "balance", "--order", "abc", "--a", "10"},
       "--order : 1 à 34 attendu, « abc » reçu"},
      {{"seeding", "balance", "--order", "", "--a", "10"},
       "--order : au moins un nombre attendu, «  » reçu"},
      {{"seeding", "balance", "--order", "1+4+1+", "--a", "10"},
       "--order : « 1 » donné deux fois dans « 1+4+1+ »"},
      {{"seeding", "balance", "--order", "1+4+7+", "--a", "0", "--b", "10"},
       "--a : 1 à 34 attendu, « 0 » reçu"},
      {Join(movement, {"--a", "3"}), "--a, --b, --c, --d : 7 tables en tout attendues pour 14 paires, 3 reçues"},
      {Join(movement, {"--a", "7", "--b", "5"}),
       "--a, --b, --c, --d : 7 tables en tout attendues pour 14 paires, 12 reçues"},
      {{"seeding", "movement", "--pairs", "40", "--kind", "Mitchell", "--rounds", "10", "--a", "2"},
       "--a, --b, --c, --d : 20 tables en tout attendues pour 40 paires, 2 reçues"},
  };
  for (const auto& c : cases) {
    const CliRun r = KedCli(c.args);
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(r.code, 64);
    EXPECT_EQ(r.out, "");
    const std::string name = c.args[0] + " " + c.args[1];
    EXPECT_TRUE(r.err.starts_with(std::string(c.reason) + "\nusage : ked-cli " + name + " "))
        << r.err;
  }
}

// A team list whose team lines are missing makes no pool: said, and nothing printed.
TEST_F(KedCliUsage, APoolWithoutATeamIsRefused) {
  const std::string list = dir.File("vide.txt");
  ASSERT_TRUE(ked::WriteFileBytes(list, "#INTITULE\r\nPAS;a;b;c;Coupe;de;Belmorie\r\n"
                                        "#INSCRITS_GROUPE\r\n\r\n"));
  const CliRun r = KedCli({"pool", list});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "La liste d'équipes " + list + " ne contient aucune équipe.\n");
}

TEST_F(KedCliUsage, TheGeneralHelpListsEverySubCommandOfTheTable) {
  const CliRun help = KedCli({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.err, "");
  size_t listed = 0;
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("        ked-cli ")) ++listed;
  const auto table = Table();
  EXPECT_EQ(listed, table.size()) << help.out;  // a sub-command without a row fails here
  for (const SubCommand& c : table) {
    std::string name = "ked-cli";
    for (const std::string& word : c.name) name += " " + word;
    EXPECT_NE(help.out.find(name + " "), std::string::npos) << name;
  }
  const CliRun none = KedCli({});
  EXPECT_EQ(none.code, 64);
  EXPECT_EQ(none.err, help.out);
  EXPECT_EQ(KedCli({"nothing"}).code, 64);
  EXPECT_EQ(KedCli({"--version", "extra"}).code, 64);
  const CliRun group = KedCli({"seeding", "--help"});
  EXPECT_EQ(group.code, 0);
  EXPECT_NE(group.out.find("ked-cli seeding balance "), std::string::npos);
  EXPECT_NE(group.out.find("ked-cli seeding movement "), std::string::npos);
}

}  // namespace
