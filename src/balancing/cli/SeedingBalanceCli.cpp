// ked-cli seeding balance: the balancing window's seeding file, on the terminal.
#include "balancing/BalancingCommands.h"
#include "balancing/BalancingSeeding.h"
#include "cli/CliRegistry.h"

namespace {

using namespace ked::cli;

// The command's syntax, read more strictly than the window needs: the table
// order typed by hand must be table numbers each given once (the window's is
// always one), and section A, where the numbering starts, needs a table.
const CommandSyntax& CheckedSyntax() {
  static const CommandSyntax syntax = [] {
    CommandSyntax s = ked::SeedingBalanceSyntax();
    for (FlagSyntax& f : s.flags) {
      if (f.name == "--order")
        f = Required(NumberList("--order", 1, ked::kBalancingSeedingTables, '+'));
      else if (f.name == "--a")
        f = Required(Number("--a", 1, ked::kBalancingSeedingTables));
    }
    return s;
  }();
  return syntax;
}

int RunSeedingBalance(const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err) {
  return RunCommand(CheckedSyntax(), args, out, err,
                    [&args](const Arguments&, std::ostream& o, std::ostream& e) {
                      return ked::RunSeedingBalanceCommand(args, o, e);
                    });
}

Registrar reg{CheckedSyntax(), RunSeedingBalance};

}  // namespace
