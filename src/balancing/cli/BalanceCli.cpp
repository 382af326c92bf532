// ked-cli balance: score a balancing study and search its best seating; with
// --pdf, print it as the window's "Edition" does (where the windows are built:
// BalancePdf.h).
#include "balancing/BalancingCommands.h"
#include "balancing/cli/BalancePdf.h"
#include "cli/CliRegistry.h"

namespace {
int RunBalance(const ked::cli::Arguments& args, std::ostream& out, std::ostream& err) {
  const ked::cli::BalancePdfPrinter printer = ked::cli::InstalledPrinter<ked::cli::BalancePdfPrinter>();
  return ked::RunBalanceCommand(args, out, err, printer ? ked::BalancePrinter(printer) : nullptr);
}
ked::cli::Registrar reg{ked::BalanceSyntax(), RunBalance};
}  // namespace
