// The movement catalogue "Mouvements.txt", a file the committee edits: the
// event's block looked up straight from the file is the one found among its
// lines, for the events its own headers name and for some it may lack; a
// block never runs into the next header; the file is never written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "movements/MovementCatalogue.h"
#include "platform/FileIO.h"
#include "platform/RuntimeConvert.h"

namespace {
using namespace ked;
using ked::fuzz::Sandbox;

// The events of the file's first headers "**<sessions>;<pairs>;", and a few more.
std::vector<std::pair<int, int>> Events(const std::vector<std::string>& lines) {
  std::vector<std::pair<int, int>> events = {{1, 26}, {2, 26}, {3, 104}, {0, 0}, {-1, 5}};
  for (const std::string& line : lines) {
    if (line.rfind("**", 0) != 0) continue;
    const std::size_t semicolon = line.find(';', 2);
    if (semicolon == std::string::npos) continue;
    const auto sessions = StrToInt(line.substr(2, semicolon - 2));
    const std::size_t end = line.find(';', semicolon + 1);
    const auto pairs = StrToInt(line.substr(semicolon + 1, end == std::string::npos ? end : end - semicolon - 1));
    if (sessions && pairs) events.emplace_back(*sessions, *pairs);
    if (events.size() >= 12) break;
  }
  return events;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string file = sandbox.File(kCatalogueFileName);
  KED_FUZZ_CHECK(WriteFileBytes(file, bytes), "catalogue non écrit dans le bac à sable");

  const auto lines = ReadCatalogueLines(file);
  KED_FUZZ_CHECK(lines, "un catalogue lisible n'est pas lu");
  for (const std::string& line : *lines) KED_FUZZ_CHECK(fuzz::IsUtf8(line), "ligne en UTF-8 mal formé");
  for (const auto& [sessions, pairs] : Events(*lines)) {
    const std::string event = CatalogueHeader(sessions, pairs);
    const auto entry = CatalogueEntry(*lines, sessions, pairs);
    const CatalogueLookup lookup = LookUpCatalogue(file, sessions, pairs);
    KED_FUZZ_CHECK(lookup.failure.empty(), "un catalogue lisible n'est pas lu : " + lookup.failure);
    KED_FUZZ_CHECK(lookup.entry == entry, "la recherche dans le fichier et dans ses lignes diffèrent : " + event);
    if (!entry) continue;
    for (const std::string& line : *entry)
      KED_FUZZ_CHECK(line.rfind("**", 0) != 0, "un bloc contient l'en-tête suivant : " + event);
  }
  KED_FUZZ_CHECK(fuzz::FolderContents(sandbox.path()).size() == 1 && fuzz::FileBytes(file) == bytes,
                 "la lecture a écrit");
  return 0;
}
