// Ini files ("Util_Ked.ini", "poules.ini"), which a user may edit or save in
// any encoding: the index, the lookups and the writes merged into the file.
// A key reads the same through the index, through a lookup on the text and
// from the file; a write gives its keys their new values and leaves every other
// key as it was, a value written reads back as it was (quotes and blanks at
// its ends too), adds no line but the keys (and sections) written and takes
// none but theirs; writing the same values again changes nothing; nothing is
// written beside the file but its lock.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/TextFileEncoding.h"
#include "platform/TextLines.h"

namespace {
using namespace ked;
using ked::fuzz::Sandbox;

std::string_view Trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

// The sections and keys a reader of the text would see, as UTF-8 names: the
// program's own, and at most a few of the file's.
std::vector<std::pair<std::string, std::string>> Names(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> names = {
      {"Repertoire", "Lecture"}, {"MiseAjour", "NoValide"}, {"MiseAjour", "Date"}, {"Entité", "Ct_Nm1"}};
  std::optional<std::string> section;
  for (const std::string& line : SplitLines(text)) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.find(']') != std::string_view::npos) {
      section = std::string(Trim(trimmed.substr(1, trimmed.find(']') - 1)));
      continue;
    }
    const std::size_t eq = line.find('=');
    if (!section || trimmed.empty() || trimmed.front() == ';' || eq == std::string::npos) continue;
    names.emplace_back(Cp1252ToUtf8(*section), Cp1252ToUtf8(Trim(std::string_view(line).substr(0, eq))));
    if (names.size() >= 16) break;
  }
  return names;
}

std::map<std::string, int> LineCounts(const std::string& text) {
  std::map<std::string, int> counts;
  for (const std::string& line : SplitLines(text)) ++counts[line];
  return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  // The file as the program reads it, whatever the encoding it was saved in.
  const std::string text = TextToCp1252(bytes);
  const IniIndex index(text);
  const auto names = Names(text);

  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string file = sandbox.File("Util_Ked.ini");
  KED_FUZZ_CHECK(WriteFileBytes(file, bytes), "fichier ini non écrit dans le bac à sable");
  const IniSnapshot snapshot(file);
  KED_FUZZ_CHECK(!snapshot.failed(), "un fichier ini lisible n'est pas lu : " + snapshot.message());

  std::vector<std::optional<std::string>> before;
  for (const auto& [section, key] : names) {
    before.push_back(index.Lookup(section, key));
    const std::string where = "[" + section + "] " + key;
    KED_FUZZ_CHECK(!before.back() || fuzz::IsUtf8(*before.back()), "valeur en UTF-8 mal formé : " + where);
    KED_FUZZ_CHECK(IniLookup(text, section, key) == before.back(), "l'index et la lecture diffèrent : " + where);
    KED_FUZZ_CHECK(snapshot.Get(section, key, "\x01") == before.back().value_or("\x01"),
                   "le fichier et son texte diffèrent : " + where);
  }

  // The pool's folder, the update switch's two keys and a key of the file's own.
  std::vector<IniEntry> entries = {{"Repertoire", "Lecture", "/home/arbitre/Équipes 2026/"},
                                   {"MiseAjour", "NoValide", "1"},
                                   {"MiseAjour", "Date", "14/12/2026"}};
  // (A name with a line break cannot be written as it is: the write makes it a blank.)
  // Its value is another key's, as read, quotes and blanks included: a value
  // written reads back as it was. (Except after a key that starts with "[": a
  // "]" in its value makes its line a section's, in any ini file.)
  const auto OnOneLine = [](const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; };
  for (std::size_t i = 4; i < names.size(); ++i)
    if (OnOneLine(names[i].first + names[i].second)) {
      const std::optional<std::string>& other = before[(i + 1) % names.size()];
      const bool opensSection = names[i].second.starts_with('[') && other &&
                                other->find(']') != std::string::npos;
      entries.push_back({names[i].first, names[i].second,
                         other && OnOneLine(*other) && !opensSection ? *other : "valeur « écrite »"});
      break;
    }
  const FileResult written = WriteIniValues(entries, file);
  KED_FUZZ_CHECK(written.ok, "écriture refusée : " + written.message);
  const std::string after = fuzz::FileBytes(file);
  const IniIndex reread(after);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto& [section, key] = names[i];
    std::optional<std::string> expected = before[i];
    for (const IniEntry& e : entries)
      if (EqualsNoCaseCp1252(Utf8ToCp1252(e.section), Utf8ToCp1252(section)) &&
          EqualsNoCaseCp1252(Utf8ToCp1252(e.key), Utf8ToCp1252(key)))
        expected = e.value;
    KED_FUZZ_CHECK(reread.Lookup(section, key) == expected,
                   "après l'écriture, [" + section + "] " + key + " vaut « " +
                       reread.Lookup(section, key).value_or("(absente)") + " » au lieu de « " +
                       expected.value_or("(absente)") + " »");
  }

  // Not one line more than the keys written (and their new sections), not one
  // line less than those they replaced.
  std::map<std::string, int> removed = LineCounts(text), added = LineCounts(after);
  for (auto it = removed.begin(); it != removed.end();) {
    const int common = std::min(it->second, added[it->first]);
    added[it->first] -= common;
    it->second -= common;
    it = it->second == 0 ? removed.erase(it) : std::next(it);
  }
  int addedLines = 0, removedLines = 0;
  for (const auto& [line, count] : added) {
    if (count == 0) continue;
    bool ours = false;
    // A key's line: its name, then its value as it reads (quoted or bare).
    for (const IniEntry& e : entries) {
      const std::string start = Utf8ToCp1252(e.key) + "=";
      ours = ours || (line.compare(0, start.size(), start) == 0 &&
                      IniLookup("[s]\r\n" + line, "s", e.key) == e.value) ||
             line == "[" + Utf8ToCp1252(e.section) + "]";
    }
    KED_FUZZ_CHECK(ours, "l'écriture a ajouté une ligne qui n'est pas une clé écrite : " + line);
    addedLines += count;
  }
  for (const auto& [line, count] : removed) removedLines += count;
  KED_FUZZ_CHECK(addedLines <= 2 * static_cast<int>(entries.size()),
                 "l'écriture a ajouté plus de lignes que de clés et de sections écrites");
  KED_FUZZ_CHECK(removedLines <= static_cast<int>(entries.size()),
                 "l'écriture a changé plus de lignes que de clés écrites");

  const FileResult again = WriteIniValues(entries, file);
  KED_FUZZ_CHECK(again.ok && fuzz::FileBytes(file) == after, "écrire les mêmes valeurs a changé le fichier");
  for (const auto& [name, content] : fuzz::FolderContents(sandbox.path()))
    KED_FUZZ_CHECK(name == "Util_Ked.ini" || name == "Util_Ked.ini.lock", "écrit à côté du fichier : " + name);
  return 0;
}
