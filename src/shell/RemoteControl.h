#pragma once
// The remote-control tools that let the committee's helper take over the
// director's computer: which one each command starts, and what the director is
// told when it is not there.
#include <string>

#include "platform/HelperProgram.h"

namespace ked {

inline constexpr const char* kAnyDeskTool = "AnyDesk.exe";
inline constexpr const char* kTeamViewerTool = "TeamViewerQS_fr.exe";

struct RemoteTool {
  std::string name;        // "AnyDesk", "TeamViewer"
  std::string command;     // the Linux command
  std::string downloadPage;
  HelperProgram program;   // where it was found
};

// `tool` is the Windows file name of the assistance ("AnyDesk.exe", "TeamViewerQS_fr.exe").
RemoteTool FindRemoteTool(const std::string& tool, const std::string& programFolder);

// Not installed: where to get it.
std::string RemoteToolMissingMessage(const RemoteTool& tool);
// Installed but it would not start.
std::string RemoteToolFailedMessage(const RemoteTool& tool);

}  // namespace ked
