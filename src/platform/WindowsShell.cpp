#include "platform/WindowsShell.h"

#include <algorithm>

#include "platform/FileSystem.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <shellapi.h>
#endif

namespace ked {

namespace {
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == (b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
         });
}
}  // namespace

std::string WindowsShellTarget(const std::string& pathOrAddress) {
  for (const char* scheme : {"http:", "https:", "mailto:"})
    if (StartsWithNoCase(pathOrAddress, scheme)) return pathOrAddress;
  std::string path = pathOrAddress;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

bool OpenThroughWindowsShell(const std::string& pathOrAddress) {
#ifdef _WIN32
  const std::wstring target = PathFromUtf8(WindowsShellTarget(pathOrAddress)).wstring();
  const auto result = reinterpret_cast<INT_PTR>(
      ::ShellExecuteW(::GetDesktopWindow(), L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;  // the shell's codes of failure are 32 and less
#else
  (void)pathOrAddress;
  return false;
#endif
}

}  // namespace ked
