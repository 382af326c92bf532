#pragma once
// What a file's permissions say beside its bytes, kept or set as the whole-file
// writes need. A new file that holds passwords (the configuration's FTP and
// SMTP ones) is readable by its user alone: on Linux its mode says so (0600,
// given when it is created); on Windows, where a mode means nothing, its
// permissions are set to the user's alone, no longer inherited from the folder.
#include <string>

namespace ked {

// True once only the user may open the file; false where the system or the
// volume keeps no permissions (a FAT key), the file staying as it was.
bool MakeReadableByUserAlone(const std::string& path);

// On Windows, gives `to` the permissions and the attributes (hidden, system,
// archive) of `from`, as the replacement of that file must keep them; the
// rename that follows keeps what `to` has. Elsewhere the mode is kept by the
// writer itself. False when they could not be read or set.
bool CopyPermissionsAndAttributes(const std::string& from, const std::string& to);

}  // namespace ked
