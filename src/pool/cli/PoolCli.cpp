// ked-cli pool: a team list's pool, its serpentine and optimised orders, or
// its printed form as a PDF file (where the windows are built: PoolPdf.h).
#include "cli/CliRegistry.h"
#include "pool/PoolListing.h"
#include "pool/PoulOpt.h"
#include "pool/Serpentine.h"
#include "pool/TeamList.h"
#include "pool/cli/PoolPdf.h"

namespace {

constexpr const char* kUsage = "FICHIER [--pdf SORTIE.pdf [--serpentine]]";

int RunPool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0].starts_with("--")) {
    err << "usage : ked-cli pool " << kUsage << '\n';
    return 64;
  }
  const ked::TeamListImport read = ked::ImportTeamList(args[0]);
  if (!read.success) {
    err << (read.message.empty() ? std::string("fichier rejeté") : read.message) << '\n';
    return 1;
  }
  ked::Pool pool = read.pool;
  ked::SortTeams(pool);
  const ked::RoundTable serpentine = ked::BuildSerpentine(pool);
  const ked::RoundTable optimised = ked::BuildOptimised(pool, serpentine);

  if (const std::string* pdf = ked::cli::FlagValue(args, "--pdf")) {
    const ked::cli::PoolPdfPrinter print = ked::cli::InstalledPoolPdfPrinter();
    if (!print) {
      err << "ked-cli pool --pdf : l'impression demande les fenêtres (Qt), absentes de cette version\n";
      return 1;
    }
    const bool serp = ked::cli::HasFlag(args, "--serpentine");
    return print(pool, serp ? serpentine : optimised, serp, *pdf, err);
  }
  out << ked::PoolListing(pool, serpentine, optimised);
  return 0;
}

}  // namespace

ked::cli::PoolPdfPrinter& ked::cli::InstalledPoolPdfPrinter() {
  static PoolPdfPrinter printer = nullptr;
  return printer;
}

static ked::cli::Registrar reg{"pool", kUsage, RunPool};
