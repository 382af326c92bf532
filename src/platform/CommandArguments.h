#pragma once
// Reading a command's arguments by the syntax it declares: ked-cli's
// sub-commands, and the core commands they run, all read theirs here, so that
// each refuses in the same words what it does not understand (an unknown flag,
// a flag without its value, an argument too many, a number out of range) and
// "--help" prints its usage.
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ked::cli {

// Bad usage, as sysexits.h has it.
inline constexpr int kUsageExit = 64;

// A whole number's bounds, both included.
struct NumberRange {
  int low = 0;
  int high = 0;
};

// One flag: a switch ("--optimise") or a flag followed by its value ("--tables 10").
struct FlagSyntax {
  std::string name;
  bool takesValue = false;
  std::optional<NumberRange> number;  // the value is a whole number within these bounds
  // With a separator, the value is a list of such numbers instead ("1+4+7+").
  char listSeparator = '\0';
  bool required = false;
  bool repeatable = false;  // "--pause 1 --pause 3": every value kept, in order
};

FlagSyntax Switch(std::string name);
FlagSyntax Text(std::string name);
FlagSyntax Number(std::string name, int low, int high);
// Whole numbers within [low, high], each followed by `separator` but perhaps the
// last ("1+4+7+", "1+4+7"): at least one, none given twice.
FlagSyntax NumberList(std::string name, int low, int high, char separator);
FlagSyntax Required(FlagSyntax flag);
FlagSyntax Repeatable(FlagSyntax flag);

// An argument that is not a flag, named as the usage names it ("DEALS"); a
// whole number within [low, high] when bounds are given.
struct PositionalSyntax {
  PositionalSyntax(std::string name) : name(std::move(name)) {}
  PositionalSyntax(std::string name, int low, int high)
      : name(std::move(name)), number(NumberRange{low, high}) {}
  std::string name;
  std::optional<NumberRange> number;
};

struct CommandSyntax {
  CommandSyntax(std::string name, std::string usage, std::vector<FlagSyntax> flags,
                std::vector<PositionalSyntax> positionals = {}, size_t minPositionals = 0,
                size_t maxPositionals = 0)
      : name(std::move(name)), usage(std::move(usage)), flags(std::move(flags)),
        positionals(std::move(positionals)), minPositionals(minPositionals),
        maxPositionals(maxPositionals) {}
  std::string name;   // "balance", "seeding movement"
  std::string usage;  // what follows the name on the usage line
  std::vector<FlagSyntax> flags;
  // In order; the last one also serves every argument after it.
  std::vector<PositionalSyntax> positionals;
  size_t minPositionals;
  size_t maxPositionals;
};

// "usage : ked-cli balance --tables N ..."
void PrintUsage(const CommandSyntax& syntax, std::ostream& out);

// The arguments of one call, each checked against its syntax.
class Arguments {
 public:
  explicit Arguments(const CommandSyntax& syntax) : syntax_(&syntax) {}

  bool Has(const std::string& flag) const;
  // The value given after `flag`, or nothing when the flag is absent.
  const std::string* Value(const std::string& flag) const;
  // The number given after `flag` (already within its range), or `absent`.
  int Number(const std::string& flag, int absent) const;
  // Every flag given with its value ("" for a switch), in the order given.
  const std::vector<std::pair<std::string, std::string>>& Flags() const { return flags_; }

  const std::vector<std::string>& Positionals() const { return positionals_; }
  // Positional `index` of a numbered syntax, already within its range.
  int PositionalNumber(size_t index) const;

  // A number inside the value of `flag` ("--gaps 10,15"): the whole number of
  // `text` within `range`, or nothing once refused in the words of the others.
  std::optional<int> NumberIn(const std::string& flag, const std::string& text, NumberRange range,
                              std::ostream& err) const;

  // What the command itself finds wrong with its arguments: the message and the
  // usage line on err. Returns kUsageExit.
  int Refuse(std::ostream& err, const std::string& message) const;

 private:
  friend struct ArgumentReader;
  const CommandSyntax* syntax_;
  std::vector<std::pair<std::string, std::string>> flags_;
  std::vector<std::string> positionals_;
};

// Reads `args` by `syntax`, then runs `command` on them and gives its exit code.
// "--help" or "-h" prints the usage on out and gives 0 without running it;
// arguments the syntax refuses give the reason and the usage on err, and kUsageExit.
using ArgumentsCommand = std::function<int(const Arguments&, std::ostream& out, std::ostream& err)>;
int RunCommand(const CommandSyntax& syntax, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err, const ArgumentsCommand& command);

}  // namespace ked::cli
