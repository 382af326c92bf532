#pragma once
// Searches paced as on a slow computer, for the tests of what happens while
// one runs: the balancing search now ends before a window's first tick.
#include <chrono>
#include <functional>
#include <thread>

#include "balancing/BalancingSearch.h"

namespace ked::test {

// While it lives, every balancing search calls `pace` before each subtree.
class SearchPaceScope {
 public:
  explicit SearchPaceScope(std::function<void(uint64_t taken)> pace) {
    SetSearchPace(std::move(pace));
  }
  ~SearchPaceScope() { SetSearchPace(nullptr); }
  SearchPaceScope(const SearchPaceScope&) = delete;
  SearchPaceScope& operator=(const SearchPaceScope&) = delete;

  // Each subtree takes `milliseconds` more: thousands of subtrees make
  // seconds, stopped within one of them.
  static std::function<void(uint64_t)> Slow(int milliseconds) {
    return [milliseconds](uint64_t) {
      std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
  }
};

}  // namespace ked::test
