#pragma once
// The calculators of the balancing window from the command line ("ked-cli
// balance", "ked-cli seeding balance"): arguments in, UTF-8 text out.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "balancing/BalancingSession.h"
#include "platform/CommandArguments.h"

namespace ked {

// The arguments each command reads (ked-cli registers the commands by them).
const cli::CommandSyntax& BalanceSyntax();
const cli::CommandSyntax& SeedingBalanceSyntax();

// --tables N --sessions S [--s LIST] [--ss LIST] [--sss LIST] [--order TEXT]
// [--optimise] [--memory FILE] [--threads N] [--pdf OUT.pdf], LIST the positions not played
// ("6,9"). Prints the E and M rows, mean, sd, the initial and table order texts,
// and after a search the number of tests. Returns the exit code; 64 for
// arguments it does not understand. Ctrl-C during the search prints the best
// seating so far with a line saying it is not proven, memorises nothing and
// returns 130.
int RunBalanceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// With --pdf OUT.pdf, the study as scored (or as searched) is printed as the
// window's "Edition" prints it, by a printer the windows' engine gives (the
// exit code); without one, the command says that printing needs the windows.
using BalancePrinter =
    std::function<int(const BalancingSession& scored, const std::string& pdfPath, std::ostream& err)>;
int RunBalanceCommand(const cli::Arguments& args, std::ostream& out, std::ostream& err,
                      const BalancePrinter& print);

// --order "1+4+7+..." --a NA [--b NB] [--c NC] [--incomplete]: the seeding
// file's lines.
int RunSeedingBalanceCommand(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err);

}  // namespace ked
