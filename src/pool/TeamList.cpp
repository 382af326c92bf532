#include "pool/TeamList.h"

#include <utility>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/RuntimeConvert.h"
#include "platform/TextFileEncoding.h"
#include "platform/TextLines.h"
#include "platform/WholeFile.h"

namespace ked {

std::array<std::string, 10> SplitFields(std::string_view line) {
  std::array<std::string, 10> fields;
  size_t field = 0;
  for (char c : line) {
    if (c == ';') {
      if (++field == fields.size()) break;
    } else {
      fields[field] += c;
    }
  }
  return fields;
}

namespace {

bool IsTeamLine(std::string_view line) { return !line.empty() && line[0] >= '0' && line[0] <= '9'; }

enum class State { LookingForTitle, TitleLine, LookingForTeams, TeamLines, AfterTeams };

TeamListImport Fail(TeamListImport result, ImportFailure failure, std::string message) {
  result.success = false;
  result.failure = failure;
  result.message = std::move(message);
  return result;
}

// Enough of a line to recognise it in a message.
std::string Shortened(std::string_view line) {
  constexpr size_t kShown = 60;
  if (line.size() <= kShown) return Cp1252ToUtf8(line);
  return Cp1252ToUtf8(line.substr(0, kShown)) + "…";
}

TeamListImport At(TeamListImport result, size_t index, std::string_view line) {
  result.line = static_cast<int>(index) + 1;
  result.lineText = Shortened(line);
  return result;
}

bool IsBlank(std::string_view bytes) {
  return bytes.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

MissingPart MissingAt(State state, std::string_view bytes) {
  switch (state) {
    case State::LookingForTitle:
      return IsBlank(bytes) ? MissingPart::Everything : MissingPart::TitleMarker;
    case State::TitleLine:
      return MissingPart::TitleLine;
    case State::LookingForTeams:
      return MissingPart::TeamMarker;
    case State::TeamLines:
      return MissingPart::EndOfTeams;
    case State::AfterTeams:
      break;
  }
  return MissingPart::None;
}

// A team line's number field, or the runtime's conversion message in error.
bool ReadInteger(const std::string& field, int32_t& value, std::string& error) {
  std::optional<int32_t> read = StrToInt(field);
  if (!read) {
    error = NotAnIntegerMessage(Cp1252ToUtf8(field));
    return false;
  }
  value = *read;
  return true;
}

}  // namespace

TeamListImport ParseTeamList(std::string_view bytes) {
  TeamListImport result;
  Pool& pool = result.pool;
  State state = State::LookingForTitle;
  // A list saved on any system: lines end at CR, LF or CR LF.
  const std::vector<TextLine> lines = LocateLines(bytes, LineEnds::AlsoLoneCr);
  size_t lastTeamLine = 0;
  for (size_t index = 0; index < lines.size() && state != State::AfterTeams; ++index) {
    const std::string_view line = lines[index].In(bytes);
    switch (state) {
      case State::LookingForTitle:
        if (line == "#INTITULE") state = State::TitleLine;
        break;
      case State::TitleLine: {
        const auto f = SplitFields(line);
        if (f[0] != "PAS")
          return Fail(At(std::move(result), index, line), ImportFailure::WrongFileType,
                      kWrongFileTypeMessage);
        pool.title = Cp1252ToUtf8(f[4] + " " + f[5] + " : " + f[6]);
        state = State::LookingForTeams;
        break;
      }
      case State::LookingForTeams:
        if (line == "#INSCRITS_GROUPE") state = State::TeamLines;
        break;
      case State::TeamLines: {
        if (!IsTeamLine(line)) {
          state = State::AfterTeams;  // the rest of the file is ignored
          break;
        }
        if (pool.count == kPoolMaxTeams)
          return Fail(At(std::move(result), index, line), ImportFailure::TooManyTeams,
                      kTooManyTeamsMessage);
        const auto f = SplitFields(line);
        t_equipe team;
        std::string error;
        if (!ReadInteger(f[1], team.indice, error) || !ReadInteger(f[2], team.pte, error) ||
            !ReadInteger(f[3], team.ptp, error) || !ReadInteger(f[4], team.entite, error))
          return Fail(At(std::move(result), index, line), ImportFailure::NotAnInteger, error);
        team.nom1 = Cp1252ToUtf8(f[7]);
        team.nom2 = Cp1252ToUtf8(f[8]);
        team.nom3 = Cp1252ToUtf8(f[9]);
        pool.teams[++pool.count] = std::move(team);
        lastTeamLine = index;
        break;
      }
      case State::AfterTeams:
        break;
    }
  }
  // An odd list is completed so that every round pairs all teams.
  if (pool.count % 2 == 1) pool.teams[++pool.count] = GhostTeam();
  if (state != State::AfterTeams) {
    result.missing = MissingAt(state, bytes);
    if (result.missing == MissingPart::EndOfTeams && pool.count > 0)
      result = At(std::move(result), lastTeamLine, lines[lastTeamLine].In(bytes));
    return Fail(std::move(result), ImportFailure::Incomplete, "");
  }
  result.success = true;
  return result;
}

TeamListImport ImportTeamList(const std::string& path) {
  FileRead read = ReadTextFile(path, kTeamListLimit);
  if (!read.read()) {
    TeamListImport result;
    return Fail(std::move(result), ImportFailure::CannotOpen,
                read.status == FileRead::Status::TooLarge ? read.message
                                                          : CannotOpenFileMessage(path));
  }
  return ParseTeamList(read.bytes);
}

namespace {

std::string WhatIsMissing(MissingPart missing) {
  switch (missing) {
    case MissingPart::Everything:
      return "Le fichier est vide : ce n'est pas une liste d'équipes.";
    case MissingPart::TitleMarker:
      return "Ce fichier n'est pas une liste d'équipes : il n'a pas de ligne « #INTITULE ».";
    case MissingPart::TitleLine:
      return "La liste d'équipes s'arrête à la ligne « #INTITULE » : le fichier est incomplet.";
    case MissingPart::TeamMarker:
      return "La liste d'équipes n'a pas de ligne « #INSCRITS_GROUPE » : le fichier est "
             "incomplet.";
    case MissingPart::EndOfTeams:
      return "La liste d'équipes n'a pas de fin : la ligne « #FIN » qui suit la dernière "
             "équipe manque, le fichier est peut-être incomplet.";
    case MissingPart::None:
      break;
  }
  return "";
}

}  // namespace

std::string ImportFailureText(const TeamListImport& read, const std::string& path) {
  if (read.success) return "";
  // The runtime's file messages name the file already.
  if (read.failure == ImportFailure::CannotOpen) return read.message;
  std::string text = read.failure == ImportFailure::Incomplete ? WhatIsMissing(read.missing)
                                                                : read.message;
  text += "\n\nFichier : " + path;
  if (read.line > 0)
    text += "\nLigne " + std::to_string(read.line) +
            (read.lineText.empty() ? " (vide)" : " : " + read.lineText);
  return text;
}

namespace {
bool RanksBelow(const t_equipe& a, const t_equipe& b) {
  if (a.indice != b.indice) return a.indice < b.indice;
  if (a.ptp != b.ptp) return a.ptp < b.ptp;
  return a.pte < b.pte;
}
}  // namespace

void SortTeams(Pool& pool) {
  // This exchange order decides the numbering of teams with equal keys: keep it.
  for (int i = 1; i <= pool.count; ++i)
    for (int j = i; j <= pool.count; ++j)
      if (RanksBelow(pool.teams[i], pool.teams[j])) std::swap(pool.teams[i], pool.teams[j]);
  for (int k = 1; k <= pool.count; ++k) pool.teams[k].num = static_cast<uint8_t>(k);
  pool.ghost = pool.count > 0 && pool.teams[pool.count].nom2 == kGhostName ? pool.count : 0;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace ked
