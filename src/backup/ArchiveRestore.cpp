#include "backup/ArchiveRestore.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include "backup/DosDate.h"
#include "platform/NoCaseFile.h"
#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/WholeFile.h"

namespace ked::backup {
namespace {
namespace fs = std::filesystem;

class RestoreVisitor : public ArchiveVisitor {
 public:
  RestoreVisitor(std::string folder, const std::vector<std::string>* only)
      : folder_(std::move(folder)), only_(only) {
    if (only_)
      for (const std::string& name : *only_) wanted_.insert(LowerCaseName(name));
  }
  ~RestoreVisitor() override { Abandon(); }

  bool BeginFile(const std::string& name, std::uint32_t dosDate, bool& keep,
                 BackupError& error) override {
    error = BackupError::CannotReadFile;
    const std::string fileName = RestoredFileName(name);
    if (fileName.empty()) return false;
    if (!Wanted(fileName)) {
      keep = false;
      return true;
    }
    if (!folderNames_) {
      std::error_code ec;
      fs::create_directories(PathFromUtf8(folder_), ec);
      if (!fs::is_directory(PathFromUtf8(folder_), ec)) {
        keep = false;  // no folder to restore into: the entry is passed over
        return true;
      }
      // The folder is listed once for the whole restore, not once per file:
      // an archive of many thousand entries restores in linear time.
      RemoveStaleTemporariesIn(folder_);
      folderNames_.emplace(folder_);
    }
    // An existing file of that name in any case is the one replaced.
    diskName_ = folderNames_->NameOf(fileName);
    file_ = std::make_unique<WholeFileWriter>(JoinPath(folder_, diskName_),
                                              NewFilePermissions::UserDefault,
                                              StaleTemporarySweep::DoneByCaller);
    fileName_ = fileName;
    if (!file_->ok()) {
      Failed();
      return false;
    }
    if (const auto date = UnpackDosDate(dosDate)) file_->SetModificationTime(*date);
    keep = true;
    return true;
  }

  bool Write(const unsigned char* data, std::size_t size) override {
    if (!file_) return false;
    if (file_->Write(data, size)) return true;
    Failed();
    return false;
  }

  BackupError EndFile() override {
    if (!file_) return BackupError::CannotReadFile;
    const FileResult written = file_->Commit();
    file_.reset();
    if (written) {
      folderNames_->Add(diskName_);
      restored_.push_back(fileName_);
      return BackupError::None;
    }
    writeMessage_ = written.message;
    return BackupError::CannotReadFile;
  }

  void Abandon() override { file_.reset(); }

  // The message naming the file that could not be written, and why.
  const std::string& WriteMessage() const { return writeMessage_; }
  const std::vector<std::string>& Restored() const { return restored_; }

 private:
  bool Wanted(const std::string& fileName) const {
    return !only_ || wanted_.count(LowerCaseName(fileName)) > 0;
  }

  void Failed() {
    writeMessage_ = file_->Commit().message;  // a failed writer only says why
    file_.reset();
  }

  const std::string folder_;
  const std::vector<std::string>* only_;   // the names to restore; all when null
  std::set<std::string> wanted_;           // and in lower case
  std::optional<FolderNamesNoCase> folderNames_;  // once the folder is there
  std::unique_ptr<WholeFileWriter> file_;  // the file being restored
  std::string fileName_;                   // and its name
  std::string diskName_;                   // spelt as in the folder
  std::vector<std::string> restored_;
  std::string writeMessage_;
};

bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c < 0x20) return false;  // a NUL would cut the name short
  return true;
}

}  // namespace

std::string RestoredFileName(const std::string& storedName) {
  const std::size_t cut = storedName.find_last_of("\\/:");
  const std::string part = cut == std::string::npos ? storedName : storedName.substr(cut + 1);
  return IsPlainName(part) ? Cp1252ToUtf8(part) : std::string();
}

RestoreOutcome RestoreInto(const std::string& archivePath, const std::string& targetFolder,
                           Platform& platform, const ArchiveProgress& progress,
                           const std::vector<std::string>* only) {
  RestoreVisitor visitor(targetFolder, only);
  RestoreOutcome outcome;
  static_cast<WalkOutcome&>(outcome) = WalkArchive(archivePath, platform, visitor, progress);
  if (outcome.error == BackupError::CannotReadFile) outcome.writeMessage = visitor.WriteMessage();
  outcome.restored = visitor.Restored();
  return outcome;
}

}  // namespace ked::backup
