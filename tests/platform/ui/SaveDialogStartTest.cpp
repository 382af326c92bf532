// Where the save dialog starts: the seeding file's proposed full path under the
// user's documents stands on its own, a bare name goes into the initial folder.
#include <gtest/gtest.h>

#include "platform/ui/QtPlatform.h"

namespace ked {
namespace {

TEST(SaveDialogStart, AFullPathStandsOnItsOwnAndANameJoinsTheFolder) {
  struct Case { const char* folder; const char* name; const char* start; };
  const Case cases[] = {
      {"/home/arbitre/Documents", "/home/arbitre/Documents/Magic Files/Mouvement/Equilibrage_MCF.txt",
       "/home/arbitre/Documents/Magic Files/Mouvement/Equilibrage_MCF.txt"},
      {"/home/arbitre", "Equilibrage_MCF.txt", "/home/arbitre/Equilibrage_MCF.txt"},
#ifdef _WIN32
      {"C:/Program Files/Util_Ked/",
       "C:/Users/Hélène/Documents\\Magic Files\\Mouvement\\Equilibrage_MCF.txt",
       "C:/Users/Hélène/Documents\\Magic Files\\Mouvement\\Equilibrage_MCF.txt"},
      {"C:\\Users\\arbitre", "C:\\Users\\arbitre\\Equilibrage_MCF.txt",
       "C:\\Users\\arbitre\\Equilibrage_MCF.txt"},
      {"C:\\Users\\arbitre\\", "Equilibrage_MCF.txt", "C:\\Users\\arbitre\\Equilibrage_MCF.txt"},
#endif
  };
  for (const Case& c : cases) {
    FileDialogRequest request;
    request.initialDirectory = c.folder;
    request.fileName = c.name;
    EXPECT_EQ(SaveDialogStart(request), c.start) << c.folder << " + " << c.name;
  }
}

}  // namespace
}  // namespace ked
