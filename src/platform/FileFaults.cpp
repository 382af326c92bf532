#include "platform/FileFaults.h"

#include <atomic>
#include <mutex>

namespace ked {
namespace {

std::atomic<FileFault> activeFault{FileFault::None};
std::atomic<bool> diskFlushes{true};
std::mutex pathMutex;
std::string faultPathPart;

}  // namespace

void SetFileFault(FileFault fault, const std::string& pathPart) {
  std::lock_guard<std::mutex> lock(pathMutex);
  faultPathPart = pathPart;
  activeFault.store(fault);
}

bool FileFaultHits(FileFault fault, const std::string& path) {
  if (activeFault.load(std::memory_order_relaxed) != fault || fault == FileFault::None)
    return false;
  std::lock_guard<std::mutex> lock(pathMutex);
  return path.find(faultPathPart) != std::string::npos;
}

void SetDiskFlushes(bool on) { diskFlushes.store(on); }
bool DiskFlushes() { return diskFlushes.load(std::memory_order_relaxed); }

}  // namespace ked
