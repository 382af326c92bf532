#include "backup/ArchiveWriter.h"

#include <cstdio>
#include <memory>

#include "backup/ArchiveMessages.h"
#include "backup/ChunkCodec.h"
#include "backup/DosDate.h"
#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/WholeFile.h"

namespace ked::backup {
namespace {

class Output {
 public:
  explicit Output(WholeFileWriter& file) : file_(file) {}
  bool Int32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 24)};
    return Bytes(b, 4);
  }
  bool Bytes(const void* data, std::size_t size) {
    return file_.Write(data, size);
  }
  bool Text(const std::string& bytes) {
    return Int32(static_cast<std::int32_t>(bytes.size())) && Bytes(bytes.data(), bytes.size());
  }

 private:
  WholeFileWriter& file_;
};

struct Buffers {
  std::unique_ptr<unsigned char[]> plain{new unsigned char[kChunkSize]};
  std::unique_ptr<unsigned char[]> packed{new unsigned char[kChunkSize]};
};

// The files' bytes stored so far, told to the caller after each chunk.
struct Progress {
  const ArchiveProgress& report;
  std::uint64_t done = 0;
  void Add(std::size_t bytes) {
    done += bytes;
    if (report) report(done);
  }
};

BackupError WriteBlockGroup(Output& out, std::FILE* in, int zlibLevel, Buffers& buffers,
                            Progress& progress) {
  if (!out.Bytes(kBlockMagic, 4)) return BackupError::CannotWriteArchive;
  for (;;) {
    const std::size_t size = std::fread(buffers.plain.get(), 1, kChunkSize, in);
    if (size == 0) break;
    std::size_t packedSize = 0;
    switch (DeflateChunk(buffers.plain.get(), size, zlibLevel, buffers.packed.get(), packedSize)) {
      case DeflateOutcome::Compressed:
        if (!out.Int32(static_cast<std::int32_t>(packedSize)) ||
            !out.Bytes(buffers.packed.get(), packedSize))
          return BackupError::CannotWriteArchive;
        break;
      case DeflateOutcome::TooBig:
        if (!out.Int32(-static_cast<std::int32_t>(size)) || !out.Bytes(buffers.plain.get(), size))
          return BackupError::CannotWriteArchive;
        break;
      case DeflateOutcome::Failed:
        return BackupError::CompressionError;
    }
    progress.Add(size);
    if (size < static_cast<std::size_t>(kChunkSize)) break;
  }
  if (std::ferror(in)) return BackupError::CannotReadFile;
  return out.Int32(0) ? BackupError::None : BackupError::CannotWriteArchive;
}

BackupError WriteEntry(Output& out, const CollectedFile& file, int zlibLevel, Buffers& buffers,
                       Progress& progress) {
  if (!out.Text(file.storedName)) return BackupError::CannotWriteArchive;
  std::FILE* in = OpenFile(file.path, "rb");
  if (!in) return BackupError::CannotReadFile;
  const std::optional<OpenFileFacts> facts = FactsOfOpenFile(in);
  if (!facts) {
    std::fclose(in);
    return BackupError::CannotReadFile;
  }
  BackupError error = out.Int32(static_cast<std::int32_t>(PackDosDate(facts->modified)))
                          ? WriteBlockGroup(out, in, zlibLevel, buffers, progress)
                          : BackupError::CannotWriteArchive;
  std::fclose(in);
  return error;
}

BackupError WriteAll(Output& out, const std::vector<CollectedFile>& files,
                     const std::string& title, int zlibLevel, Progress& progress,
                     std::string& failedFile) {
  std::int64_t total = 0;
  for (const auto& f : files) total += f.size;
  // The header's total is a 32-bit field; beyond it only its low bits remain.
  if (!out.Text(Utf8ToCp1252(title)) ||
      !out.Int32(static_cast<std::int32_t>(static_cast<std::uint32_t>(total))) ||
      !out.Int32(static_cast<std::int32_t>(files.size())))
    return BackupError::CannotWriteArchive;
  Buffers buffers;
  for (const auto& file : files) {
    if (!FileExists(file.path)) continue;  // gone since it was collected
    const BackupError error = WriteEntry(out, file, zlibLevel, buffers, progress);
    if (error != BackupError::None) {
      failedFile = file.path;
      return error;
    }
  }
  return out.Int32(0) ? BackupError::None : BackupError::CannotWriteArchive;
}

}  // namespace

BackupError WriteArchive(const std::vector<CollectedFile>& files, const std::string& archivePath,
                         const std::string& title, int zlibLevel, std::string* writeMessage,
                         const ArchiveProgress& report) {
  WholeFileWriter file(archivePath);
  Output out(file);
  Progress progress{report};
  std::string failedFile;
  BackupError error = WriteAll(out, files, title, zlibLevel, progress, failedFile);
  std::string message;
  if (error == BackupError::None) {
    const FileResult written = file.Commit();
    if (!written) error = BackupError::CannotWriteArchive;
    message = written.message;
  } else if (error == BackupError::CannotWriteArchive) {
    message = file.Commit().message;  // the reason the writer met
  }
  if (message.empty()) message = BackupFailureMessage(error, archivePath, failedFile);
  if (writeMessage) *writeMessage = message;
  return error;
}

}  // namespace ked::backup
