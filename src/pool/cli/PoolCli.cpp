// ked-cli pool: a team list's pool, its serpentine and optimised orders, or
// its printed form as a PDF file (where the windows are built: PoolPdf.h).
#include "cli/CliRegistry.h"
#include "pool/PoolListing.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"
#include "pool/TeamList.h"
#include "pool/cli/PoolPdf.h"

namespace {

using namespace ked::cli;

const CommandSyntax kSyntax{"pool", "FICHIER [--pdf SORTIE.pdf [--serpentine]]",
                            {Text("--pdf"), Switch("--serpentine")}, {{"FICHIER"}}, 1, 1};

int RunPool(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string* pdf = args.Value("--pdf");
  const bool serp = args.Has("--serpentine");
  if (serp && !pdf) return args.Refuse(err, "--serpentine : ne va qu'avec --pdf");
  const ked::TeamListImport read = ked::ImportTeamList(args.Positionals()[0]);
  if (!read.success) {
    err << (read.message.empty() ? std::string("fichier rejeté") : read.message) << '\n';
    return 1;
  }
  // A list whose team lines are missing makes no pool to order.
  if (read.pool.count == 0) {
    err << "La liste d'équipes " << args.Positionals()[0] << " ne contient aucune équipe.\n";
    return 1;
  }
  ked::Pool pool = read.pool;
  ked::SortTeams(pool);
  const ked::RoundTable serpentine = ked::BuildSerpentine(pool);
  const ked::RoundTable optimised = ked::BuildOptimised(pool, serpentine);

  if (pdf) {
    const auto print = PrinterFor<PoolPdfPrinter>("pool", err);
    return print ? print(pool, serp ? serpentine : optimised, serp, *pdf, err) : 1;
  }
  out << ked::PoolListing(pool, serpentine, optimised);
  return 0;
}

}  // namespace

static ked::cli::Registrar reg{kSyntax, RunPool};
