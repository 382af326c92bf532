#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>

#include "platform/FileFaults.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/FilePermissions.h"

#ifdef _WIN32
#include <io.h>
#include <sys/utime.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ked {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr const char* kNotAPlainFile = "ce n'est pas un fichier ordinaire";
constexpr const char* kReadOnlyFile = "le fichier est en lecture seule";


std::string ReasonOfErrno(int error) {
  switch (error) {
    case ENOSPC:
      return "le disque est plein";
#ifdef EDQUOT
    case EDQUOT:
      return "le quota du disque est atteint";
#endif
    case EACCES:
    case EPERM:
#ifdef _WIN32
      return "accès refusé (le fichier est peut-être ouvert dans un autre programme)";
#else
      return "accès refusé";
#endif
    case EROFS:
      return "le disque est en lecture seule";
    case ENOENT:
    case ENOTDIR:
      return "le dossier n'existe pas";
    case EISDIR:
      return "c'est un dossier";
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
      return "le fichier est utilisé par un autre programme";
    case EFBIG:
      return "le fichier est trop grand";
    case EMFILE:
    case ENFILE:
      return "trop de fichiers ouverts";
    case EIO:
      return "erreur d'entrée-sortie du disque";
    default:
      return "erreur système " + std::to_string(error);
  }
}

#ifdef _WIN32
std::string ReasonOfWindowsError(DWORD error) {
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ReasonOfErrno(ENOSPC);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "accès refusé (le fichier est peut-être ouvert dans un autre programme)";
    case ERROR_WRITE_PROTECT:
      return ReasonOfErrno(EROFS);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
      return ReasonOfErrno(ENOENT);
    default:
      return "erreur système " + std::to_string(error);
  }
}

std::wstring Wide(const std::string& utf8) { return PathFromUtf8(utf8).wstring(); }

// Windows refuses a file that another writer is replacing at that moment, or
// that a reader (a virus scanner, another copy) holds without sharing its
// deletion: such a refusal lasts milliseconds, so the attempt is made again,
// for up to two seconds, before it counts. True after waiting for the next try.
bool WaitedAfterPassingRefusal(DWORD error, int attempt) {
  if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt >= 200)
    return false;
  ::Sleep(10);
  return true;
}

// The temporary already bears the old file's permissions and attributes
// (CopyPermissionsAndAttributes): one move puts it in place, atomically, as two
// copies of the program writing at once need.
bool ReplaceOnWindows(const std::string& temp, const std::string& target) {
  const DWORD flags = MOVEFILE_REPLACE_EXISTING | (DiskFlushes() ? MOVEFILE_WRITE_THROUGH : 0);
  for (int attempt = 0;; ++attempt) {
    if (::MoveFileExW(Wide(temp).c_str(), Wide(target).c_str(), flags)) return true;
    if (!WaitedAfterPassingRefusal(::GetLastError(), attempt)) return false;
  }
}

// Opened for reading with every sharing, so that another copy may replace the
// file meanwhile; the refusal met while it does is tried again as above.
int OpenForReading(const std::string& path) {
  const std::wstring wide = Wide(path);
  for (int attempt = 0;; ++attempt) {
    const HANDLE handle =
        ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
      if (fd < 0) {
        ::CloseHandle(handle);
        errno = EMFILE;
      }
      return fd;
    }
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      errno = EISDIR;
      return -1;
    }
    if (WaitedAfterPassingRefusal(error, attempt)) continue;
    errno = error == ERROR_FILE_NOT_FOUND ? ENOENT
            : error == ERROR_PATH_NOT_FOUND ? ENOTDIR
            : error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? EACCES
                                                                                  : EIO;
    return -1;
  }
}
#endif

// A name unlikely to be drawn twice, even by two copies started at once.
std::string RandomLetters() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 draw([] {
    std::random_device device;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(now);
  }());
  std::string letters(8, 'x');
  for (char& c : letters) c = kLetters[draw() % (sizeof kLetters - 1)];
  return letters;
}

