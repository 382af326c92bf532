// ked-cli gana: the board series and the times of a GaNa.
#include "cli/CliRegistry.h"
#include "platform/TypedValue.h"
#include "scales/GanaTimes.h"
#include "scales/ScaleListings.h"

namespace {

using namespace ked::cli;

const CommandSyntax kSyntax{"gana",
                            "BOARDS [--no-screens] [--start HH:MM[:SS]]",
                            {Switch("--no-screens"), Text("--start")},
                            {{"BOARDS", ked::kGanaMinBoards, ked::kGanaMaxBoards}},
                            1,
                            1};

int RunGana(const Arguments& args, std::ostream& out, std::ostream& err) {
  int start = 14 * 3600;  // the window's start of play
  if (const std::string* text = args.Value("--start")) {
    const auto parsed = ked::ParseTypedTime(*text);
    if (!parsed) return args.Refuse(err, ked::NotATypedTimeMessage(*text));
    start = *parsed;
  }
  const bool screens = !args.Has("--no-screens");
  out << ked::GanaListing(args.PositionalNumber(0), screens, start, ked::LocaleFormat::French());
  return 0;
}

}  // namespace

static ked::cli::Registrar reg{kSyntax, RunGana};
