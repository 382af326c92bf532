#include "backup/BackupFile.h"

#include "backup/ArchiveRestore.h"
#include "backup/ArchiveWriter.h"
#include "backup/FileCollection.h"
#include "platform/FileIO.h"

namespace ked::backup {

bool TBackupFile::BackupFiles(const std::vector<std::string>& files,
                              const std::string& archivePath) {
  const auto collected = CollectFiles(files, archivePath);
  std::string writeMessage;
  lastError_ = WriteArchive(collected, archivePath, BackupTitle, ZlibLevel(Compression),
                            &writeMessage, OnProgress);
  // The archive itself not written: the French reason, naming it.
  if (lastError_ == BackupError::CannotWriteArchive && !writeMessage.empty())
    platform_.MessageBox(MessageKind::Error, writeMessage, BtnOk);
  else
    Report(lastError_);
  return lastError_ == BackupError::None;
}

bool TBackupFile::RestoreArchive(const std::string& archivePath, const std::string& targetFolder) {
  lastError_ = BackupError::None;
  if (!FileExists(archivePath)) return false;
  const WalkOutcome outcome = RestoreInto(archivePath, targetFolder, platform_, OnProgress);
  lastError_ = outcome.error;
  // A restored file not written: the French reason, naming it.
  if (!outcome.writeMessage.empty())
    platform_.MessageBox(MessageKind::Error, outcome.writeMessage, BtnOk);
  else if (!EndsCommand(lastError_))
    Report(lastError_);
  return outcome.ok();
}

void TBackupFile::Report(BackupError error) {
  if (error != BackupError::None)
    platform_.MessageBox(MessageKind::Error, BackupErrorText(error), BtnOk);
}

}  // namespace ked::backup
