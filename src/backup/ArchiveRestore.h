#pragma once
#include <string>
#include <vector>

#include "backup/ArchiveWalk.h"

namespace ked::backup {

// The file part of a stored name (after the last '\', '/' or ':'), as UTF-8;
// empty when it cannot name a file of the target folder.
std::string RestoredFileName(const std::string& storedName);

struct RestoreOutcome : WalkOutcome {
  std::vector<std::string> restored;  // the file parts written, in order
};

// Restores the entries of the archive into `targetFolder` under their file
// part: every entry, or with `only`, just those whose file part is one of these
// names (compared without regard to case, as the platform does), the others
// passed over. Each file is written beside its target and put in place once
// complete, so a failed entry leaves the folder's file as it was; the
// outcome's writeMessage then names it and says why.
RestoreOutcome RestoreInto(const std::string& archivePath, const std::string& targetFolder,
                           Platform& platform, const ArchiveProgress& progress = {},
                           const std::vector<std::string>* only = nullptr);

}  // namespace ked::backup
