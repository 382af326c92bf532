// Every help number that F1 may ask for has its own page in the help file.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/FileIO.h"
#include "platform/HelpFile.h"
#include "shell/CommandTable.h"
#include "shell/HelpTopics.h"

namespace ked {
namespace {

TEST(HelpTopics, EveryNumberHasItsOwnPage) {
  const auto content = ReadFileBytes(std::string(KED_SOURCE_DIR) + "/install/Util_Ked.hlp");
  ASSERT_TRUE(content);
  for (const HelpTopic& topic : WindowHelpTopics()) {
    const auto page = FindHelpPage(*content, topic.number);
    ASSERT_TRUE(page) << topic.window << "." << topic.control;
    EXPECT_EQ(page->number, topic.number) << topic.window << "." << topic.control;
    EXPECT_FALSE(page->body.empty()) << topic.number;
  }
}

// The whole F1 table of the main window: each command that bears a number
// opens a page, and the page is about what the command does.
TEST(HelpTopics, EveryCommandOpensThePageOfWhatItDoes) {
  const auto content = ReadFileBytes(std::string(KED_SOURCE_DIR) + "/install/Util_Ked.hlp");
  ASSERT_TRUE(content);
  auto title = [&](int number) {
    const auto page = FindHelpPage(*content, number);
    return page && page->number == number ? page->title : "<pas de page " + std::to_string(number) + ">";
  };
  const std::map<std::string, std::string> buttons = {
      {"TacheBp", "Charte et tarifs"},
      {"BpTarifs", "Charte et tarifs"},
      {"BpAppel", "Appel"},
      {"bprapport", "Rapport d'arbitrage"},
      {"BpFrais", "Documents comptables et frais"},
      {"bpcompte", "Documents comptables et frais"},
      {"BpCommi", "Documents comptables et frais"},
      {"BpWappel", "Appel"},
      {"BpWRapport", "Rapport d'arbitrage"},
      {"BpWFrais", "Documents comptables et frais"},
      {"BpWCompte", "Documents comptables et frais"},
      {"BpWCommi", "Documents comptables et frais"},
      {"RpImpPV", "Barème IMP / PV"},
      {"BpGhana", "Patton suisse : GaNa"},
      {"BpSuise", "Bonus du Patton suisse"},
      {"Button3", "Poule : ordre des tours"},
      {"Button4", "Paires : mouvements inter-séances"},
      {"Button5", "Paires : serpentin optimisé"},
      {"BpHorrairesQuatre", "Propositions d'horaires"},
      {"BpModification", "Configuration pour le comité"},
  };
  for (const ButtonCommand& b : MainButtons()) {
    const auto expected = buttons.find(b.name);
    if (expected == buttons.end()) {
      EXPECT_EQ(b.helpNumber, 0) << b.name << ": a page not in this table";
      continue;
    }
    EXPECT_EQ(title(b.helpNumber), expected->second) << b.name;
  }
  const std::map<std::string, std::string> items = {
      {"&Impression", "Impression des documents"},
      {"&Modéles", "Création d'un fichier Word ou Excel"},
      {"&Charte des arbitres", "Charte et tarifs"},
      {"&Comptable", "Documents comptables et frais"},
      {"&Rapport", "Rapport d'arbitrage"},
      {"&Appel", "Appel (menus)"},
      {"Barème Imps/PV", "Barème IMP / PV"},
      {"Mouvement Inter-Séances", "Paires : mouvements inter-séances"},
      {"Serpentin Optimisé", "Paires : serpentin optimisé"},
      {"Horaires", "Propositions d'horaires"},
      {"Paton Suisse : &GaNa", "Patton suisse : GaNa"},
      {"Paton Suisse : Bonus", "Bonus du Patton suisse"},
      {"Poule : Ordre des &Tours", "Poule : ordre des tours"},
  };
  std::function<void(const std::vector<MenuCommand>&)> walk = [&](const auto& menu) {
    for (const MenuCommand& m : menu) {
      walk(m.items);
      if (m.helpNumber == 0) continue;
      const auto expected = items.find(m.caption);
      ASSERT_NE(expected, items.end()) << m.caption << ": a page not in this table";
      EXPECT_EQ(title(m.helpNumber), expected->second) << m.caption;
    }
  };
  walk(MainMenu());
  for (int popup = 1; popup <= 3; ++popup) walk(PopupMenu(popup));
}

TEST(HelpTopics, EverySecondaryWindowHasAPage) {
  for (const char* window : {"TUtilFMod", "TUtilGhaF", "TPoulFPrg", "TFUtil_Equilibre",
                             "TApropos", "TOrga_FOrga", "TFMouvChoix", "TUtil_FPV"}) {
    bool found = false;
    for (const HelpTopic& topic : WindowHelpTopics())
      found |= topic.window == window && topic.control.empty();
    EXPECT_TRUE(found) << window;
  }
}

}  // namespace
}  // namespace ked
