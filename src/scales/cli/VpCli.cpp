// ked-cli vp: the VP of an IMP difference, the whole scale, or its printed form
// (where the windows are built: VpPdf.h).
#include "cli/CliRegistry.h"
#include "scales/ScaleListings.h"
#include "scales/VpSession.h"
#include "scales/cli/VpPdf.h"

namespace {

using namespace ked::cli;

const CommandSyntax kSyntax{
    "vp",
    "DEALS (IMPS | --scale | --pdf OUT.pdf)",
    {Switch("--scale"), Text("--pdf")},
    {{"DEALS", ked::kVpMinDeals, ked::kVpMaxDeals},
     {"IMPS", 0, ked::kVpMaxImps}},
    1,
    2};

int RunVp(const Arguments& args, std::ostream& out, std::ostream& err) {
  ked::VpSession session;
  session.SetDeals(args.PositionalNumber(0));
  const bool imps = args.Positionals().size() == 2;
  const std::string* pdf = args.Value("--pdf");
  const bool scale = args.Has("--scale");
  if (int(imps) + int(scale) + int(pdf != nullptr) != 1)
    return args.Refuse(err, "un seul de IMPS, --scale, --pdf attendu");
  const ked::LocaleFormat locale = ked::LocaleFormat::French();
  if (pdf) {
    const auto print = PrinterFor<VpPdfPrinter>("vp", err);
    return print ? print(session, *pdf, err) : 1;
  }
  if (imps) session.SetImps(args.PositionalNumber(1));
  out << (scale ? ked::VpScaleListing(session, locale) : ked::VpLine(session, locale) + "\n");
  return 0;
}

}  // namespace

static ked::cli::Registrar reg{kSyntax, RunVp};
