// The team list downloaded from the federation's site (or saved by hand, in any
// encoding a PC writes): read from its bytes and from a file. Never more than
// 18 teams, an even count (the ghost completing an odd list), names in UTF-8,
// a failure always told with the file's name, the file never written; a list
// read is read the same once written back in the federation's layout, sorts
// into decreasing order, and its serpentine pairs every team once per round.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/TextFileEncoding.h"
#include "pool/Serpentine.h"
#include "pool/TeamList.h"

namespace {
using namespace ked;
using ked::fuzz::Sandbox;

// The list as the federation's site lays it out, from what was read.
std::string FederationLayout(const Pool& pool) {
  std::string text = "#INTITULE\r\nPAS;2026;B;12;Coupe;Division;Poule\r\n\r\n#INSCRITS_GROUPE\r\n";
  for (int i = 1; i <= pool.count; ++i) {
    const t_equipe& t = pool.teams[i];
    // Only the ghost the reader added is left out: a team listed under its name stays.
    if (i == pool.count && t == GhostTeam()) break;
    text += std::to_string(i) + ";" + std::to_string(t.indice) + ";" + std::to_string(t.pte) + ";" +
            std::to_string(t.ptp) + ";" + std::to_string(t.entite) + ";L;2026;" +
            Utf8ToCp1252(t.nom1) + ";" + Utf8ToCp1252(t.nom2) + ";" + Utf8ToCp1252(t.nom3) + "\r\n";
  }
  return text + "#FIN\r\n";
}

// What was read, also after a failure; a list read whole has an even count.
void CheckPool(const Pool& pool, bool whole) {
  KED_FUZZ_CHECK(pool.count <= kPoolMaxTeams, "plus de 18 équipes");
  KED_FUZZ_CHECK(!whole || pool.count % 2 == 0, "nombre d'équipes impair");
  KED_FUZZ_CHECK(fuzz::IsUtf8(pool.title), "titre en UTF-8 mal formé");
  for (int i = 1; i <= pool.count; ++i)
    KED_FUZZ_CHECK(fuzz::IsUtf8(pool.teams[i].nom1) && fuzz::IsUtf8(pool.teams[i].nom2) &&
                       fuzz::IsUtf8(pool.teams[i].nom3),
                   "nom d'équipe en UTF-8 mal formé");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const TeamListImport read = ParseTeamList(bytes);
  CheckPool(read.pool, read.success);
  KED_FUZZ_CHECK(read.success == (read.failure == ImportFailure::None), "succès et échec à la fois");
  KED_FUZZ_CHECK(!read.success || read.message.empty(), "message après une lecture réussie");
  KED_FUZZ_CHECK(fuzz::IsUtf8(read.message) && fuzz::IsUtf8(read.lineText), "message en UTF-8 mal formé");
  const std::string path = "/dossier/liste équipes.txt";
  const std::string told = ImportFailureText(read, path);
  KED_FUZZ_CHECK(read.success == told.empty(), "échec non dit, ou réussite dite en échec");
  KED_FUZZ_CHECK(read.success || read.failure == ImportFailure::CannotOpen ||
                     told.find(path) != std::string::npos,
                 "le message d'échec ne nomme pas le fichier : " + told);

  // From a file: the encoding a PC saved it in, then the same reading.
  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string file = sandbox.File("liste.txt");
  KED_FUZZ_CHECK(WriteFileBytes(file, bytes), "liste non écrite dans le bac à sable");
  const TeamListImport imported = ImportTeamList(file);
  const TeamListImport decoded = ParseTeamList(TextToCp1252(bytes));
  KED_FUZZ_CHECK(imported.success == decoded.success && imported.failure == decoded.failure &&
                     imported.pool == decoded.pool && imported.line == decoded.line,
                 "le fichier ne se lit pas comme ses octets décodés");
  CheckPool(imported.pool, imported.success);
  KED_FUZZ_CHECK(fuzz::FolderContents(sandbox.path()).size() == 1 && fuzz::FileBytes(file) == bytes,
                 "la lecture a écrit à côté de la liste, ou dans la liste");

  if (!read.success) return 0;
  const TeamListImport again = ParseTeamList(FederationLayout(read.pool));
  KED_FUZZ_CHECK(again.success, "la liste réécrite n'est plus lue : " + again.message);
  for (int i = 1; i <= read.pool.count; ++i)
    KED_FUZZ_CHECK(again.pool.teams[i] == read.pool.teams[i],
                   "l'équipe " + std::to_string(i) + " ne se relit pas pareille");
  KED_FUZZ_CHECK(again.pool.count == read.pool.count, "la liste réécrite n'a plus autant d'équipes");

  Pool sorted = read.pool;
  SortTeams(sorted);
  for (int i = 2; i <= sorted.count; ++i) {
    const t_equipe& a = sorted.teams[i - 1];
    const t_equipe& b = sorted.teams[i];
    KED_FUZZ_CHECK(a.indice > b.indice || (a.indice == b.indice && (a.ptp > b.ptp ||
                                            (a.ptp == b.ptp && a.pte >= b.pte))),
                   "équipes mal classées");
  }
  if (sorted.count < 2) return 0;
  const RoundTable rounds = BuildSerpentine(sorted);
  for (int r = 1; r < sorted.count; ++r) {
    std::array<int, kPoolMaxTeams + 1> seen{};
    for (int t = 1; t <= sorted.count / 2; ++t) {
      const MatchCell& cell = rounds.at(r, t);
      KED_FUZZ_CHECK(cell.home >= 1 && cell.home <= sorted.count && cell.visitor >= 1 &&
                         cell.visitor <= sorted.count,
                     "match sans ses deux équipes");
      ++seen[cell.home];
      ++seen[cell.visitor];
    }
    for (int t = 1; t <= sorted.count; ++t)
      KED_FUZZ_CHECK(seen[t] == 1, "une équipe joue deux fois ou pas du tout dans un tour");
  }
  return 0;
}
