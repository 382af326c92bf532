// A file name proposed from a title: every character a file system refuses in a
// name becomes a dash, so that the name never names a folder or fails.
#include "platform/FileNameFromTitle.h"

#include <gtest/gtest.h>

namespace ked {
namespace {

TEST(FileNameFromTitle, RefusedCharactersBecomeDashesAndTheRestStays) {
  struct Case {
    const char* title;
    const char* name;
  };
  const Case cases[] = {
      {"Barème IMPs / PV", "Barème IMPs - PV"},
      {"Poule A\\B: 1*2?", "Poule A-B- 1-2-"},
      {"\"Coupe\" <Belmorie> | 2026", "-Coupe- -Belmorie- - 2026"},
      {"Ligne\ttab\nfin", "Ligne-tab-fin"},
      {"GaNa : feuilles de route", "GaNa - feuilles de route"},
      {"Équipe Château-Bénézit", "Équipe Château-Bénézit"},
      {"Fin.. ", "Fin"},
      {"  espacé", "espacé"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNameFromTitle(c.title, "Etat"), c.name) << c.title;
}

TEST(FileNameFromTitle, NothingLeftGivesTheFallback) {
  for (const char* title : {"", " ", "...", " . "}) EXPECT_EQ(FileNameFromTitle(title, "Etat"), "Etat");
  // A title of refused characters only still names a file.
  EXPECT_EQ(FileNameFromTitle("/", "Etat"), "-");
}

}  // namespace
}  // namespace ked
