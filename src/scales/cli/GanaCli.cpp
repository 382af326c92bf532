// ked-cli gana: the board series and the times of a GaNa.
#include <array>

#include "cli/CliRegistry.h"
#include "platform/TypedValue.h"
#include "scales/GanaSession.h"
#include "scales/ScaleListings.h"
#include "scales/cli/GanaPdf.h"

namespace {

using namespace ked::cli;

const CommandSyntax kSyntax{"gana",
                            "BOARDS [--no-screens] [--start HH:MM[:SS]] [--pdf OUT.pdf [--cards] "
                            "[--teams A;B;C] [--tables T1;T2;T3] [--half-time]]",
                            {Switch("--no-screens"), Text("--start"), Text("--pdf"),
                             Switch("--cards"), Text("--teams"), Text("--tables"),
                             Switch("--half-time")},
                            {{"BOARDS", ked::kGanaMinBoards, ked::kGanaMaxBoards}},
                            1,
                            1};

// "A;B;C": three texts, the window's own where none is given.
bool ThreeTexts(const std::string* given, std::array<std::string, 3>& texts) {
  if (!given) return true;
  std::array<std::string, 3> read;
  size_t part = 0;
  for (char c : *given) {
    if (c != ';') read[part] += c;
    else if (++part == 3) return false;
  }
  if (part != 2) return false;
  texts = read;
  return true;
}

int PrintGana(const Arguments& args, const ked::GanaSession& session, const std::string& pdf,
              std::ostream& err) {
  GanaPrintout printout{session};
  std::array<std::string, 3> teams = session.Teams();  // the window's
  std::array<std::string, 3> tables = session.Tables();
  if (!ThreeTexts(args.Value("--teams"), teams))
    return args.Refuse(err, "--teams : trois équipes séparées par « ; » attendues");
  if (!ThreeTexts(args.Value("--tables"), tables))
    return args.Refuse(err, "--tables : trois tables séparées par « ; » attendues");
  for (int k = 0; k < 3; ++k) {
    printout.session.SetTeam(k, teams[k]);
    printout.session.SetTable(k, tables[k]);
  }
  printout.session.SetHalfTime(args.Has("--half-time"));
  printout.cards = args.Has("--cards");
  const auto print = PrinterFor<GanaPdfPrinter>("gana", err);
  return print ? print(printout, pdf, err) : 1;
}

int RunGana(const Arguments& args, std::ostream& out, std::ostream& err) {
  ked::GanaSession session;  // from the window's start of play
  if (const std::string* text = args.Value("--start")) {
    const auto parsed = ked::ParseTypedTime(*text);
    if (!parsed) return args.Refuse(err, ked::NotATypedTimeMessage(*text));
    session.SetStart(*parsed);
  }
  session.SetScreens(!args.Has("--no-screens"));
  session.SetBoards(args.PositionalNumber(0));
  if (const std::string* pdf = args.Value("--pdf")) return PrintGana(args, session, *pdf, err);
  for (const char* flag : {"--cards", "--teams", "--tables", "--half-time"})
    if (args.Has(flag)) return args.Refuse(err, std::string(flag) + " : ne va qu'avec --pdf");
  out << ked::GanaListing(session, ked::LocaleFormat::French());
  return 0;
}

}  // namespace

static ked::cli::Registrar reg{kSyntax, RunGana};
