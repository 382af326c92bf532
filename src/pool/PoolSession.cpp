#include "pool/PoolSession.h"

#include "pool/PoolIni.h"
#include "pool/PoolView.h"
#include "pool/Serpentine.h"
#include "pool/TeamList.h"

namespace ked {

namespace {

constexpr const char* kCaptionPrefix = "Util_Ked Gestion de Poules -> ";
constexpr const char* kCreatedCaption = "Util_Ked Gestion de Poules V 1.2 ( pour Validation ) -> ";

// The program's two import messages keep their information box with "Oui";
// the runtime's errors their error box; a file that is no whole list a warning.
void TellFailure(Platform& platform, const TeamListImport& read, const std::string& path) {
  MessageKind kind = MessageKind::Warning;
  MessageButtons buttons = BtnOk;
  switch (read.failure) {
    case ImportFailure::WrongFileType:
    case ImportFailure::TooManyTeams:
      kind = MessageKind::Information;
      buttons = BtnYes;
      break;
    case ImportFailure::NotAnInteger:
    case ImportFailure::CannotOpen:
      kind = MessageKind::Error;
      break;
    case ImportFailure::Incomplete:
    case ImportFailure::None:
      break;
  }
  platform.MessageBox(kind, ImportFailureText(read, path), buttons);
}

}  // namespace

void PoolSession::Activate(const ProgramFiles& files) {
  importDirectory_ = ReadImportDirectory(files);
  activated_ = true;
}

bool PoolSession::Import(Platform& platform, const ProgramFiles& files) {
  FileDialogRequest request;
  request.initialDirectory = importDirectory_;
  request.filter = "Fichier Texte (*.txt)";
  const std::optional<std::string> path = platform.OpenFileDialog(request);
  if (!path) return false;
  // Remembered whatever the outcome, and kept at once: the next activation
  // (after printing, say) reads the file back.
  importDirectory_ = DirectoryOf(*path);
  SaveImportDirectory(platform, files);

  const TeamListImport read = ImportTeamList(*path);
  if (!read.success) {
    TellFailure(platform, read, *path);
    return false;
  }
  pool_ = read.pool;
  SortTeams(pool_);
  loaded_ = true;
  serpentine_ = BuildSerpentine(pool_);
  // The previous pool's order is no order of this one.
  optimised_ = RoundTable{};
  return true;
}

void PoolSession::Close(Platform& platform, const ProgramFiles& files) const {
  SaveImportDirectory(platform, files);
}

void PoolSession::SaveImportDirectory(Platform& platform, const ProgramFiles& files) const {
  if (const FileResult saved = WriteImportDirectory(files, importDirectory_); !saved)
    platform.MessageBox(MessageKind::Error, saved.message, BtnOk);
}

void PoolSession::TakeOptimised(const Pool& searched, const RoundTable& order) {
  if (searched == pool_) optimised_ = order;
}

std::string PoolSession::Caption() const {
  if (loaded_) return kCaptionPrefix + pool_.title;
  return activated_ ? std::string(kCaptionPrefix) + "Vide" : kCreatedCaption;
}

std::vector<std::array<std::string, 6>> PoolSession::TeamRows() const {
  std::vector<std::array<std::string, 6>> rows;
  for (int k = 1; k <= pool_.count; ++k) rows.push_back(TeamRow(pool_.teams[k]));
  return rows;
}

std::vector<std::string> PoolSession::Tabs() const { return RoundTabs(pool_.count); }

std::vector<std::array<std::string, 5>> PoolSession::RoundRows(bool serpentine, int round) const {
  std::vector<std::array<std::string, 5>> rows;
  for (int t = 1; t <= pool_.count / 2; ++t) rows.push_back(TableRow(pool_, Order(serpentine), round, t));
  return rows;
}

}  // namespace ked
