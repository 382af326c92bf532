#pragma once
// Every file the program writes is written whole or not at all: the bytes go
// to a new temporary file of a unique name in the target's folder, are flushed
// to the disk, and the temporary file is renamed over the target (the folder
// is flushed too, so that a power cut keeps either the old or the new file).
// The old file's permissions are kept. A symbolic link is followed: its
// target is replaced. Anything but a plain file (a device, a pipe, a folder)
// and a read-only file are refused, never replaced. On any failure the
// temporary file is removed, the target is left as it was, and the result
// carries a French message naming the file, for the user. Temporaries that a
// writer killed on the way left behind (untouched for kStaleTemporaryAge)
// are removed at the next write of their file.
//
// Reads are whole too, bounded by a size suited to each file, and tell a
// missing file from one that could not be read; anything but a plain file is
// refused without waiting on it (a pipe with no writer).
#include <chrono>
#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace ked {

// The outcome of a write: ok, or a message for the user naming the file.
struct FileResult {
  bool ok = true;
  std::string message;  // French, empty on success
  std::string reason;   // the system's reason alone, in French, when known

  explicit operator bool() const { return ok; }
  static FileResult Success() { return {}; }
  static FileResult Failure(std::string text, std::string why = {}) {
    return {false, std::move(text), std::move(why)};
  }
};

// Permissions of a file that does not exist yet (an existing file keeps its own).
enum class NewFilePermissions {
  UserDefault,  // what the user's settings give a new file (umask on Linux)
  Private,      // readable by the user alone: files holding passwords
};

// Whether a writer first removes its file's stale temporaries, listing the
// folder; a caller writing many files of one folder sweeps it once instead.
enum class StaleTemporarySweep { BeforeWriting, DoneByCaller };

// Removes the stale temporaries of every file of the folder, in one listing.
void RemoveStaleTemporariesIn(const std::string& folder);

// A whole file written piece by piece (an archive). Nothing replaces the
// target until Commit succeeds; destroyed without it, the temporary is removed.
class WholeFileWriter {
 public:
  explicit WholeFileWriter(std::string path,
                           NewFilePermissions permissions = NewFilePermissions::UserDefault,
                           StaleTemporarySweep sweep = StaleTemporarySweep::BeforeWriting);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  // False once anything failed (then every later call does nothing).
  bool Write(const void* data, std::size_t size);
  bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
  // The modification time the file will bear (the archive's restored files).
  void SetModificationTime(std::time_t when) { modificationTime_ = when; }
  // Flushes, renames over the target, flushes the folder.
  FileResult Commit();
  // Gives up: the temporary is removed, the target untouched.
  void Abandon();

  bool ok() const { return failure_.empty(); }
  const std::string& path() const { return path_; }

 private:
  bool Fail(const std::string& reason);
  bool FlushBuffer();

  std::string path_;    // as asked, for the messages
  std::string target_;  // the file replaced: the path, or its link's target
  std::string temp_;
  int fd_ = -1;
  std::string buffer_;
  std::string failure_;  // the reason, in French, once failed
  std::optional<std::time_t> modificationTime_;
  bool done_ = false;
};

// Writes the file whole with these bytes.
FileResult WriteWholeFile(const std::string& path, std::string_view bytes,
                          NewFilePermissions permissions = NewFilePermissions::UserDefault);

// The outcome of a whole read.
struct FileRead {
  enum class Status { Read, Missing, Failed, TooLarge };
  Status status = Status::Failed;
  std::string bytes;    // the content when read
  std::string message;  // French, naming the file, when it failed (and when missing)

  bool read() const { return status == Status::Read; }
  bool missing() const { return status == Status::Missing; }
  bool failed() const { return status == Status::Failed || status == Status::TooLarge; }
};

// Reads a file whole, refusing one larger than maxBytes (a failure with its message).
FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes);

// How long a temporary of this writer's pattern may lie untouched before it
// counts as left by a writer that died (a write touches it all along).
inline constexpr std::chrono::minutes kStaleTemporaryAge{10};

// Size limits of the program's files, each well above what the file ever holds.
inline constexpr std::size_t kKilobyte = 1024;
inline constexpr std::size_t kMegabyte = 1024 * 1024;

// The French messages, for the callers that build their own.
std::string FileErrorReason(int errnoValue);  // "le disque est plein", ...
// Why no new file could be made in a folder ("accès refusé au dossier", ...).
std::string NewFileErrorReason(int errnoValue);
std::string CannotSaveMessage(const std::string& path, const std::string& reason);
std::string CannotCreateMessage(const std::string& path, const std::string& reason);
std::string CannotReadMessage(const std::string& path, const std::string& reason);
std::string TooLargeMessage(const std::string& path, std::size_t maxBytes);

}  // namespace ked
