#include "platform/IniFile.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/FileLock.h"
#include "platform/TextFileEncoding.h"
#include "platform/TextLines.h"

namespace ked {
namespace {

std::string_view Trim(std::string_view v) {
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  return v;
}

// The section a line opens, if it is a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view text) {
  text = Trim(text);
  if (text.size() < 2 || text.front() != '[') return std::nullopt;
  size_t close = text.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(text.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view text) {
  std::string_view trimmed = Trim(text);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  size_t eq = text.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

// Names compare without regard to case: the index holds them folded.
std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c)));
  return folded;
}

// A trimmed value without the pair of quotes around it, if any: what reading keeps.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

std::string ValueOfLine(std::string_view line) {
  return Cp1252ToUtf8(Unquoted(ParseKeyLine(line)->value));
}

// A value holds one line: a line break would start a key of its own.
std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

// A value as its line holds it: a value that reading would change (its blanks
// trimmed, a pair of quotes around it taken off) goes between double quotes,
// which reading takes off again; any other value is written bare.
std::string StoredValue(std::string value) {
  return Unquoted(Trim(value)) == value ? value : '"' + value + '"';
}

}  // namespace

IniIndex::IniIndex(std::string content)
    : content_(std::move(content)), lines_(LocateLines(content_)) {
  Section* current = nullptr;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string_view text = lines_[i].In(content_);
    if (const auto name = SectionName(text)) {
      const auto [entry, added] = sections_.try_emplace(Folded(*name));
      current = added ? &entry->second : nullptr;
      if (current) current->lastLine = i;
      continue;
    }
    if (!current) continue;
    if (!Trim(text).empty()) current->lastLine = i;
    if (const auto kv = ParseKeyLine(text)) current->keys.try_emplace(Folded(kv->key), i);
  }
}

std::optional<std::string> IniIndex::Lookup(const std::string& section,
                                            const std::string& key) const {
  const auto found = sections_.find(Folded(Utf8ToCp1252(section)));
  if (found == sections_.end()) return std::nullopt;
  const auto line = found->second.keys.find(Folded(Utf8ToCp1252(key)));
  if (line == found->second.keys.end()) return std::nullopt;
  return ValueOfLine(lines_[line->second].In(content_));
}

std::optional<std::string> IniLookup(const std::string& content, const std::string& section,
                                     const std::string& key) {
  return IniIndex(content).Lookup(section, key);
}

std::string IniWithValue(const std::string& content, const std::string& section,
                         const std::string& key, const std::string& value) {
  return IniWithValues(content, {{section, key, value}});
}

// Every entry in one pass over the text, as if each were written in turn: a
// key's line is replaced; a new key follows the last non-blank line of its
// section (with the keys added there before it); a new section goes at the
// end. Each added line is indexed as the file read again would find it.
std::string IniWithValues(const std::string& content, const std::vector<IniEntry>& entries) {
  const IniIndex index(content);
  const std::vector<TextLine>& lines = index.lines_;
  // The first section of each name, the first line of each key: one pass.

  struct Added {
    std::string header;              // "[name]" of a new section; empty for an existing one
    std::vector<std::string> lines;  // its keys added, in order
    std::unordered_map<std::string, size_t> keys;
  };
  std::unordered_map<size_t, std::string> replaced;     // line -> its new text
  std::unordered_map<size_t, Added> addedAfter;          // line -> keys added after it
  std::vector<Added> newSections;
  std::unordered_map<std::string, size_t> newSectionOf;  // folded name -> its index

  for (const IniEntry& e : entries) {
    const std::string sectionBytes = OneLine(Utf8ToCp1252(e.section));
    const std::string keyBytes = OneLine(Utf8ToCp1252(e.key));
    const std::string entry = keyBytes + "=" + StoredValue(OneLine(Utf8ToCp1252(e.value)));
    const std::string sectionName = Folded(sectionBytes);
    const std::string keyName = Folded(keyBytes);
    const auto entryKey = ParseKeyLine(entry);

    Added* added = nullptr;
    if (const auto found = index.sections_.find(sectionName); found != index.sections_.end()) {
      if (const auto line = found->second.keys.find(keyName); line != found->second.keys.end()) {
        replaced[line->second] = entry;
        continue;
      }
      added = &addedAfter[found->second.lastLine];
    } else if (const auto known = newSectionOf.find(sectionName); known != newSectionOf.end()) {
      added = &newSections[known->second];
    } else {
      const std::string header = "[" + sectionBytes + "]";
      // Found again under the name the file read again would give it.
      if (const auto name = SectionName(header))
        newSectionOf.try_emplace(Folded(*name), newSections.size());
      newSections.push_back({header, {}, {}});
      added = &newSections.back();
    }
    if (const auto line = added->keys.find(keyName); line != added->keys.end()) {
      added->lines[line->second] = entry;
      continue;
    }
    if (entryKey) added->keys.try_emplace(Folded(entryKey->key), added->lines.size());
    added->lines.push_back(entry);
  }

  std::string out;
  out.reserve(content.size() + 64 * entries.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    const auto replacement = replaced.find(i);
    if (replacement != replaced.end())
      out += replacement->second;
    else
      out.append(content, line.begin, line.end - line.begin);
    std::string_view end(content.data() + line.end, line.next - line.end);
    const auto added = addedAfter.find(i);
    if (added == addedAfter.end()) {
      out += end;
      continue;
    }
    // A section that ends the file without a line end: the keys follow on
    // lines of their own, the last one still without its end.
    const bool ended = !end.empty() && end.back() == '\n';
    out += end;
    if (!ended) out += end.empty() ? "\r\n" : "\n";
    for (size_t k = 0; k < added->second.lines.size(); ++k) {
      out += added->second.lines[k];
      if (ended || k + 1 < added->second.lines.size()) out += "\r\n";
    }
  }
  for (const Added& section : newSections) {
    // A file ending in a lone CR gets its LF: a CR LF of its own would leave
    // that CR inside the last line, in a key's value.
    if (!out.empty() && out.back() != '\n') out += out.back() == '\r' ? "\n" : "\r\n";
    out += section.header + "\r\n";
    for (const std::string& line : section.lines) out += line + "\r\n";
  }
  return out;
}

IniSnapshot::IniSnapshot(const std::string& path) {
  FileRead read = ReadWholeFile(path, kIniFileLimit);
  // A user may have saved it from Notepad, in UTF-8 or UTF-16.
  if (read.read()) index_ = IniIndex(TextToCp1252(read.bytes));
  if (read.failed()) message_ = std::move(read.message);
}

std::string IniSnapshot::Get(const std::string& section, const std::string& key,
                             const std::string& defaultValue) const {
  auto value = index_.Lookup(section, key);
  return value ? *value : defaultValue;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path) {
  return IniSnapshot(path).Get(section, key, defaultValue);
}

FileResult WriteIniValues(const std::vector<IniEntry>& entries, const std::string& path) {
  return UpdateFileLocked(
      path, kIniFileLimit,
      [&](const std::string& current) -> std::optional<std::string> {
        // Written back in the program's own encoding, whatever the user saved.
        const std::string text = TextToCp1252(current);
        std::string merged = IniWithValues(text, entries);
        if (merged == text) return std::nullopt;  // nothing changes: no write
        return merged;
      },
      NewFilePermissions::Private);
}

FileResult WritePrivateProfileString(const std::string& section, const std::string& key,
                                     const std::string& value, const std::string& path) {
  return WriteIniValues({{section, key, value}}, path);
}

}  // namespace ked
