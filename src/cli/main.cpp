// ked-cli: the calculators of Util_Ked from the command line.
#include <algorithm>
#include <iostream>

#include "cli/CliRegistry.h"
#include "platform/Console.h"
#include "platform/ProgramVersion.h"

namespace {

// The usage lines of every command whose name starts with `prefix`.
void Usage(std::ostream& out, const std::string& prefix = "") {
  if (prefix.empty()) out << "usage : ked-cli --version\n";
  // A copy: sorting it by name leaves the registration order of the list untouched.
  auto commands = ked::cli::Commands();
  std::sort(commands.begin(), commands.end(),
            [](const auto& a, const auto& b) { return a.syntax->name < b.syntax->name; });
  // An empty prefix matches every command.
  for (const auto& c : commands)
    if (c.syntax->name.starts_with(prefix))
      out << "        ked-cli " << c.syntax->name << ' ' << c.syntax->usage << '\n';
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

int main(int argc, char** argv) {
  ked::ShowUtf8OnConsole();  // "Recommandé", "séance"... as written
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || IsHelp(args[0])) {
    // With no arguments, the usage goes to cerr with the usage exit code; --help prints it on cout
    // and exits with 0.
    Usage(args.empty() ? std::cerr : std::cout);
    return args.empty() ? ked::cli::kUsageExit : 0;
  }
  if (args[0] == "--version") {
    if (args.size() > 1) {
      std::cerr << "ked-cli --version : argument en trop « " << args[1] << " »\n";
      return ked::cli::kUsageExit;
    }
    std::cout << ked::ProgramVersion << '\n';
    return 0;
  }
  // A command is named by one word ("pool") or two ("seeding balance").
  for (const auto& c : ked::cli::Commands()) {
    const std::string& name = c.syntax->name;
    const bool twoWords = name.find(' ') != std::string::npos;
    const bool match = twoWords ? args.size() >= 2 && name == args[0] + " " + args[1]
                                : name == args[0];
    if (match) {
      std::vector<std::string> rest(args.begin() + (twoWords ? 2 : 1), args.end());
      try {
        return c.run(rest, std::cout, std::cerr);
      } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
      }
    }
  }
  // The first word of two-word commands ("seeding --help"): their usage lines.
  const std::string group = args[0] + ' ';
  const bool isGroup =
      std::any_of(ked::cli::Commands().begin(), ked::cli::Commands().end(),
                  [&](const auto& c) { return c.syntax->name.starts_with(group); });
  // Only exactly two words, the group and a help flag, print the group's usage as a success.
  if (isGroup && args.size() == 2 && IsHelp(args[1])) {
    Usage(std::cout, group);
    return 0;
  }
  if (isGroup) {
    std::cerr << "ked-cli : commande inconnue « " << args[0]
              << (args.size() > 1 ? " " + args[1] : std::string()) << " »\n";
    Usage(std::cerr, group);
  } else {
    std::cerr << "ked-cli : commande inconnue « " << args[0] << " »\n";
    Usage(std::cerr);
  }
  return ked::cli::kUsageExit;
}
