#include "platform/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <thread>

#include "platform/FileSystem.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace ked {
namespace {

std::string BusyMessage(const std::string& path) {
  return "Le fichier " + path +
         " est en cours d'enregistrement par une autre copie du programme : "
         "réessayez dans un instant.";
}

// No lock file beside the target: the target could not be written there either.
std::string CannotLockMessage(const std::string& path, const std::string& reason) {
  return CannotSaveMessage(path, reason);
}

std::mutex firstSourcesMutex;
std::map<std::string, std::string> firstSources;  // file -> the file it starts from

std::optional<std::string> FirstSource(const std::string& path) {
  std::lock_guard<std::mutex> guard(firstSourcesMutex);
  const auto found = firstSources.find(path);
  if (found == firstSources.end()) return std::nullopt;
  return found->second;
}

}  // namespace

void StartFromCopyOf(const std::string& path, const std::string& source) {
  std::lock_guard<std::mutex> guard(firstSourcesMutex);
  firstSources[path] = source;
}

FileLock::FileLock(const std::string& targetPath, std::chrono::milliseconds maxWait) {
  // Beside the file itself: a link and its target are one file to lock.
  const std::string lockPath = LockFilePath(FileBehindLinks(targetPath));
  const auto deadline = std::chrono::steady_clock::now() + maxWait;
  auto pause = std::chrono::milliseconds(2);
#ifdef _WIN32
  HANDLE file = ::CreateFileW(PathFromUtf8(lockPath).wstring().c_str(),
                              GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    message_ = CannotLockMessage(
        targetPath, NewFileErrorReason(error == ERROR_PATH_NOT_FOUND ? ENOENT
                                    : error == ERROR_ACCESS_DENIED ? EACCES
                                    : error == ERROR_WRITE_PROTECT ? EROFS
                                                                   : EIO));
    return;
  }
  for (;;) {
    OVERLAPPED whole{};
    if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      handle_ = reinterpret_cast<std::intptr_t>(file);
      return;
    }
    if (::GetLastError() != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() >= deadline)
      break;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  ::CloseHandle(file);
#else
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  int error = errno;
  // Another user's lock file in a shared folder: a read-only descriptor locks
  // too. None there: the folder itself refused it, which is what to tell.
  if (fd < 0 && error == EACCES) {
    fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) error = errno;
  }
  if (fd < 0) {
    message_ = CannotLockMessage(targetPath, NewFileErrorReason(error));
    return;
  }
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      handle_ = fd;
      return;
    }
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
      break;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  ::close(fd);
#endif
  message_ = BusyMessage(targetPath);
}

FileLock::~FileLock() {
  if (handle_ == kNoHandle) return;
#ifdef _WIN32
  // Closing the handle releases its lock.
  ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
#else
  ::close(static_cast<int>(handle_));
#endif
}

FileResult UpdateFileLocked(const std::string& path, std::size_t maxBytes, const FileMerge& merge,
                            NewFilePermissions permissions, std::chrono::milliseconds maxWait) {
  FileLock lock(path, maxWait);
  if (!lock.locked()) return FileResult::Failure(lock.message());
  FileRead current = ReadWholeFile(path, maxBytes);
  if (current.missing()) {
    if (const auto source = FirstSource(path)) {
      current = ReadWholeFile(*source, maxBytes);
      if (current.missing()) current.bytes.clear();
    }
  }
  if (current.failed()) return FileResult::Failure(current.message);
  const std::optional<std::string> merged = merge(current.bytes);
  if (!merged) return FileResult::Success();
  return WriteWholeFile(path, *merged, permissions);
}

}  // namespace ked
