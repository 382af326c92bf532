#include "backup/ArchiveWalk.h"

#include <cstring>
#include <memory>
#include <utility>

#include "backup/ArchiveSource.h"
#include "backup/ChunkCodec.h"
#include "platform/Cp1252.h"
#include "platform/FileIO.h"

namespace ked::backup {
namespace {

enum class RecordKind { End, File, FileList, NextDisk };

struct Record {
  RecordKind kind = RecordKind::End;
  std::string name;
  std::uint32_t date = 0;
  std::string diskDigits;
};

bool IsDigits(const std::string& s) {
  if (s.size() != 3) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

class Walker {
 public:
  Walker(const std::string& archivePath, Platform& platform, ArchiveVisitor& visitor,
         const ArchiveProgress& progress)
      : archivePath_(archivePath), platform_(platform), visitor_(visitor), progress_(progress),
        packed_(new unsigned char[kMaxCompressedChunk]), plain_(new unsigned char[kChunkSize]) {}

  WalkOutcome Run() {
    WalkOutcome outcome;
    outcome.error = ReadHeader();
    bool inEntry = false;  // a kept entry waits for a possible continuation
    while (outcome.ok()) {
      Record record;
      // A record that cannot be read names no entry, unless it continues one.
      const std::string previous = std::exchange(entry_, std::string());
      outcome.error = ReadRecord(record);
      if (record.kind == RecordKind::NextDisk) entry_ = previous;
      if (!outcome.ok()) {
        // The entry before the damaged record was read to its group end: it
        // is whole, and kept, unless the record says it goes on in a volume.
        if (inEntry && record.kind != RecordKind::NextDisk) {
          inEntry = false;
          (void)visitor_.EndFile();
        }
        break;
      }
      if (record.kind == RecordKind::NextDisk) {
        outcome.error = OpenNextVolume(record.diskDigits, outcome);
        if (!outcome.ok()) break;
        outcome.error = keeping_ ? ReadBlockGroup() : SkipBlockGroup();
        continue;
      }
      if (inEntry) {
        inEntry = false;
        outcome.error = visitor_.EndFile();
        if (!outcome.ok()) break;
      }
      if (record.kind == RecordKind::End) break;
      entry_ = FilePart(record.name);
      if (record.kind == RecordKind::FileList) {
        keeping_ = false;
        outcome.error = SkipBlockGroup();
        continue;
      }
      bool keep = true;
      BackupError refused = BackupError::None;
      if (!visitor_.BeginFile(record.name, record.date, keep, refused)) {
        outcome.error = refused == BackupError::None ? BackupError::CannotReadFile : refused;
        break;
      }
      keeping_ = keep;
      inEntry = keep;
      outcome.error = keep ? ReadBlockGroup() : SkipBlockGroup();
    }
    if (!outcome.ok() && inEntry) visitor_.Abandon();
    if (!outcome.ok()) outcome.entry = entry_;
    return outcome;
  }

 private:
  BackupError ReadHeader() {
    if (!source_.Open(archivePath_)) return BackupError::CannotReadArchive;
    std::int32_t titleLength = 0, totalSize = 0, fileCount = 0;
    if (!source_.ReadInt32(titleLength) || titleLength < 0 || titleLength > kMaxTitleLength ||
        !source_.Skip(titleLength) || !source_.ReadInt32(totalSize) ||
        !source_.ReadInt32(fileCount))
      return BackupError::CannotReadArchive;
    return BackupError::None;
  }

  // Past the header, a record that cannot be read is a damaged entry, reported
  // like a file that cannot be restored.
  BackupError ReadRecord(Record& record) {
    constexpr BackupError kDamaged = BackupError::CannotReadFile;
    std::int32_t length = 0;
    if (!source_.ReadInt32(length) || length < 0 || length > kMaxNameLength ||
        length > source_.Remaining())
      return kDamaged;
    if (length == 0) {
      record.kind = RecordKind::End;
      return BackupError::None;
    }
    record.name.assign(static_cast<std::size_t>(length), '\0');
    if (!source_.ReadBytes(record.name.data(), record.name.size())) return kDamaged;
    if (record.name.compare(0, 9, kNextDiskPrefix) == 0) {
      record.kind = RecordKind::NextDisk;
      record.diskDigits = record.name.substr(9);
      return IsDigits(record.diskDigits) ? BackupError::None : kDamaged;
    }
    record.kind = record.name == kFileListName ? RecordKind::FileList : RecordKind::File;
    std::int32_t date = 0;
    if (!source_.ReadInt32(date)) return kDamaged;
    record.date = static_cast<std::uint32_t>(date);
    return BackupError::None;
  }

  // The user is asked once for the volume; "Annuler" cancels, and a volume
  // still missing after "OK" ends the work. Volumes only go forward, so a
  // mark naming an earlier one cannot send the reading round in a circle.
  BackupError OpenNextVolume(const std::string& digits, WalkOutcome& outcome) {
    source_.Close();
    const int number = std::stoi(digits);
    if (number <= volume_) return BackupError::CannotReadFile;
    volume_ = number;
    const std::string path = VolumePath(archivePath_, digits);
    const std::string text = "Insérez le disque " + std::to_string(number) +
                             " puis cliquez sur OK pour continuer.";
    if (platform_.MessageBox(MessageKind::Information, text, BtnOk | BtnCancel) != BtnOk) {
      outcome.cancelled = true;
      return BackupError::None;
    }
    if (FileExists(path) && source_.Open(path)) return BackupError::None;
    outcome.volume = path;
    return BackupError::MissingVolume;
  }

  // The file part of a stored name, as the messages name the entry (a control
  // character shows as "?").
  static std::string FilePart(const std::string& storedName) {
    const std::size_t cut = storedName.find_last_of("\\/:");
    std::string part = cut == std::string::npos ? storedName : storedName.substr(cut + 1);
    for (char& c : part)
      if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return Cp1252ToUtf8(part);
  }

  bool ReadMagic() {
    char magic[4];
    return source_.ReadBytes(magic, 4) && std::memcmp(magic, kBlockMagic, 4) == 0;
  }

  BackupError ReadBlockGroup() {
    if (!ReadMagic()) return BackupError::CannotReadFile;
    for (;;) {
      std::int32_t n = 0;
      if (!source_.ReadInt32(n)) return BackupError::CannotReadFile;
      if (n == 0) return BackupError::None;
      std::size_t produced = 0;
      if (n > 0) {
        if (n > kMaxCompressedChunk || !source_.ReadBytes(packed_.get(), n))
          return BackupError::CannotReadFile;
        if (!InflateChunk(packed_.get(), static_cast<std::size_t>(n), plain_.get(), produced))
          return BackupError::CompressionError;
      } else {
        const std::int64_t size = -static_cast<std::int64_t>(n);
        if (size > kChunkSize || !source_.ReadBytes(plain_.get(), static_cast<std::size_t>(size)))
          return BackupError::CannotReadFile;
        produced = static_cast<std::size_t>(size);
      }
      if (!visitor_.Write(plain_.get(), produced)) return BackupError::CannotReadFile;
      done_ += produced;
      if (progress_) progress_(done_);
    }
  }

  BackupError SkipBlockGroup() {
    if (!ReadMagic()) return BackupError::InvalidArchiveType;
    for (;;) {
      std::int32_t n = 0;
      if (!source_.ReadInt32(n)) return BackupError::InvalidArchiveType;
      if (n == 0) return BackupError::None;
      if (!source_.Skip(n > 0 ? n : -static_cast<std::int64_t>(n)))
        return BackupError::InvalidArchiveType;
    }
  }

  const std::string archivePath_;
  Platform& platform_;
  ArchiveVisitor& visitor_;
  const ArchiveProgress& progress_;
  std::uint64_t done_ = 0;  // the files' bytes read so far
  ArchiveSource source_;
  bool keeping_ = false;
  int volume_ = 0;     // the number of the volume being read
  std::string entry_;  // the file part of the entry being read
  // The two fixed buffers: one chunk as stored, one as restored.
  std::unique_ptr<unsigned char[]> packed_;
  std::unique_ptr<unsigned char[]> plain_;
};

}  // namespace

std::string VolumePath(const std::string& archivePath, const std::string& digits) {
  const std::size_t slash = archivePath.find_last_of("/\\");
  const std::size_t dot = archivePath.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? archivePath.substr(0, dot) : archivePath) + "." + digits;
}

WalkOutcome WalkArchive(const std::string& archivePath, Platform& platform,
                        ArchiveVisitor& visitor, const ArchiveProgress& progress) {
  return Walker(archivePath, platform, visitor, progress).Run();
}

}  // namespace ked::backup
