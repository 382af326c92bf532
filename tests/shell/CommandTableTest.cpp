/*
 * Checks the main window's command table: names stay unique across the 34 buttons, the main menu
 * and popups 1 to 3, menu item names come from captions, Organisation presets are counted, and Alt
 * letters are assigned to captions.
 */
#include "shell/CommandTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace ked {
namespace {

// Walks depth-first, adding each item's name before those of its sub-items.
void CollectNames(const std::vector<MenuCommand>& items, std::vector<std::string>& names) {
  for (const MenuCommand& m : items) {
    names.push_back(m.name);
    CollectNames(m.items, names);
  }
}

TEST(CommandTable, NamesAreUniqueAcrossButtonsMenusAndPopups) {
  std::vector<std::string> names;
  for (const ButtonCommand& b : MainButtons()) names.push_back(b.name);
  CollectNames(MainMenu(), names);
  for (int p = 1; p <= 3; ++p) CollectNames(PopupMenu(p), names);
  std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  EXPECT_EQ(MainButtons().size(), 34u);
}

TEST(CommandTable, MenuItemNamesAreTheCaptionRunTogether) {
  std::vector<std::string> used;
  // The name keeps only ASCII letters of the caption and appends a per-name counter held in used:
  // the second Rapport gets 2.
  EXPECT_EQ(MenuItemName("Vérification mise à jour", used), "Vrificationmisejour1");
  EXPECT_EQ(MenuItemName("&Rapport", used), "Rapport1");
  EXPECT_EQ(MenuItemName("&Rapport", used), "Rapport2");
  EXPECT_EQ(MenuItemName("à &Propos", used), "Propos1");
}

// Only ShowWindow actions opening Organisation are counted, tallied by preset; other presets are
// ignored.
TEST(CommandTable, OnlyTheTypePresetsOfTheOrganisationWindowDiffer) {
  int paires = 0, suisse = 0, none = 0;
  auto count = [&](const Action& a) {
    if (a.kind != ActionKind::ShowWindow || a.window != WindowId::Organisation) return;
    if (a.preset == 0) ++paires;
    else if (a.preset == 1) ++suisse;
    else if (a.preset == kNoTypeSelected) ++none;
  };
  for (const ButtonCommand& b : MainButtons()) count(b.action);
  // The walk is held in a std::function so the lambda can call itself on sub-items.
  std::function<void(const std::vector<MenuCommand>&)> walk = [&](const auto& items) {
    for (const MenuCommand& m : items) {
      count(m.action);
      walk(m.items);
    }
  };
  walk(MainMenu());
  EXPECT_EQ(paires, 1);
  EXPECT_EQ(suisse, 1);
  EXPECT_EQ(none, 3);  // "Propositions Horaires", both "Bonus" commands
}

// Alt letters: one of its own per caption, taken from the caption, never one
// the menu bar holds; a later caption gives way, never an earlier one, and a
// letter an earlier caption could do without is moved to serve a later one.
TEST(CommandTable, AltLettersAreTheCaptionsOwnAndUnique) {
  struct Case {
    const char* what;
    std::vector<std::string> captions;
    std::string taken;
    std::vector<std::string> expected;
  } cases[] = {
      {"first letters", {"Code", "Rapport"}, "", {"&Code", "&Rapport"}},
      {"the same caption twice", {"Appel", "Appel"}, "", {"&Appel", "A&ppel"}},
      {"the menu bar's letters", {"Poule", "Quitter"}, "pq", {"P&oule", "Q&uitter"}},
      {"an earlier caption moves over", {"Ab", "A"}, "", {"A&b", "&A"}},
      {"no letter left", {"Ab", "Ab", "Ab"}, "", {"&Ab", "A&b", "Ab"}},
      {"accents and signs are no letters", {"é.1", "R.N.C."}, "", {"é.1", "&R.N.C."}},
  };
  // taken holds the menu bar's letters in lower case; when letters run out, as for the third Ab,
  // the caption gets no ampersand.
  for (const Case& c : cases) EXPECT_EQ(AltLetterCaptions(c.captions, c.taken), c.expected) << c.what;
}

}  // namespace
}  // namespace ked
