#pragma once
// TBackupFile: writes the template archive from a list of files and restores
// its files into a folder. It shows its own error boxes, except the errors
// that end the whole command (see EndsCommand), which its caller shows.
#include <string>
#include <vector>

#include "backup/ArchiveFormat.h"
#include "platform/Platform.h"

namespace ked::backup {

class TBackupFile {
 public:
  explicit TBackupFile(Platform& platform) : platform_(platform) {}

  static constexpr const char* Version = "5.10";

  // Stored in the archive header, never tested on reading.
  std::string BackupTitle;
  CompressionLevel Compression = CompressionLevel::clMax;
  // Hears of the files' bytes stored or restored, after each chunk.
  ArchiveProgress OnProgress;

  // Stores every file of the list that exists into a new archive, which
  // replaces the old one only once complete; true when complete. When the
  // archive cannot be written, the error box says why in French, naming it.
  bool BackupFiles(const std::vector<std::string>& files, const std::string& archivePath);

  // Restores every entry into `targetFolder`, under the file part of its
  // stored name; true when every entry was restored. An absent archive gives
  // false without a message; otherwise a failure is told in an error box, in
  // French, naming the archive and the entry or file at fault.
  bool RestoreArchive(const std::string& archivePath, const std::string& targetFolder);
  // The same for the entries named `names` alone (compared without regard to
  // case); every other entry is passed over. RestoredFiles() tells which were found.
  bool RestoreFiles(const std::string& archivePath, const std::string& targetFolder,
                    const std::vector<std::string>& names);

  // The error of the last operation, None after a success, and its message.
  BackupError LastError() const { return lastError_; }
  const std::string& LastMessage() const { return lastMessage_; }
  // The file parts the last restore wrote.
  const std::vector<std::string>& RestoredFiles() const { return restored_; }

 private:
  bool Restore(const std::string& archivePath, const std::string& targetFolder,
               const std::vector<std::string>* only);

  Platform& platform_;
  BackupError lastError_ = BackupError::None;
  std::string lastMessage_;
  std::vector<std::string> restored_;
};

}  // namespace ked::backup
