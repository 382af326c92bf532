// ked-cli gana: the board series and the times of a GaNa.
#include <array>

#include "cli/CliRegistry.h"
#include "platform/TypedValue.h"
#include "scales/GanaTimes.h"
#include "scales/cli/GanaPdf.h"
#include "scales/ScaleListings.h"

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

int PrintGana(const Arguments& args, int start, bool screens, const std::string& pdf,
              std::ostream& err) {
  GanaPrintout printout;
  printout.teams = {"(8)  Equipe", "(11)  Equipe", "(14) Equipe "};  // the window's
  printout.tables = {"B10", "B11", "B12"};
  if (!ThreeTexts(args.Value("--teams"), printout.teams))
    return args.Refuse(err, "--teams : trois équipes séparées par « ; » attendues");
  if (!ThreeTexts(args.Value("--tables"), printout.tables))
    return args.Refuse(err, "--tables : trois tables séparées par « ; » attendues");
  const ked::LocaleFormat locale = ked::LocaleFormat::French();
  printout.boards = args.PositionalNumber(0);
  printout.schedule = ked::GanaTimes(printout.boards, screens, start, locale);
  printout.start = ked::FormatLongTime(start, locale);
  printout.halfTime = args.Has("--half-time");
  printout.cards = args.Has("--cards");
  const auto print = PrinterFor<GanaPdfPrinter>("gana", err);
  return print ? print(printout, pdf, err) : 1;
}

int RunGana(const Arguments& args, std::ostream& out, std::ostream& err) {
  int start = 14 * 3600;  // the window's start of play
  if (const std::string* text = args.Value("--start")) {
    const auto parsed = ked::ParseTypedTime(*text);
    if (!parsed) return args.Refuse(err, ked::NotATypedTimeMessage(*text));
    start = *parsed;
  }
  const bool screens = !args.Has("--no-screens");
  if (const std::string* pdf = args.Value("--pdf")) return PrintGana(args, start, screens, *pdf, err);
  for (const char* flag : {"--cards", "--teams", "--tables", "--half-time"})
    if (args.Has(flag)) return args.Refuse(err, std::string(flag) + " : ne va qu'avec --pdf");
  out << ked::GanaListing(args.PositionalNumber(0), screens, start, ked::LocaleFormat::French());
  return 0;
}

}  // namespace

static ked::cli::Registrar reg{kSyntax, RunGana};
