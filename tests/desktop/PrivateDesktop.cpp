#include "PrivateDesktop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace ked::test {
namespace {

void Stop(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
  pid = -1;
}

}  // namespace

bool PrivateDesktop::Start() { return StartServer() && StartWindowManager(); }

bool PrivateDesktop::StartServer() {
  int ready[2];
  if (::pipe(ready) != 0) {
    error_ = std::strerror(errno);
    return false;
  }
  // Xvfb picks a free display itself and writes its number on fd 3 once it
  // accepts clients: no race with other test runs on the machine.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);  // may be fd 3 itself
  posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
  const char* args[] = {"Xvfb",      "-displayfd", "3",        "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp",        "-noreset", nullptr};
  const int rc =
      posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(args), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  if (rc != 0) {
    ::close(ready[0]);
    server_ = -1;
    error_ = std::string("Xvfb: ") + std::strerror(rc);
    return false;
  }
  std::string number;
  char c;
  while (::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(ready[0]);
  if (number.empty()) {
    error_ = "Xvfb gave no display number";
    return false;
  }
  display_ = ":" + number;
  return true;
}

bool PrivateDesktop::StartWindowManager() {
  // openbox runs its start-up command once it manages the screen.
  std::string readyPattern =
      (std::filesystem::temp_directory_path() / "ked-desktop-XXXXXX").string();
  const int fd = ::mkstemp(readyPattern.data());
  if (fd < 0) {
    error_ = std::strerror(errno);
    return false;
  }
  ::close(fd);
  std::filesystem::remove(readyPattern);
  const std::string startup = "touch " + readyPattern;
  std::vector<std::string> environment = {"DISPLAY=" + display_};
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "DISPLAY=", 8) != 0) environment.emplace_back(*e);
  std::vector<char*> env;
  for (auto& e : environment) env.push_back(e.data());
  env.push_back(nullptr);
  const char* args[] = {"openbox", "--sm-disable", "--startup", startup.c_str(), nullptr};
  posix_spawn_file_actions_t quiet;  // its notes about menus are of no interest
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const int rc = posix_spawnp(&windowManager_, "openbox", &quiet, nullptr,
                              const_cast<char**>(args), env.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (rc != 0) {
    windowManager_ = -1;
    error_ = std::string("openbox: ") + std::strerror(rc);
    return false;
  }
  for (int i = 0; i < 200 && !std::filesystem::exists(readyPattern); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool ready = std::filesystem::exists(readyPattern);
  std::filesystem::remove(readyPattern);
  if (!ready) error_ = "openbox did not start";
  return ready;
}

PrivateDesktop::~PrivateDesktop() {
  Stop(windowManager_);
  Stop(server_);
}

}  // namespace ked::test
