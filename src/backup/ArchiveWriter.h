#pragma once
#include <string>
#include <vector>

#include "backup/ArchiveFormat.h"
#include "backup/FileCollection.h"

namespace ked::backup {

// Writes the archive of the collected files beside `archivePath` and puts it
// in place once complete (WholeFile.h): a failed write leaves the old archive as
// it was. On failure writeMessage (if given) receives the French message naming
// the file at fault (a file that could not be read, or the archive itself). `progress` hears of the files' bytes
// stored after each chunk.
BackupError WriteArchive(const std::vector<CollectedFile>& files, const std::string& archivePath,
                         const std::string& title, int zlibLevel,
                         std::string* writeMessage = nullptr,
                         const ArchiveProgress& progress = {});

}  // namespace ked::backup
