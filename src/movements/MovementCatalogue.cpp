#include "movements/MovementCatalogue.h"

#include "platform/Cp1252.h"
#include <string_view>

#include "platform/FileIO.h"
#include "platform/RuntimeConvert.h"
#include "platform/TextFileEncoding.h"
#include "platform/TextLines.h"
#include "platform/WholeFile.h"

namespace ked {

std::string CatalogueHeader(int sessions, int pairs) {
  return "**" + std::to_string(sessions) + ";" + std::to_string(pairs) + ";";
}

std::optional<std::vector<std::string>> ReadCatalogueLines(const std::string& path) {
  // Read whole, within its limit, in whatever encoding a PC saved it.
  FileRead read = ReadTextFile(path, kCatalogueMaxBytes);
  if (!read.read()) return std::nullopt;
  return SplitLines(Cp1252ToUtf8(read.bytes));
}

CatalogueLookup LookUpCatalogue(const std::string& path, int sessions, int pairs) {
  CatalogueLookup lookup;
  const FileRead read = ReadTextFile(path, kCatalogueMaxBytes);
  if (!read.read()) {
    lookup.failure = read.status == FileRead::Status::TooLarge ? read.message
                                                               : CannotOpenFileMessage(path);
    return lookup;
  }
  const std::string header = CatalogueHeader(sessions, pairs);
  const std::string_view bytes = read.bytes;
  for (size_t begin = 0; begin < bytes.size();) {
    size_t end = bytes.find('\n', begin);
    const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
    if (end == std::string_view::npos) end = bytes.size();
    if (end > begin && bytes[end - 1] == '\r') --end;
    const std::string_view line = bytes.substr(begin, end - begin);
    begin = next;
    if (lookup.entry) {
      if (line.rfind("**", 0) == 0) break;
      lookup.entry->push_back(Cp1252ToUtf8(line));
    } else if (EqualsNoCaseCp1252(line, header)) {
      lookup.entry.emplace();
    }
  }
  return lookup;

}

std::optional<std::vector<std::string>> CatalogueEntry(const std::vector<std::string>& lines,
                                                       int sessions, int pairs) {
  const std::string header = CatalogueHeader(sessions, pairs);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!EqualsNoCaseCp1252(lines[i], header)) continue;
    std::vector<std::string> block;
    for (size_t j = i + 1; j < lines.size() && lines[j].rfind("**", 0) != 0; ++j)
      block.push_back(lines[j]);
    return block;
  }
  return std::nullopt;
}

std::vector<std::string> CreationText() {
  return {"Choisir le nombre de:", " - Paires, ",
          " - Séances (attention 2 séances sur une journée et 3 séances sur un week end).",
          "          avec 1 séance pouvant être composée de plusieurs mini-séances."};
}

std::vector<std::string> NoEntryText() {
  return {"Choisir le nombre de:", " - Paires,",
          " - séances (attention 2 séances sur une journée et 3 séances sur un week end).",
          "          Avec 1 séances pouvant être composée de plusieurs mini-séances."};
}

}  // namespace ked
