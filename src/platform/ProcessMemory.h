#pragma once
// The memory the running process has used at most, for tests and benchmarks
// that bound it.
#include <cstdint>

namespace ked {

// Peak resident set (Linux) or peak working set (Windows), in kilobytes; 0 when unknown.
std::int64_t PeakMemoryKilobytes();

}  // namespace ked