int OpenNew(const std::string& path, int mode) {
#ifdef _WIN32
  (void)mode;
  return ::_wopen(Wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
#else
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
#endif
}

void CloseFile(int fd) {
#ifdef _WIN32
  ::_close(fd);
#else
  ::close(fd);
#endif
}

// Writes everything, through interruptions and short writes; errno on failure.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
#ifdef _WIN32
    const int chunk = size > (1u << 30) ? (1 << 30) : static_cast<int>(size);
    const int written = ::_write(fd, data, static_cast<unsigned>(chunk));
#else
    const ssize_t written = ::write(fd, data, size);
#endif
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// ".<name>." + eight letters + ".tmp": the temporaries of one file.
std::string TemporaryPrefix(const std::string& name) { return "." + name + "."; }

constexpr std::size_t kTemporaryLetterCount = 8;

// Whether an entry is a temporary of this writer's pattern for a file of
// that name (any file's when `name` is empty).
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::size_t fixed = kTemporaryLetterCount + 4;  // letters and ".tmp"
  if (entry.size() < fixed + 3 || entry.front() != '.' ||
      entry.compare(entry.size() - 4, 4, ".tmp") != 0)
    return false;
  const std::size_t lettersAt = entry.size() - fixed;
  if (entry[lettersAt - 1] != '.') return false;
  if (name.empty() ? lettersAt < 3 : entry.compare(0, lettersAt, TemporaryPrefix(name)) != 0)
    return false;
  const std::string letters = entry.substr(lettersAt, kTemporaryLetterCount);
  return letters.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos;
}

// A writer killed on the way (kill -9, a power cut) leaves its temporary: the
// next write of the file removes those nobody has touched for a while. A
// living writer touches its own at every flush, well within that time.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto staleBefore = fs::file_time_type::clock::now() - kStaleTemporaryAge;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : PathFromUtf8(folder), ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!IsTemporaryOf(Utf8FromPath(it->path().filename()), name) ||
        !it->is_regular_file(entryError))
      continue;
    const auto written = it->last_write_time(entryError);
    if (!entryError && written < staleBefore) RemoveFile(Utf8FromPath(it->path()));
  }
}

// Why an existing file must not be replaced; empty when it may (or is new).
std::string ReplacementRefusal(const std::string& target) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(PathFromUtf8(target), ec);
  if (status.type() == fs::file_type::not_found) return {};
  if (status.type() == fs::file_type::directory) return ReasonOfErrno(EISDIR);
  if (ec || status.type() != fs::file_type::regular) return kNotAPlainFile;
  // Read-only by its permissions, which an administrator's writes would pass over.
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & kWrite) == fs::perms::none) return kReadOnlyFile;
#ifndef _WIN32
  if (::access(target.c_str(), W_OK) != 0 && errno == EACCES) return kReadOnlyFile;
#endif
  return {};
}

std::string SizeText(std::size_t bytes) {
  if (bytes >= kMegabyte) return std::to_string(bytes / kMegabyte) + " Mo";
  if (bytes >= kKilobyte) return std::to_string(bytes / kKilobyte) + " ko";
  return std::to_string(bytes) + " octets";
}

}  // namespace

std::string FileErrorReason(int errnoValue) { return ReasonOfErrno(errnoValue); }

std::string NewFileErrorReason(int errnoValue) {
  // Refused in a folder that exists: it is the folder that may not be written.
  if (errnoValue == EACCES || errnoValue == EPERM) return "accès refusé au dossier";
  return ReasonOfErrno(errnoValue);
}

std::string CannotSaveMessage(const std::string& path, const std::string& reason) {
  return "Impossible d'enregistrer le fichier " + path + " : " + reason + ".";
}

std::string CannotCreateMessage(const std::string& path, const std::string& reason) {
  return "Impossible de créer le fichier " + path + " : " + reason + ".";
}

std::string CannotReadMessage(const std::string& path, const std::string& reason) {
  return "Impossible de lire le fichier " + path + " : " + reason + ".";
}

