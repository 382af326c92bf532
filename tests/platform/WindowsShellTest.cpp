// What the Windows shell is handed: files with Windows' separators, addresses as
// they are (the shell itself is not started by a test).
#include "platform/WindowsShell.h"

#include <gtest/gtest.h>

namespace ked {
namespace {

TEST(WindowsShell, FilesTakeBackslashesAndAddressesStayAsTheyAre) {
  struct Case { const char* given; const char* handed; };
  const Case cases[] = {
      {"C:/Program Files/Util_Ked/Charte.pdf", "C:\\Program Files\\Util_Ked\\Charte.pdf"},
      {"C:\\Users\\Hélène\\AppData\\Local\\Util_Ked/Appel.doc",
       "C:\\Users\\Hélène\\AppData\\Local\\Util_Ked\\Appel.doc"},
      {"http://www.bridge-belmorie.fr/arbitrage/index.html",
       "http://www.bridge-belmorie.fr/arbitrage/index.html"},
      {"HTTPS://exemple.fr/a/b", "HTTPS://exemple.fr/a/b"},
      {"http:\\\\hote\\page", "http:\\\\hote\\page"},
      {"mailto:util_ked@bridge-belmorie.fr?subject=Util_Ked 13.23.12",
       "mailto:util_ked@bridge-belmorie.fr?subject=Util_Ked 13.23.12"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowsShellTarget(c.given), c.handed) << c.given;
}

}  // namespace
}  // namespace ked
