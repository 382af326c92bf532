#pragma once
// What the archive tells the user when its work stops: French, naming the
// archive and the entry or file at fault, and saying what is wrong.
#include <string>

#include "backup/ArchiveWalk.h"

namespace ked::backup {

// A restore (or a listing) that stopped on `outcome`'s error.
std::string RestoreFailureMessage(const WalkOutcome& outcome, const std::string& archivePath);

// A backup that stopped on `error` while storing `filePath` (empty when the
// fault lay with the archive itself).
std::string BackupFailureMessage(BackupError error, const std::string& archivePath,
                                 const std::string& filePath);

}  // namespace ked::backup
