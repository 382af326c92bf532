#include "platform/FilePermissions.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <aclapi.h>

#include <memory>
#include <vector>

#include "platform/FileSystem.h"
#else
#include <sys/stat.h>
#endif

namespace ked {

#ifdef _WIN32
namespace {
// The user this program runs as, from its process token.
std::vector<unsigned char> CurrentUserSid() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  const bool ok = size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
  ::CloseHandle(token);
  if (!ok) return {};
  const PSID sid = reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
  std::vector<unsigned char> copy(::GetLengthSid(sid));
  if (!::CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid)) return {};
  return copy;
}
}  // namespace

bool MakeReadableByUserAlone(const std::string& path) {
  std::vector<unsigned char> sid = CurrentUserSid();
  if (sid.empty()) return false;
  EXPLICIT_ACCESSW access{};
  access.grfAccessPermissions = GENERIC_ALL;
  access.grfAccessMode = SET_ACCESS;
  access.grfInheritance = NO_INHERITANCE;
  access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
  access.Trustee.TrusteeType = TRUSTEE_IS_USER;
  access.Trustee.ptstrName = reinterpret_cast<LPWSTR>(sid.data());
  PACL acl = nullptr;
  if (::SetEntriesInAclW(1, &access, nullptr, &acl) != ERROR_SUCCESS) return false;
  std::wstring wide = PathFromUtf8(path).wstring();
  // Protected: the folder's permissions (Users may read) are no longer inherited.
  const DWORD result = ::SetNamedSecurityInfoW(
      wide.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
      nullptr, nullptr, acl, nullptr);
  ::LocalFree(acl);
  return result == ERROR_SUCCESS;
}

bool CopyPermissionsAndAttributes(const std::string& from, const std::string& to) {
  std::wstring source = PathFromUtf8(from).wstring(), target = PathFromUtf8(to).wstring();
  bool copied = true;
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                          FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  const DWORD attributes = ::GetFileAttributesW(source.c_str());
  // A new file is marked for archiving already: only other attributes are set.
  const DWORD kept = attributes & kKept;
  if (attributes == INVALID_FILE_ATTRIBUTES)
    copied = false;
  else if ((kept & ~FILE_ATTRIBUTE_ARCHIVE) != 0 && !::SetFileAttributesW(target.c_str(), kept))
    copied = false;
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (::GetNamedSecurityInfoW(source.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  const bool isProtected = ::GetSecurityDescriptorControl(descriptor, &control, &revision) &&
                           (control & SE_DACL_PROTECTED) != 0;
  // Permissions all inherited from the folder are those the temporary, in the
  // same folder, has already: nothing to set (most files, most writes).
  bool ownEntry = isProtected || dacl == nullptr;
  for (DWORD i = 0; !ownEntry && i < dacl->AceCount; ++i) {
    ACE_HEADER* ace = nullptr;
    ownEntry = !::GetAce(dacl, i, reinterpret_cast<void**>(&ace)) || !(ace->AceFlags & INHERITED_ACE);
  }
  if (!ownEntry) {
    ::LocalFree(descriptor);
    return copied;
  }
  const SECURITY_INFORMATION what =
      DACL_SECURITY_INFORMATION |
      (isProtected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
  if (::SetNamedSecurityInfoW(target.data(), SE_FILE_OBJECT, what, nullptr, nullptr, dacl,
                              nullptr) != ERROR_SUCCESS)
    copied = false;
  ::LocalFree(descriptor);
  return copied;
}
#else
bool MakeReadableByUserAlone(const std::string& path) {
  return ::chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

bool CopyPermissionsAndAttributes(const std::string&, const std::string&) { return true; }
#endif

}  // namespace ked
