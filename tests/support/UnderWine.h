#pragma once
// Whether the test runs under Wine rather than on Windows itself: a few things
// of a real desktop (a pipe between two parts of one thread, the pointer of
// the offscreen platform) are not there, and the tests that need them say so.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace ked::test {

inline bool UnderWine() {
#ifdef _WIN32
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}

}  // namespace ked::test
