// ked-cli balance: score a balancing study and search its best seating.
#include "balancing/BalancingCommands.h"
#include "cli/CliRegistry.h"

namespace {
ked::cli::Registrar reg{ked::BalanceSyntax(), ked::RunBalanceCommand};
}  // namespace
