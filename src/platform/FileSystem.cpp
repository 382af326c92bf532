#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <sys/utime.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/time.h>
#include <unistd.h>
#endif

namespace ked {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
#ifdef _WIN32
  return ::_wfopen(PathFromUtf8(path).c_str(), PathFromUtf8(mode).c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

bool RemoveFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(PathFromUtf8(path), ec) && !ec;
}

bool IsRootedPath(const std::string& path) {
  const std::filesystem::path p = PathFromUtf8(path);
  return p.is_absolute() || p.has_root_directory();
}

std::string EnvironmentVariable(const char* name) {
#ifdef _WIN32
  const wchar_t* value = ::_wgetenv(PathFromUtf8(name).c_str());
  return value ? Utf8FromPath(std::filesystem::path(value)) : std::string();
#else
  const char* value = std::getenv(name);
  return value ? value : "";
#endif
}

std::string FileBehindLinks(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path file = PathFromUtf8(path);
  // A loop of links ends here and is then refused as not a file.
  for (int link = 0; link < 40; ++link) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec)) || ec) break;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return Utf8FromPath(file);
}

bool RenameOver(const std::string& from, const std::string& to) {
  std::error_code ec;
  std::filesystem::rename(PathFromUtf8(from), PathFromUtf8(to), ec);
  return !ec;
}

std::FILE* CreateUniqueFile(std::string& nameTemplate) {
  if (nameTemplate.size() < 6 || nameTemplate.compare(nameTemplate.size() - 6, 6, "XXXXXX") != 0)
    return nullptr;
#ifdef _WIN32
  // No mkstemp in the Windows C library: draw names until one is new.
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 draw(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (size_t i = nameTemplate.size() - 6; i < nameTemplate.size(); ++i)
      nameTemplate[i] = kLetters[draw() % (sizeof kLetters - 1)];
    const int fd = ::_wopen(PathFromUtf8(nameTemplate).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                           _S_IREAD | _S_IWRITE);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, "wb");
    if (!file) ::_close(fd);
    return file;
  }
  return nullptr;
#else
  const int fd = ::mkstemp(nameTemplate.data());
  if (fd < 0) return nullptr;
  ::fchmod(fd, 0644);  // mkstemp makes it private
  std::FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    ::close(fd);
    std::remove(nameTemplate.c_str());
  }
  return file;
#endif
}

bool SetFileModificationTime(std::FILE* file, std::time_t when) {
  // What is still buffered would date the file again when written.
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  struct _utimbuf times{when, when};
  return ::_futime(::_fileno(file), &times) == 0;
#else
  const timespec times[2] = {{when, 0}, {when, 0}};
  return ::futimens(::fileno(file), times) == 0;
#endif
}

bool SetFileModificationTime(const std::string& path, std::time_t when) {
#ifdef _WIN32
  struct _utimbuf times{when, when};
  return ::_wutime(PathFromUtf8(path).c_str(), &times) == 0;
#else
  const timespec times[2] = {{when, 0}, {when, 0}};
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
#endif
}

std::optional<OpenFileFacts> FactsOfOpenFile(std::FILE* file) {
#ifdef _WIN32
  struct _stat64 st{};
  if (::_fstat64(::_fileno(file), &st) != 0) return std::nullopt;
  const bool regular = (st.st_mode & _S_IFMT) == _S_IFREG;
#else
  struct stat st{};
  if (::fstat(::fileno(file), &st) != 0) return std::nullopt;
  const bool regular = S_ISREG(st.st_mode);
#endif
  return OpenFileFacts{regular, static_cast<std::int64_t>(st.st_size), st.st_mtime};
}

std::string ExecutableFolder() {
#ifdef _WIN32
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      name.resize(length);
      break;
    }
    name.resize(name.size() * 2);
  }
  return Utf8FromPath(std::filesystem::path(name).parent_path()) + "\\";
#else
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : Utf8FromPath(exe.parent_path()) + "/";
#endif
}

}  // namespace ked
