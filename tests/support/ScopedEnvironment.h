#pragma once
// Sets environment variables (UTF-8 values) for one test and puts back what was
// there before.
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

namespace ked::test {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) Put(name, value);
  }

  // Sets the variable; no value unsets it.
  void Set(const std::string& name, const std::optional<std::string>& value) {
    if (!saved_.count(name)) {
      const std::string old = EnvironmentVariable(name.c_str());
      saved_[name] = old.empty() ? std::nullopt : std::optional<std::string>(old);
    }
    Put(name, value);
  }

 private:
  static void Put(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    ::_wputenv_s(PathFromUtf8(name).c_str(), PathFromUtf8(value.value_or("")).c_str());
#else
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
#endif
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace ked::test
