// The one argument reader of the command-line commands, on a syntax that holds
// every kind of declaration: what it accepts reaches the command as given, what
// it does not understand never reaches it.
#include "platform/CommandArguments.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ked::cli {
namespace {

// The demo syntax declares a required text flag, a ranged number, an optional text, a switch and a
// repeatable ranged number. It then takes a positional N from 1 to 3 and a free FILE. The trailing
// 1 and 3 match the cases below: no positional gives "argument manquant", and a fourth gives
// "argument en trop".
const CommandSyntax kDemo{
    "demo",
    "--mode M [--count C] [--name TEXT] [--fast] [--step S]... N [FILE] [FILE]",
    {Required(Text("--mode")), Number("--count", 1, 9), Text("--name"), Switch("--fast"),
     Repeatable(Number("--step", 0, 5))},
    {{"N", 1, 3}, {"FILE"}},
    1,
    3};

// RunCommand appends this line after every refusal and prints it alone for help.
const std::string kUsageLine =
    "usage : ked-cli demo --mode M [--count C] [--name TEXT] [--fast] [--step S]... N [FILE] "
    "[FILE]\n";

struct DemoRun {
  int code;
  std::string out, err;
  bool ran;
};

// The command prints what it was given: every flag in order, then the positionals.
DemoRun Demo(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  bool ran = false;
  const int code = RunCommand(kDemo, args, out, err,
                              [&](const Arguments& a, std::ostream& o, std::ostream&) {
                                ran = true;
                                for (const auto& [flag, value] : a.Flags())
                                  o << flag << '=' << value << ' ';
                                for (const std::string& p : a.Positionals()) o << '[' << p << ']';
                                return 7;
                              });
  return {code, out.str(), err.str(), ran};
}

TEST(CommandArguments, AcceptedArgumentsReachTheCommandAsGiven) {
  struct Case {
    std::vector<std::string> args;
    const char* seen;
  } cases[] = {
      {{"--mode", "a", "2"}, "--mode=a [2]"},
      {{"3", "--mode", "a", "x.txt", "--fast", "y.txt"}, "--mode=a --fast= [3][x.txt][y.txt]"},
      {{"--step", "3", "--mode", "a", "--step", "0", "1"}, "--step=3 --mode=a --step=0 [1]"},
      {{"--count", "9", "--mode", "", "1"}, "--count=9 --mode= [1]"},  // an empty value is one
      {{"--mode", "a", "1", "-"}, "--mode=a [1][-]"},                  // "-" is no flag
      {{"--mode", "a", "--count", "$9", "1"}, "--mode=a --count=$9 [1]"},  // the runtime's hex
  };
  for (const Case& c : cases) {
    const DemoRun r = Demo(c.args);
    EXPECT_EQ(r.code, 7) << r.err;
    EXPECT_EQ(r.out, c.seen);
    EXPECT_EQ(r.err, "");
  }
}

// Each refusal writes the reason and the usage to err, returns kUsageExit, writes nothing to out
// and never calls the command.
TEST(CommandArguments, WhatItDoesNotUnderstandGivesTheReasonAndTheUsage) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"--mode", "a", "2", "--bogus"}, "option inconnue « --bogus »"},
      {{"--mode", "a", "2", "-q"}, "option inconnue « -q »"},
      {{"--mode", "a", "2", "--Mode", "b"}, "option inconnue « --Mode »"},
      {{"2", "--mode"}, "--mode : valeur attendue"},
      {{"--name", "--fast", "--mode", "a", "2"}, "--name : valeur attendue"},
      {{"--mode", "a", "--count", "10", "2"}, "--count : 1 à 9 attendu, « 10 » reçu"},
      {{"--mode", "a", "--count", "0", "2"}, "--count : 1 à 9 attendu, « 0 » reçu"},
      {{"--mode", "a", "--count", "-1", "2"}, "--count : 1 à 9 attendu, « -1 » reçu"},
      {{"--mode", "a", "--count", "2x", "2"}, "--count : 1 à 9 attendu, « 2x » reçu"},
      {{"--mode", "a", "--step", "6", "2"}, "--step : 0 à 5 attendu, « 6 » reçu"},
      {{"--mode", "a", "4"}, "N : 1 à 3 attendu, « 4 » reçu"},
      {{"--mode", "a", "deux"}, "N : 1 à 3 attendu, « deux » reçu"},
      {{"--mode", "a", "1", "f", "g", "h"}, "argument en trop « h »"},
      {{"--mode", "a"}, "argument manquant : N"},
      {{"2"}, "--mode : option obligatoire"},
      {{"--mode", "a", "--mode", "b", "2"}, "--mode : donnée deux fois"},
      {{"--fast", "--fast", "--mode", "a", "2"}, "--fast : donnée deux fois"},
  };
  for (const Case& c : cases) {
    const DemoRun r = Demo(c.args);
    EXPECT_EQ(r.code, kUsageExit) << c.reason;
    EXPECT_FALSE(r.ran) << c.reason;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string(c.reason) + "\n" + kUsageLine);
  }
}

