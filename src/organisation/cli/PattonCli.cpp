// ked-cli patton TEAMS ROUNDS: "<bonus> <colour> <advice>", e.g. "0,18 green Recommandé".
#include "cli/CliRegistry.h"
#include "organisation/PattonBonus.h"
#include "organisation/RuntimeFailure.h"

namespace ked::cli::organisation {
namespace {

using namespace ked::orga;

// The counts the window takes.
const CommandSyntax kSyntax{"patton",
                            "TEAMS ROUNDS",
                            {},
                            {{"TEAMS", kPattonTeams.low, kPattonTeams.high},
                             {"ROUNDS", kPattonRounds.low, kPattonRounds.high}},
                            2,
                            2};

int RunPatton(const Arguments& args, std::ostream& out, std::ostream& err) {
  const int teams = args.PositionalNumber(0), rounds = args.PositionalNumber(1);
  try {
    out << BonusText(PattonBonus(teams, rounds), LocaleFormat::French());
  } catch (const RuntimeFailure& failure) {
    err << failure.what() << '\n';
    return 1;
  }
  if (auto advice = AdviceFor(teams, rounds))
    out << ' ' << AdviceName(*advice) << ' ' << AdviceText(*advice);
  out << '\n';
  return 0;
}

static Registrar reg{kSyntax, RunPatton};

}  // namespace
}  // namespace ked::cli::organisation
