// The balancing memory "Equilibre.txt", which a director may edit, copy from
// another PC or find damaged: the "Optimisation" command, for the studies its
// own lines name and one it lacks, takes a memorised line only when it is a
// true seating of the section (then stores that seating back on its line),
// leaves the file byte for byte when it refuses the line, appends a study it
// did not hold; every other line stays; nothing is written beside the file
// but its lock.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "balancing/BalancingMemory.h"
#include "balancing/MemorisedOptimisation.h"
#include "platform/FileIO.h"
#include "platform/RuntimeConvert.h"

namespace {
using namespace ked;
using ked::fuzz::Sandbox;

// The study a memory line's key "N S rows+rows" names, if it names one.
std::optional<BalancingStudy> StudyOf(const std::string& line) {
  const std::size_t first = line.find(' ');
  const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const auto tables = StrToInt(line.substr(0, first));
  const auto sessions = StrToInt(line.substr(first + 1, second - first - 1));
  if (!tables || *tables < kMinBalancingTables || *tables > kMaxBalancingTables || !sessions ||
      *sessions < 1 || *sessions > kMaxBalancingSessions)
    return std::nullopt;
  BalancingStudy study;
  study.tableCount = *tables;
  study.sessionCount = *sessions;
  std::size_t at = second + 1;
  for (int s = 1; s <= *sessions; ++s) {
    if (s > 1 && (at >= line.size() || line[at++] != '+')) return std::nullopt;
    for (int t = 1; t <= *tables; ++t, ++at) {
      if (at >= line.size() || (line[at] != '0' && line[at] != '1')) return std::nullopt;
      study.SetFlag(s, t, line[at] == '1');
    }
  }
  study.SetRanks(SerpentineOrder(*tables));
  ScoreStudy(study);
  return study;
}

bool IsSeating(const BalancingStudy& study) {
  std::vector<bool> seen(study.tableCount + 1, false);
  for (int t = 1; t <= study.tableCount; ++t) {
    const int rank = study.at(t).E;
    if (rank < 1 || rank > study.tableCount || seen[rank]) return false;
    seen[rank] = true;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  std::vector<BalancingStudy> studies;
  BalancingStudy standard;
  ResetStudy(standard);
  ScoreStudy(standard);
  studies.push_back(standard);
  for (const std::string& line : MemoryLines(bytes)) {
    if (auto study = StudyOf(line)) studies.push_back(*study);
    if (studies.size() >= 6) break;
  }

  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string file = sandbox.File(kBalancingMemoryFileName);
  KED_FUZZ_CHECK(WriteFileBytes(file, bytes), "mémoire non écrite dans le bac à sable");
  for (BalancingStudy study : studies) {
    const std::string before = fuzz::FileBytes(file);
    std::vector<std::string> lines = MemoryLines(before);
    const std::size_t found = FindStudy(lines, StudyKey(study));
    const auto memorised =
        found ? ParseInitialOrder(MemorisedOrder(lines[found - 1]), study.tableCount) : std::nullopt;
    bool searched = false;
    std::string message;
    const auto result = RunMemorisedOptimisation(
        study, file, [] { return true; },
        [&](BalancingStudy& s) {
          searched = true;
          s.SetRanks(SerpentineOrder(s.tableCount));
          ScoreStudy(s);
          return true;
        },
        &message);
    const std::string key = StudyKey(study);
    if (found && !memorised) {
      KED_FUZZ_CHECK(result == MemorisedOptimisation::Result::InvalidLine && !searched,
                     "ligne refusée mais pas dite invalide : " + lines[found - 1]);
      KED_FUZZ_CHECK(fuzz::FileBytes(file) == before, "la mémoire a changé après une ligne refusée");
      continue;
    }
    KED_FUZZ_CHECK(IsSeating(study), "placement retenu qui n'en est pas un : " + key);
    if (found) {
      KED_FUZZ_CHECK(result == MemorisedOptimisation::Result::Memorised && !searched,
                     "ligne mémorisée valide non reprise : " + lines[found - 1]);
      for (int t = 1; t <= study.tableCount; ++t)
        KED_FUZZ_CHECK(study.at(t).E == (*memorised)[t], "placement repris autre que la ligne : " + key);
      lines[found - 1] = StudyLine(study);
    } else {
      KED_FUZZ_CHECK(result == MemorisedOptimisation::Result::Searched && searched,
                     "étude absente non cherchée : " + key);
      lines.push_back(StudyLine(study));
    }
    if (MemoryBytes(lines).size() <= kBalancingMemoryMaxBytes)
      KED_FUZZ_CHECK(fuzz::FileBytes(file) == MemoryBytes(lines) && message.empty(),
                     "la mémoire n'a pas changé de la seule ligne de l'étude : " + key);
    else
      KED_FUZZ_CHECK(fuzz::FileBytes(file).size() <= kBalancingMemoryMaxBytes && !message.empty(),
                     "la mémoire dépasse sa taille sans le dire");
  }
  for (const auto& [name, content] : fuzz::FolderContents(sandbox.path()))
    KED_FUZZ_CHECK(name == kBalancingMemoryFileName || name == std::string(kBalancingMemoryFileName) + ".lock",
                   "écrit à côté de la mémoire : " + name);
  return 0;
}
