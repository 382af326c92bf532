/*
 * Describes the two remote-control tools and finds the chosen one on this computer. Describe gives
 * a tool's name, command and download page, and FindRemoteTool adds where LocateHelperProgram
 * found that command. The two messages build on these fields.
 */
#include "shell/RemoteControl.h"

namespace ked {

namespace {
RemoteTool Describe(const std::string& tool) {
  // Only kTeamViewerTool gets this description; any other text, kAnyDeskTool or not, falls to the
  // other one.
  if (tool == kTeamViewerTool)
    return {"TeamViewer", "teamviewer", "https://www.teamviewer.com/fr/telecharger/linux/", {}};
  return {"AnyDesk", "anydesk", "https://anydesk.com/fr/downloads/linux", {}};
}
}  // namespace

RemoteTool FindRemoteTool(const std::string& tool, const std::string& programFolder) {
  RemoteTool found = Describe(tool);
  found.program = LocateHelperProgram(programFolder, tool, found.command);
  return found;
}

std::string RemoteToolMissingMessage(const RemoteTool& tool) {
  // The name and download page come from Describe, and "\r\r" leaves a blank line in the box.
  return tool.name + " n'est pas installé sur cet ordinateur.\r\rTéléchargez-le pour Linux sur :\r" +
         tool.downloadPage + "\rpuis installez-le et recommencez.";
}

std::string RemoteToolFailedMessage(const RemoteTool& tool) {
  // The path is the one LocateHelperProgram filled in.
  return tool.name + " (" + tool.program.path + ") n'a pas pu être démarré.";
}

}  // namespace ked
