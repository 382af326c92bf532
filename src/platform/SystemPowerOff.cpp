#include "platform/SystemPowerOff.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace ked {

#ifdef _WIN32

bool HasWindowsShutdownApi() { return true; }

bool EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
    return false;
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  bool enabled = ::LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege",
                                         &privileges.Privileges[0].Luid) != FALSE;
  // AdjustTokenPrivileges succeeds even when it could not enable the
  // privilege: only GetLastError tells.
  enabled = enabled &&
            ::AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) != FALSE &&
            ::GetLastError() == ERROR_SUCCESS;
  ::CloseHandle(token);
  return enabled;
}

bool ShutdownPrivilegeEnabled() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  PRIVILEGE_SET wanted{};
  wanted.PrivilegeCount = 1;
  wanted.Control = PRIVILEGE_SET_ALL_NECESSARY;
  BOOL held = FALSE;
  const bool asked =
      ::LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &wanted.Privilege[0].Luid) &&
      ::PrivilegeCheck(token, &wanted, &held);
  ::CloseHandle(token);
  return asked && held;
}

bool PowerOffThroughWindows() {
  EnableShutdownPrivilege();
  return ::ExitWindowsEx(EWX_SHUTDOWN | EWX_POWEROFF,
                         SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED) != FALSE;
}

#else

bool HasWindowsShutdownApi() { return false; }
bool EnableShutdownPrivilege() { return false; }
bool ShutdownPrivilegeEnabled() { return false; }
bool PowerOffThroughWindows() { return false; }

#endif

}  // namespace ked
