#pragma once
// A seam for tests: the platform's file functions (WholeFile, ReadFileBytes)
// can be told to fail as a sick disk would, for the files whose path contains
// a given text. Nothing in the program sets a fault; tests do, through
// tests/support/FileFaultScope.h. Consulting it costs one atomic load.
#include <string>

namespace ked {

enum class FileFault {
  None,
  Read,      // a read fails (an unreadable or locked file)
  Write,     // a write fails before any byte is written
  DiskFull,  // a write stops half-way: the disk is full
  Flush,     // the flush to disk fails
  Rename,    // the rename of the temporary file over the target fails
};

// Sets the fault for every path containing `pathPart` (every path when empty);
// FileFault::None clears it.
void SetFileFault(FileFault fault, const std::string& pathPart = {});

// Whether `fault` is set for this path.
bool FileFaultHits(FileFault fault, const std::string& path);

// The flushes to the disk guard against a power cut, which no test makes:
// tests that write thousands of files may leave them out to run in seconds.
void SetDiskFlushes(bool on);
bool DiskFlushes();

}  // namespace ked
