#pragma once
// `--locale NAME` on a test's command line: the test runs in that locale as
// on a user's desktop in it (LANG, LC_ALL, LANGUAGE), with the locale compiled
// into the build (KED_TEST_LOCALE_DIR) where the system has none of its own.
// Called first thing in main, before Qt takes the locale from the environment.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace ked::test {

inline void UseLocaleFromArguments(int& argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--locale") != 0) continue;
    const std::string name = argv[i + 1];
    for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
    argc -= 2;
#if defined(__unix__)
    setenv("LANG", name.c_str(), 1);
    setenv("LC_ALL", name.c_str(), 1);
    setenv("LANGUAGE", name.substr(0, name.find('_')).c_str(), 1);
#if defined(KED_TEST_LOCALE_DIR)
    if (std::filesystem::exists(std::string(KED_TEST_LOCALE_DIR) + "/" + name))
      setenv("LOCPATH", KED_TEST_LOCALE_DIR, 1);
#endif
    // A run that silently fell back to the C locale would prove nothing.
    if (!std::setlocale(LC_ALL, "")) {
      std::fprintf(stderr, "The locale %s is not available on this system.\n", name.c_str());
      std::exit(2);
    }
#endif
    return;
  }
}

}  // namespace ked::test
