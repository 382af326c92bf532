// ked-cli seeding movement: the movements window's seeding file, on the terminal.
#include <ostream>
#include <string>

#include "cli/CliRegistry.h"
#include "movements/SeedingFileBuilder.h"

namespace {

using namespace ked::cli;

// The window's ranges: what its spin boxes accept.
const CommandSyntax kSyntax{
    "seeding movement",
    "--pairs P --kind Mitchell|Elargi|Appendice|Entrelaces|Howell|Partiel --rounds T --a NA "
    "[--b NB] [--c NC] [--d ND] [--kind-b Mitchell|Elargi]",
    {Required(Number("--pairs", 5, 72)), Required(Text("--kind")),
     Required(Number("--rounds", 4, 14)), Required(Number("--a", 1, 36)), Number("--b", 0, 15),
     Number("--c", 0, 15), Number("--d", 0, 15), Text("--kind-b")}};

// The kind after `flag`; section B takes only the two Mitchell kinds.
bool ReadKind(const Arguments& args, const std::string& flag, bool sectionB,
              ked::MovementKind& kind, std::ostream& err) {
  const std::string* text = args.Value(flag);
  if (!text) return true;
  const auto k = ked::KindFromName(*text);
  if (!k || (sectionB && *k != ked::MovementKind::Mitchell && *k != ked::MovementKind::Elargi)) {
    args.Refuse(err, flag + " : mouvement inconnu « " + *text + " »");
    return false;
  }
  kind = *k;
  return true;
}

int RunSeedingMovement(const Arguments& args, std::ostream& out, std::ostream& err) {
  ked::MovementSetting s;
  s.pairs = args.Number("--pairs", s.pairs);
  s.rounds = args.Number("--rounds", s.rounds);
  s.tablesA = args.Number("--a", s.tablesA);
  s.tablesB = args.Number("--b", s.tablesB);
  s.tablesC = args.Number("--c", s.tablesC);
  s.tablesD = args.Number("--d", s.tablesD);
  if (!ReadKind(args, "--kind", false, s.kindA, err) ||
      !ReadKind(args, "--kind-b", true, s.kindB, err))
    return kUsageExit;
  // The window keeps the sections' tables adding up to the event's.
  const int tables = ked::EventTables(s.pairs);
  const int given = s.tablesA + s.tablesB + s.tablesC + s.tablesD;
  if (given != tables)
    return args.Refuse(err, "--a, --b, --c, --d : " + std::to_string(tables) +
                                " tables en tout attendues pour " + std::to_string(s.pairs) +
                                " paires, " + std::to_string(given) + " reçues");
  const ked::SeedingFileResult result = ked::BuildSeedingFile(s);
  if (!result.HasFile()) {
    err << result.message << '\n';
    return 1;
  }
  for (const std::string& line : result.lines) out << line << '\n';
  return 0;
}

Registrar reg{kSyntax, RunSeedingMovement};

}  // namespace
