// ked-cli seeding balance: the balancing window's seeding file, on the terminal.
#include "balancing/BalancingCommands.h"
#include "cli/CliRegistry.h"

namespace {
ked::cli::Registrar reg{ked::SeedingBalanceSyntax(), ked::RunSeedingBalanceCommand};
}  // namespace