std::string TooLargeMessage(const std::string& path, std::size_t maxBytes) {
  return "Le fichier " + path + " est trop volumineux pour être lu : il dépasse " +
         SizeText(maxBytes) + ".";
}

void RemoveStaleTemporariesIn(const std::string& folder) { RemoveStaleTemporaries(folder, ""); }

WholeFileWriter::WholeFileWriter(std::string path, NewFilePermissions permissions,
                                 StaleTemporarySweep sweep)
    : path_(std::move(path)), target_(FileBehindLinks(path_)) {
  const std::filesystem::path target = PathFromUtf8(target_);
  const std::string folder = Utf8FromPath(target.parent_path());
  const std::string name = Utf8FromPath(target.filename());
  if (const std::string refusal = ReplacementRefusal(target_); !refusal.empty()) {
    Fail(refusal);
    return;
  }
  if (sweep == StaleTemporarySweep::BeforeWriting) RemoveStaleTemporaries(folder, name);
  int mode = permissions == NewFilePermissions::Private ? 0600 : 0666;
  std::optional<int> keptMode;
#ifndef _WIN32
  struct stat old{};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) keptMode = old.st_mode & 07777;
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = JoinPath(folder, TemporaryPrefix(name) + RandomLetters() + ".tmp");
    fd_ = OpenNew(candidate, keptMode ? 0600 : mode);
    if (fd_ >= 0) {
      temp_ = candidate;
      break;
    }
    if (errno != EEXIST) {
      Fail(NewFileErrorReason(errno));
      return;
    }
  }
  if (fd_ < 0) {
    Fail("aucun nom de fichier temporaire libre dans son dossier");
    return;
  }
#ifndef _WIN32
  // The replacement has the permissions of the file it replaces.
  if (keptMode) ::fchmod(fd_, static_cast<mode_t>(*keptMode));
#else
  // The replacement has the permissions and attributes of the file it
  // replaces; a new private file is the user's alone from the start. Where the
  // volume keeps none (a FAT key), the file is written all the same.
  if (::GetFileAttributesW(Wide(target_).c_str()) != INVALID_FILE_ATTRIBUTES)
    (void)CopyPermissionsAndAttributes(target_, temp_);
  else if (permissions == NewFilePermissions::Private)
    (void)MakeReadableByUserAlone(temp_);
#endif
  buffer_.reserve(kBufferSize);
}

WholeFileWriter::~WholeFileWriter() { Abandon(); }

bool WholeFileWriter::Fail(const std::string& reason) {
  if (failure_.empty()) failure_ = reason;
  Abandon();
  return false;
}

bool WholeFileWriter::FlushBuffer() {
  if (buffer_.empty()) return true;
  if (FileFaultHits(FileFault::Write, path_)) return Fail(ReasonOfErrno(EIO));
  if (FileFaultHits(FileFault::DiskFull, path_)) {
    WriteAll(fd_, buffer_.data(), buffer_.size() / 2);
    return Fail(ReasonOfErrno(ENOSPC));
  }
  if (!WriteAll(fd_, buffer_.data(), buffer_.size())) return Fail(ReasonOfErrno(errno));
  buffer_.clear();
  return true;
}

bool WholeFileWriter::Write(const void* data, std::size_t size) {
  if (!ok() || done_) return false;
  const char* bytes = static_cast<const char*>(data);
  if (buffer_.size() + size > kBufferSize && !FlushBuffer()) return false;
  if (size >= kBufferSize) {
    buffer_.assign(bytes, size);
    return FlushBuffer();
  }
  buffer_.append(bytes, size);
  return true;
}

