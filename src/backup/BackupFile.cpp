#include "backup/BackupFile.h"

#include "backup/ArchiveMessages.h"
#include "backup/ArchiveRestore.h"
#include "backup/ArchiveWriter.h"
#include "backup/FileCollection.h"
#include "platform/FileIO.h"

namespace ked::backup {

bool TBackupFile::BackupFiles(const std::vector<std::string>& files,
                              const std::string& archivePath) {
  const auto collected = CollectFiles(files, archivePath);
  lastMessage_.clear();
  lastError_ = WriteArchive(collected, archivePath, BackupTitle, ZlibLevel(Compression),
                            &lastMessage_, OnProgress);
  if (lastError_ != BackupError::None)
    platform_.MessageBox(MessageKind::Error, lastMessage_, BtnOk);
  return lastError_ == BackupError::None;
}

bool TBackupFile::RestoreArchive(const std::string& archivePath, const std::string& targetFolder) {
  return Restore(archivePath, targetFolder, nullptr);
}

bool TBackupFile::RestoreFiles(const std::string& archivePath, const std::string& targetFolder,
                               const std::vector<std::string>& names) {
  return Restore(archivePath, targetFolder, &names);
}

bool TBackupFile::Restore(const std::string& archivePath, const std::string& targetFolder,
                          const std::vector<std::string>* only) {
  lastError_ = BackupError::None;
  lastMessage_.clear();
  restored_.clear();
  if (!FileExists(archivePath)) return false;
  const RestoreOutcome outcome =
      RestoreInto(archivePath, targetFolder, platform_, OnProgress, only);
  lastError_ = outcome.error;
  lastMessage_ = RestoreFailureMessage(outcome, archivePath);
  restored_ = outcome.restored;
  // Codes 3 and 5 are the whole command's error: its caller shows them.
  if (!lastMessage_.empty() && !EndsCommand(lastError_))
    platform_.MessageBox(MessageKind::Error, lastMessage_, BtnOk);
  return outcome.ok();
}

}  // namespace ked::backup