// Help is recognised anywhere in the arguments, even after valid ones. It prints the usage to out,
// exits with 0 and runs nothing.
TEST(CommandArguments, HelpPrintsTheUsageAndRunsNothing) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"--mode", "a", "2", "--help"}, {"3", "-h"}}) {
    const DemoRun r = Demo(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.out, kUsageLine);
    EXPECT_EQ(r.err, "");
  }
}

// The command can check pieces of a value itself. NumberIn reports a bad piece in the same words
// and format as the reader, under the flag's name.
TEST(CommandArguments, TheCommandRefusesInTheSameWords) {
  std::ostringstream out, err;
  const int code = RunCommand(kDemo, {"--mode", "a", "--name", "1,x,7", "2"}, out, err,
                              [](const Arguments& a, std::ostream&, std::ostream& e) {
                                EXPECT_EQ(a.NumberIn("--name", "2", {1, 9}, e), 2);
                                // Number returns the given default when the flag is absent.
                                EXPECT_EQ(a.Number("--count", 4), 4);  // absent
                                EXPECT_EQ(a.PositionalNumber(0), 2);
                                // A falsy result from NumberIn means the refusal has already been
                                // written to e, so the command only has to return kUsageExit.
                                if (!a.NumberIn("--name", "x", {1, 9}, e)) return kUsageExit;
                                return 0;
                              });
  EXPECT_EQ(code, kUsageExit);
  EXPECT_EQ(err.str(), "--name : 1 à 9 attendu, « x » reçu\n" + kUsageLine);
  EXPECT_EQ(out.str(), "");
}

// A list of numbers ("1+4+7+"): every number within the range, each once, at
// least one; what the command reads is the value as given.
TEST(CommandArguments, NumberListsHoldDistinctNumbersInRange) {
  // A number list splits on '+'. A trailing separator is allowed, but a leading or doubled one
  // leaves an empty piece, which is refused as out of range.
  const CommandSyntax syntax{"order", "--order LIST", {Required(NumberList("--order", 1, 34, '+'))}};
  const std::string usage = "usage : ked-cli order --order LIST\n";
  struct Case {
    const char* value;
    const char* reason;  // "" when accepted
  } cases[] = {
      {"1+4+7+10+8+5+2+3+6+9+", ""},
      {"1+4+7", ""},
      {"34", ""},
      {"$A+1+", ""},  // the runtime's hexadecimal, as for any number
      {"abc", "--order : 1 à 34 attendu, « abc » reçu"},
      {"", "--order : au moins un nombre attendu, «  » reçu"},
      {"+", "--order : au moins un nombre attendu, « + » reçu"},
      {"1+4+1+", "--order : « 1 » donné deux fois dans « 1+4+1+ »"},
      {"1+4+04+", "--order : « 04 » donné deux fois dans « 1+4+04+ »"},
      {"1++4+", "--order : 1 à 34 attendu, «  » reçu"},
      {"+1+4", "--order : 1 à 34 attendu, «  » reçu"},
      {"1+35+", "--order : 1 à 34 attendu, « 35 » reçu"},
      {"0+1+", "--order : 1 à 34 attendu, « 0 » reçu"},
      {"1,4,7", "--order : 1 à 34 attendu, « 1,4,7 » reçu"},
      {"1+4+7++", "--order : 1 à 34 attendu, «  » reçu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::ostringstream out, err;
    std::string seen;
    const int code = RunCommand(syntax, {"--order", c.value}, out, err,
                                [&](const Arguments& a, std::ostream&, std::ostream&) {
                                  // On success the command reads the list exactly as given, not a
                                  // normalised form.
                                  seen = *a.Value("--order");
                                  return 0;
                                });
    if (std::string(c.reason).empty()) {
      EXPECT_EQ(code, 0) << err.str();
      EXPECT_EQ(seen, c.value);
    } else {
      EXPECT_EQ(code, kUsageExit);
      EXPECT_EQ(err.str(), std::string(c.reason) + "\n" + usage);
    }
  }
}

}  // namespace
}  // namespace ked::cli
