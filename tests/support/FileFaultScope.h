#pragma once
// Makes the platform's file functions fail, for the files whose path contains
// a text, while the scope lasts (see platform/FileFaults.h).
#include <string>

#include "platform/FileFaults.h"

namespace ked::test {

class FileFaultScope {
 public:
  explicit FileFaultScope(FileFault fault, const std::string& pathPart = {}) {
    SetFileFault(fault, pathPart);
  }
  ~FileFaultScope() { SetFileFault(FileFault::None); }
  FileFaultScope(const FileFaultScope&) = delete;
  FileFaultScope& operator=(const FileFaultScope&) = delete;
};

// Leaves out the flushes to the disk while it lasts: for tests that write
// thousands of files and check their bytes, never their survival of a power cut.
class NoDiskFlushes {
 public:
  NoDiskFlushes() { SetDiskFlushes(false); }
  ~NoDiskFlushes() { SetDiskFlushes(true); }
  NoDiskFlushes(const NoDiskFlushes&) = delete;
  NoDiskFlushes& operator=(const NoDiskFlushes&) = delete;
};

// Every fault a write can meet, for tables of cases.
inline constexpr FileFault kWriteFaults[] = {FileFault::Write, FileFault::DiskFull,
                                             FileFault::Flush, FileFault::Rename};

inline const char* FileFaultName(FileFault fault) {
  switch (fault) {
    case FileFault::None: return "None";
    case FileFault::Read: return "Read";
    case FileFault::Write: return "Write";
    case FileFault::DiskFull: return "DiskFull";
    case FileFault::Flush: return "Flush";
    case FileFault::Rename: return "Rename";
  }
  return "?";
}

}  // namespace ked::test
