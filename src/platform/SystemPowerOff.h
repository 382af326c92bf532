#pragma once
// Switching the computer off through Windows itself: the privilege
// "SeShutdownPrivilege" enabled in the program's own access token, then a
// shutdown with power-off that does not force other programs to close. Plain
// C++ over the Windows API, so that the cross-build compiles and tests it.
// Elsewhere these do nothing and answer false: on Linux the desktop layer asks
// logind over D-Bus (platform/ui/QtPlatform).

namespace ked {

// True where the program is built for Windows.
bool HasWindowsShutdownApi();
// Enables SeShutdownPrivilege in the process token; true when it is enabled.
bool EnableShutdownPrivilege();
// Whether the process token holds SeShutdownPrivilege enabled now.
bool ShutdownPrivilegeEnabled();
// The privilege, then the request to shut down and power off; true when
// Windows accepted the request (the results are not otherwise looked at).
bool PowerOffThroughWindows();

}  // namespace ked
