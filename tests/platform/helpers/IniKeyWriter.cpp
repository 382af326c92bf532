// ked_ini_key_writer FILE SECTION PREFIX COUNT: writes the keys PREFIX0 to
// PREFIX<COUNT-1> of SECTION one write at a time, as a running copy of the
// program writes its settings; exits 1 at the first write that fails.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/IniFile.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s FILE SECTION PREFIX COUNT\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1], section = argv[2], prefix = argv[3];
  const int count = std::atoi(argv[4]);
  for (int i = 0; i < count; ++i) {
    const std::string key = prefix + std::to_string(i);
    const ked::FileResult result = ked::WritePrivateProfileString(section, key, key, path);
    if (!result) {
      std::fprintf(stderr, "%s\n", result.message.c_str());
      return 1;
    }
  }
  return 0;
}
