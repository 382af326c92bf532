#include "balancing/BalancingMemory.h"

#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/TextLines.h"

namespace ked {

namespace {
void AppendRow(std::string& key, const BalancingStudy& study, int session) {
  for (int t = 1; t <= study.tableCount; ++t) key += study.Flag(session, t) == 1 ? '1' : '0';
}
}  // namespace

std::string StudyKey(const BalancingStudy& study) {
  std::string key =
      std::to_string(study.tableCount) + " " + std::to_string(study.sessionCount) + " ";
  AppendRow(key, study, 1);
  for (int s = 2; s <= study.sessionCount; ++s) {
    key += "+";
    AppendRow(key, study, s);
  }
  return key;
}

size_t FindStudy(const std::vector<std::string>& lines, const std::string& key) {
  size_t found = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].compare(0, key.size(), key) == 0) found = i + 1;
  return found;
}

std::string StudyLine(const BalancingStudy& study) {
  return StudyKey(study) + " " + InitialOrderText(study.Ranks(), study.tableCount);
}

void StoreStudy(std::vector<std::string>& lines, size_t number, const BalancingStudy& study) {
  if (number >= 1 && number <= lines.size())
    lines[number - 1] = StudyLine(study);
  else
    lines.push_back(StudyLine(study));
}

std::string MemorisedOrder(const std::string& line) {
  size_t at = 0;
  for (int spaces = 0; spaces < 3; ++spaces) {
    at = line.find(' ', at);
    if (at == std::string::npos) return "";
    ++at;
  }
  return line.substr(at);
}

std::vector<std::string> MemoryLines(const std::string& bytes) {
  return SplitLines(Cp1252ToUtf8(bytes));
}

std::string MemoryBytes(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return Utf8ToCp1252(text);
}

size_t ForgetOldestStudies(std::vector<std::string>& lines, size_t kept, size_t maxBytes) {
  const auto bytesOf = [](const std::string& line) { return Utf8ToCp1252(line).size() + 2; };
  size_t total = 0;
  for (const std::string& line : lines) total += bytesOf(line);
  std::vector<bool> forgotten(lines.size(), false);
  size_t count = 0;
  for (size_t i = 0; i < lines.size() && total > maxBytes; ++i) {
    if (i + 1 == kept) continue;
    total -= bytesOf(lines[i]);
    forgotten[i] = true;
    ++count;
  }
  size_t next = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (forgotten[i]) continue;
    if (next != i) lines[next] = std::move(lines[i]);
    ++next;
  }
  lines.resize(next);
  return count;
}

std::optional<std::vector<std::string>> OpenMemory(const std::string& path) {
  if (!FileExists(path) && !WriteFileBytes(path, "")) return std::nullopt;
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return MemoryLines(*bytes);
}

bool WriteMemory(const std::string& path, const std::vector<std::string>& lines) {
  return WriteFileBytes(path, MemoryBytes(lines));
}

}  // namespace ked
