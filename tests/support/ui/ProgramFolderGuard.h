#pragma once
// The program's folder of the build (bin/) holds the installation as the
// director gets it: a test gives the program a temporary folder of its own and
// never writes there. A run that leaves a file changed, added or removed there
// fails, naming it.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace ked::test {

class ProgramFolderGuard {
 public:
  explicit ProgramFolderGuard(std::string folder) : folder_(std::move(folder)), before_(Snapshot()) {}

  // True when the folder is as it was; otherwise tells what differs on stderr.
  bool Unchanged() const {
    const auto after = Snapshot();
    bool same = true;
    for (const auto& [name, state] : after) {
      auto it = before_.find(name);
      if (it == before_.end() || it->second != state) {
        std::fprintf(stderr, "A test wrote %s into the program's folder %s\n", name.c_str(), folder_.c_str());
        same = false;
      }
    }
    for (const auto& [name, state] : before_) {
      if (!after.count(name)) {
        std::fprintf(stderr, "A test removed %s from the program's folder %s\n", name.c_str(), folder_.c_str());
        same = false;
      }
    }
    return same;
  }

 private:
  using State = std::pair<std::uintmax_t, std::filesystem::file_time_type>;
  std::map<std::string, State> Snapshot() const {
    std::map<std::string, State> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
      const std::string name = entry.path().filename().string();
      // ked-cli's check that it may write there, from another test running
      // meanwhile; the programs, which the build (not a test) writes there.
      if (name.rfind(".ked-write-test-", 0) == 0 || !entry.is_regular_file(ec)) continue;
      using std::filesystem::perms;
      if ((entry.status(ec).permissions() & perms::owner_exec) != perms::none) continue;
      files[name] = {entry.file_size(ec), entry.last_write_time(ec)};
    }
    return files;
  }

  std::string folder_;
  std::map<std::string, State> before_;
};

}  // namespace ked::test
