#pragma once
// A lock between processes (and threads) on a file the program rewrites: two
// running copies must not both read, change and write it back, or the second
// write erases what the first stored. The lock is held on a file beside the
// target, "<file>.lock", which stays (removing it would let a third copy lock
// a new file while the second still holds the old one): flock on Linux,
// LockFileEx on Windows, released by the system if the process dies. The lock
// of a symbolic link is its target's.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/WholeFile.h"

namespace ked {

// How long a copy waits for another one to finish its write.
inline constexpr std::chrono::milliseconds kFileLockWait{10000};

class FileLock {
 public:
  // Locks the target's lock file, waiting at most maxWait for another holder.
  explicit FileLock(const std::string& targetPath,
                    std::chrono::milliseconds maxWait = kFileLockWait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool locked() const { return handle_ != kNoHandle; }
  // Why the lock was not taken, in French, naming the target.
  const std::string& message() const { return message_; }

  static std::string LockFilePath(const std::string& targetPath) {
    return targetPath + ".lock";
  }

 private:
  static constexpr std::intptr_t kNoHandle = -1;
  std::intptr_t handle_ = kNoHandle;  // a descriptor, or a Windows handle
  std::string message_;
};

// Given the file's current bytes (empty when it does not exist yet), the bytes
// to write, or nothing to leave the file as it is.
using FileMerge = std::function<std::optional<std::string>(const std::string& current)>;

// A file that does not exist yet starts, at its first locked update, from the
// bytes of `source` (the installed copy of a file of the user's folder): a
// failure to read them is that update's failure, told to the user.
void StartFromCopyOf(const std::string& path, const std::string& source);

// A locked read-modify-write: takes the lock, reads the file again under it
// (another copy may have changed it since this one last read), lets `merge`
// fold this copy's changes into what is there, writes the result whole and
// releases the lock. A file that exists but cannot be read (or exceeds
// maxBytes) is never written over: the result is that failure.
FileResult UpdateFileLocked(const std::string& path, std::size_t maxBytes, const FileMerge& merge,
                            NewFilePermissions permissions = NewFilePermissions::UserDefault,
                            std::chrono::milliseconds maxWait = kFileLockWait);

}  // namespace ked
