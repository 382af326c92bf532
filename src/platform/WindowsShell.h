#pragma once
// The shell's open operation on Windows: ShellExecuteW with the verb "open", the
// desktop as owner, no parameters, the normal show state; what the program opens
// (a PDF, a Word or Excel template, AnyDesk, an address) opens as if the user had
// double-clicked it. Plain C++ over the Windows API, built and tested by the
// cross-build; elsewhere the desktop layer uses Qt's desktop services.
#include <string>

namespace ked {

// What the shell is handed: a file path with Windows' own separators, an
// address ("http:", "https:", "mailto:") as it is.
std::string WindowsShellTarget(const std::string& pathOrAddress);

// Opens it through the Windows shell; true when the shell accepted it. False
// where the program is not built for Windows.
bool OpenThroughWindowsShell(const std::string& pathOrAddress);

}  // namespace ked
