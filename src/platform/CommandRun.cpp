#include "platform/CommandRun.h"

#include <array>
#include <cstdio>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace ked {

CommandRun RunCommandLine(const std::string& commandLine) {
  CommandRun run;
#ifdef _WIN32
  // cmd /c drops the first and the last quote of a line that has several:
  // quoted as a whole, the line keeps the quotes of its words.
  const std::string line = "\"" + commandLine + "\"";
  std::FILE* pipe = ::_popen(line.c_str(), "rt");
#else
  std::FILE* pipe = ::popen(commandLine.c_str(), "r");
#endif
  if (!pipe) return run;
  std::array<char, 256> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
#ifdef _WIN32
  run.exitCode = ::_pclose(pipe);
#else
  const int status = ::pclose(pipe);
  run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
  return run;
}

}  // namespace ked
