// ked-cli distribute --qualified Q [--ex-officio O] E1 E2 ...: one line per centre,
// "<n> <share> <red|green> <places>".
#include "cli/CliRegistry.h"
#include "organisation/Distribution.h"
#include "organisation/RuntimeFailure.h"

namespace ked::cli::organisation {
namespace {

using namespace ked::orga;

// The ranges of the window's fields; one entry count per centre.
const CommandSyntax kSyntax{
    "distribute",
    "--qualified Q [--ex-officio O] E1 E2 ... (2 à 6 centres)",
    {Required(Number("--qualified", 1, 70)), Number("--ex-officio", 0, 10)},
    {{"E1", 0, 100}, {"E2", 0, 100}, {"E3", 0, 100},
     {"E4", 0, 100}, {"E5", 0, 100}, {"E6", 0, 100}},
    kMinCentres,
    kMaxCentres};

int RunDistribute(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::vector<int> entries;
  for (size_t n = 0; n < args.Positionals().size(); ++n)
    entries.push_back(args.PositionalNumber(n));
  std::vector<CentreShare> shares;
  try {
    shares = DistributePlaces(args.Number("--qualified", 0) - args.Number("--ex-officio", 0),
                              entries);
  } catch (const RuntimeFailure& failure) {
    err << failure.what() << '\n';
    return 1;
  }
  const LocaleFormat fr = LocaleFormat::French();
  for (size_t n = 0; n < shares.size(); ++n)
    out << n + 1 << ' ' << ShareText(shares[n].share, fr) << ' '
        << (shares[n].nearHalf ? "red" : "green") << ' ' << shares[n].places << '\n';
  return 0;
}

static Registrar reg{kSyntax, RunDistribute};

}  // namespace
}  // namespace ked::cli::organisation