FileResult WholeFileWriter::Commit() {
  if (ok() && !done_ && FlushBuffer()) {
    if (modificationTime_) {
#ifdef _WIN32
      struct _utimbuf times{*modificationTime_, *modificationTime_};
      ::_futime(fd_, &times);
#else
      const timespec times[2] = {{*modificationTime_, 0}, {*modificationTime_, 0}};
      ::futimens(fd_, times);
#endif
    }
    bool flushed = true;
    std::string flushError;
    if (DiskFlushes()) {
#ifdef _WIN32
      flushed = ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_))) != 0;
      if (!flushed) flushError = ReasonOfWindowsError(::GetLastError());
#else
      flushed = ::fsync(fd_) == 0;
      if (!flushed) flushError = ReasonOfErrno(errno);
#endif
    }
    if (FileFaultHits(FileFault::Flush, path_)) {
      Fail(ReasonOfErrno(EIO));
    } else if (!flushed) {
      Fail(flushError);
    } else {
      CloseFile(fd_);
      fd_ = -1;
      if (FileFaultHits(FileFault::Rename, path_)) {
        Fail(ReasonOfErrno(EACCES));
      } else {
#ifdef _WIN32
        if (!ReplaceOnWindows(temp_, target_)) Fail(ReasonOfWindowsError(::GetLastError()));
#else
        if (::rename(temp_.c_str(), target_.c_str()) != 0) {
          Fail(ReasonOfErrno(errno));
        } else {
          // The new name itself must reach the disk: flush the folder. A
          // system that cannot (some network folders) has already done its best.
          const std::string folder = Utf8FromPath(PathFromUtf8(target_).parent_path());
          const int dir = !DiskFlushes() ? -1
                                         : ::open(folder.empty() ? "." : folder.c_str(),
                                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
          if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
          }
        }
#endif
        if (ok()) temp_.clear();
      }
    }
  }
  done_ = true;
  if (!ok()) return FileResult::Failure(CannotSaveMessage(path_, failure_), failure_);
  return FileResult::Success();
}

void WholeFileWriter::Abandon() {
  if (fd_ >= 0) CloseFile(fd_);
  fd_ = -1;
  if (!temp_.empty()) RemoveFile(temp_);
  temp_.clear();
  buffer_.clear();
}

FileResult WriteWholeFile(const std::string& path, std::string_view bytes,
                          NewFilePermissions permissions) {
  WholeFileWriter writer(path, permissions);
  writer.Write(bytes);
  return writer.Commit();
}

FileRead ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  FileRead result;
  if (FileFaultHits(FileFault::Read, path)) {
    result.message = CannotReadMessage(path, ReasonOfErrno(EIO));
    return result;
  }
#ifdef _WIN32
  const int fd = OpenForReading(path);
#else
  // Not blocking: a pipe with no writer would hold the open for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
#endif
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = FileRead::Status::Missing;
      result.message = "Le fichier " + path + " n'existe pas.";
    } else {
      result.message = CannotReadMessage(path, ReasonOfErrno(errno));
    }
    return result;
  }
  struct stat info{};
  const bool known = ::fstat(fd, &info) == 0;
  if (known && (info.st_mode & S_IFMT) != S_IFREG) {
    CloseFile(fd);
    result.message = CannotReadMessage(
        path, (info.st_mode & S_IFMT) == S_IFDIR ? ReasonOfErrno(EISDIR) : kNotAPlainFile);
    return result;
  }
  if (info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    CloseFile(fd);
    result.status = FileRead::Status::TooLarge;
    result.message = TooLargeMessage(path, maxBytes);
    return result;
  }
  // The size announced may be wrong (a file growing, a special file): read up
  // to one byte past the limit to know.
  std::string bytes;
  char chunk[kBufferSize];
  for (;;) {
#ifdef _WIN32
    const int got = ::_read(fd, chunk, sizeof chunk);
#else
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
#endif
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      CloseFile(fd);
      result.message = CannotReadMessage(path, ReasonOfErrno(error));
      return result;
    }
    if (got == 0) break;
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      CloseFile(fd);
      result.status = FileRead::Status::TooLarge;
      result.message = TooLargeMessage(path, maxBytes);
      return result;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  CloseFile(fd);
  result.status = FileRead::Status::Read;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace ked
