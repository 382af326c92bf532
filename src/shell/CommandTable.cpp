/*
 * Builds, once each, the main window's tables: its buttons, its menu bar and three popup menus,
 * every entry carrying an Action that says what it runs. Small helpers fill Action, ButtonCommand
 * and MenuCommand. The menus are built and then named through one shared list of used names, so
 * object names are unique across the bar and the popups, and the result is kept in a
 * function-local static. The buttons are kept the same way after two per-name changes and
 * GiveAltLetters. GiveAltLetters reads the menu bar's letters, so the first call of MainButtons
 * also builds the menus.
 */
#include "shell/CommandTable.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "platform/ProgramVersion.h"

namespace ked {
namespace {

// presenceTest asks for the missing-file message when the document is absent; the charter, the
// rates and the MCF notices are opened without it.
Action Pdf(const char* file, bool presenceTest) {
  Action a;
  a.kind = ActionKind::OpenDocument;
  a.file = file;
  a.presenceTest = presenceTest;
  return a;
}
Action Export(const char* file) {
  Action a;
  a.kind = ActionKind::ExportTemplate;
  a.file = file;
  return a;
}
// The preset defaults to kNoPreset, which leaves the window's type alone; only the organisation
// window is given 0, 1 or kNoTypeSelected.
Action Show(WindowId w, int preset = kNoPreset) {
  Action a;
  a.kind = ActionKind::ShowWindow;
  a.window = w;
  a.preset = preset;
  return a;
}
Action Kind(ActionKind k) {
  Action a;
  a.kind = k;
  return a;
}
Action Popup(int n) {
  Action a;
  a.kind = ActionKind::OpenPopup;
  a.popup = n;
  return a;
}

// Documents and whether they are opened with a presence test.
Action Code() { return Pdf("code.pdf", true); }
Action Rnc() { return Pdf("RNC.pdf", true); }
Action Rpi() { return Pdf("RPI.pdf", true); }
Action Rked() { return Pdf("RKED.pdf", true); }
Action AppelPdf() { return Pdf("Appel.pdf", true); }
Action RapportPdf() { return Pdf("RapportArbitrage.pdf", true); }
Action FraisPdf() { return Pdf("FicheArbitrage.pdf", true); }
Action ComptablePdf() { return Pdf("DocumentComptable.pdf", true); }
Action Charte() { return Pdf("Charte.pdf", false); }
Action Tarifs() { return Pdf("Tarifs.pdf", false); }
Action Bridgemate() { return Pdf("BridgMat_Pro_Serveur.pdf", false); }
Action McfPaires() { return Pdf("MCF_Paires.pdf", false); }
Action McfQuatre() { return Pdf("MCF_Quatre.pdf", false); }
Action McfTpp() { return Pdf("Magic_Contest_TPP.pdf", false); }
Action McfQlm() { return Pdf("manuel_magic_contest_equipes_QLM.pdf", false); }
Action McfRegional() { return Pdf("MCF_tournois_regionaux.pdf", false); }

// The hint follows from the panel; a hint set afterwards, as for BpWFrais, replaces it.
ButtonCommand Button(const char* name, const char* caption, Action action,
                     Panel panel = Panel::None, int help = 0) {
  ButtonCommand b;
  b.name = name;
  b.caption = caption;
  b.action = std::move(action);
  b.panel = panel;
  b.helpNumber = help;
  if (panel == Panel::Printing) b.hint = kPrintingHint;
  if (panel == Panel::Creation) b.hint = kCreationHint;
  return b;
}

MenuCommand Item(const char* caption, Action action, int help = 0) {
  MenuCommand m;
  m.caption = caption;
  m.action = std::move(action);
  m.helpNumber = help;
  return m;
}
// Sep and Disabled take the command by value and return the changed copy, so they can wrap an Item
// or Sub inline in a list.
MenuCommand Sep(MenuCommand m) {
  m.separatorAfter = true;
  return m;
}
MenuCommand Disabled(MenuCommand m) {
  m.enabled = false;
  return m;
}
MenuCommand Sub(const char* caption, std::vector<MenuCommand> items, int help = 0) {
  MenuCommand m;
  m.caption = caption;
  m.items = std::move(items);
  m.helpNumber = help;
  return m;
}

// A separator "before" an item is one after the item that precedes it.
void SeparatorBefore(std::vector<MenuCommand>& items, const std::string& caption) {
  // The caption must match exactly, "&" included; nothing happens when it is absent or first. In
  // paires, "Mouvement Inter-Séances" is second, so the notice Sub before it gets the separator.
  auto it = std::find_if(items.begin(), items.end(),
                         [&](const MenuCommand& m) { return m.caption == caption; });
  if (it != items.begin() && it != items.end()) std::prev(it)->separatorAfter = true;
}

// Depth first, each item before its own sub-items, so names are numbered in menu order: "&Rapport"
// under Impression becomes Rapport1 and the one under Modéles Rapport2.
void NameItems(std::vector<MenuCommand>& items, std::vector<std::string>& used) {
  for (MenuCommand& m : items) {
    m.name = MenuItemName(m.caption, used);
    NameItems(m.items, used);
  }
}

std::vector<MenuCommand> BuildMainMenu() {
  std::vector<MenuCommand> impression = {
      Sep(Item("&Charte des arbitres", Charte(), 8)),
      Sep(Item("Tarifs Epreuves Fédérales", Tarifs())),
      Item("&Comptable", ComptablePdf(), 5),
      Item("&Frais d'arbitrage", FraisPdf()),
      Sep(Item("&Rapport", RapportPdf(), 4)),
      Item("&Appel", AppelPdf(), 7),
      Sep(Item("Co&mmission d'appel", Kind(ActionKind::PrintAppealCommittee))),
      Sep(Item("Barème Imps/PV", Show(WindowId::Vp), kHelpVp)),
      Item("Manuel Bridgemate Pro", Bridgemate()),
  };
  // The export file names are the same ones the Creation panel's buttons use.
  std::vector<MenuCommand> modeles = {
      Sep(Item("&Rapport", Export("crendarb.doc"), 4)),
      Item("&Appel", Export("Appel.doc"), 7),
      Sep(Item("Co&mmission d'appel", Export("commis.doc"))),
      Item("Document Comptable", Export("DocumentComptable.xls")),
      Item("&Frais d'arbitrage", Export("FicheArbitrage.xls")),
  };
  std::vector<MenuCommand> references = {
      Item("Code International", Code()),
      Item("Règlement National des Compétitions", Rnc()),
      Item("Recueil Permanent national d'Informations", Rpi()),
      Item("Recueil des incidents Belmorie", Rked()),
  };
  std::vector<MenuCommand> paires = {
      Sub("Notice Magic Contest France",
          {Item("Avec Bridgemate", McfTpp()), Item("Sans Bridgemate", McfPaires()),
           Item("Tournoi régional", McfRegional())}),
      Item("Mouvement Inter-Séances", Show(WindowId::Movements), kHelpMovements),
      Item("Serpentin Optimisé", Show(WindowId::Balancing), kHelpBalancing),
      Item("Horaires", Show(WindowId::Organisation, 0), kHelpTimetable),
      Disabled(Item("Initialisation Paramètres MCF", Kind(ActionKind::None))),
  };
  // The items before these two, a Sub and "Horaires", are marked here by the caption that follows
  // them.
  SeparatorBefore(paires, "Mouvement Inter-Séances");
  SeparatorBefore(paires, "Initialisation Paramètres MCF");
  std::vector<MenuCommand> quatre = {
      Sub("Notice Magic Contest France",
          {Item("Avec Bridgemate", McfQlm()), Item("Sans Bridgemate", McfQuatre())}),
      Item("Paton Suisse : &GaNa", Show(WindowId::Gana), kHelpGana),
      Item("Paton Suisse : Bonus", Show(WindowId::Organisation, kNoTypeSelected), kHelpPatton),
      Item("Poule : Ordre des &Tours", Show(WindowId::Pool), kHelpPool),
      Item("Horaires", Show(WindowId::Organisation, 1), kHelpTimetable),
      Disabled(Sub("Initialisation Paramètres MCF",
                   {Disabled(Item("Poule", Kind(ActionKind::None))),
                    Disabled(Item("Suisse", Kind(ActionKind::None))),
                    Disabled(Item("Américain", Kind(ActionKind::None))),
                    Disabled(Item("Baromètre (Poule)", Kind(ActionKind::None)))})),
  };
  SeparatorBefore(quatre, "Paton Suisse : &GaNa");
  SeparatorBefore(quatre, "Initialisation Paramètres MCF");
  // Built apart because no helper sets checkable.
  MenuCommand toggle = Item("Ne pas vérifier automatiquement la mise à jour",
                            Kind(ActionKind::ToggleUpdateCheck));
  toggle.checkable = true;
  std::vector<MenuCommand> aides = {
      Item("Problémes avec Magic Contest", Kind(ActionKind::MagicContestAssistance)),
      Sep(Item("Problème d'arbitrage", Kind(ActionKind::RefereeAssistance))),
      Item("Prise de contrôle à distance (Puis contacter l'aide)",
           Kind(ActionKind::RemoteControl)),
      Sep(Item("Page Web Arbitrage (téléchargement)", Kind(ActionKind::WebPage))),
      toggle,
      Sep(Item("&M'écrire (Remarques, améliorations, ... )", Kind(ActionKind::Mail))),
      Item("à &Propos", Show(WindowId::About)),
  };
  // Each sub-list is moved into its Sub; "Quitter" is the only top-level entry with no sub-menu.
  std::vector<MenuCommand> menu = {
      Sub("&Impression", std::move(impression), 2),
      Sub("&Modéles", std::move(modeles), 3),
      Sub("Références", std::move(references)),
      Sub("par &Paires", std::move(paires)),
      Sub("par &Quatre", std::move(quatre)),
      Sub("Aides/Informations", std::move(aides)),
      Item("Qui&tter", Kind(ActionKind::Quit)),
  };
  return menu;
}

// A popup number other than 1, 2 or 3 gives an empty list.
std::vector<MenuCommand> BuildPopup(int popup) {
  std::vector<MenuCommand> items;
  if (popup == 1) {
    items = {Item("Problèmes avec Magic Contest", Kind(ActionKind::MagicContestAssistance)),
             Item("Problèmes d''arbitrage", Kind(ActionKind::RefereeAssistance)),
             Item("Page Téléchargement logiciels et Mise à jour", Kind(ActionKind::WebPage))};
  } else if (popup == 2) {
    items = {Item("Par Paires avec Bridgemate", McfTpp()),
             Sep(Item("Par Quatre avec Bridgemate", McfQlm())),
             Item("Par Paires sans Bridgemate", McfPaires()),
             Sep(Item("Par Quatre sans Bridgemate", McfQuatre())),
             Item("GaNa sans BridgeMates", Pdf("MCF_GaNa_SansBM.pdf", false)),
             Sep(Item("Américain sans BridgeMates", Pdf("MCF_Americain.pdf", false))),
             Sep(Item("Tournoi Régional", McfRegional())),
             Item("Manuel Bridgemate Pro", Bridgemate())};
  } else if (popup == 3) {
    items = {Item("Accés au R.N.C.", Rnc()), Item("Modification du R.N.C.", Pdf("RNCM.pdf", true))};
  }
  return items;
}

// Names are unique across the main menu and the popups, as in one window.
struct NamedMenus {
  std::vector<MenuCommand> main;
  std::vector<MenuCommand> popups[3];
  // The main menu is named first, then popups 1 to 3, all into one used list. "Manuel Bridgemate
  // Pro" becomes ManuelBridgematePro1 in Impression and ManuelBridgematePro2 in popup 2.
  NamedMenus() {
    std::vector<std::string> used;
    main = BuildMainMenu();
    NameItems(main, used);
    for (int i = 0; i < 3; ++i) {
      popups[i] = BuildPopup(i + 1);
      NameItems(popups[i], used);
    }
  }
};
const NamedMenus& Menus() {
  // Built on the first call and kept for the program's life; C++ makes this initialisation happen
  // once even across threads.
  static const NamedMenus menus;
  return menus;
}

// The letters the menu bar's captions take with their "&".
std::string MenuBarLetters() {
  // For this menu bar the letters are "impqt": "Références" and "Aides/Informations" have no "&".
  std::string letters;
  for (const MenuCommand& m : MainMenu()) {
    const size_t amp = m.caption.find('&');
    // The size check skips an "&" at the very end of a caption.
    if (amp != std::string::npos && amp + 1 < m.caption.size())
      letters += static_cast<char>(std::tolower(static_cast<unsigned char>(m.caption[amp + 1])));
  }
  return letters;
}

// The buttons a director reaches most by the keyboard get their letters
// first: the calculators, the configuration and "Quitter", then the rest in
// the order of the table. A button that does nothing gets none.
void GiveAltLetters(std::vector<ButtonCommand>& buttons) {
  // Names in priority order; a name with no matching button adds nothing.
  static const char* const first[] = {"Button3", "Button4", "Button5", "BpGhana", "BpSuise",
                                      "BpHorrairesQuatre", "RpImpPV", "BpModification", "Button2"};
  std::vector<ButtonCommand*> order;
  for (const char* name : first)
    for (ButtonCommand& b : buttons)
      if (b.name == name) order.push_back(&b);
  // The other buttons follow in table order; the pointer test skips those already placed.
  for (ButtonCommand& b : buttons)
    if (std::find(order.begin(), order.end(), &b) == order.end()) order.push_back(&b);
  std::vector<ButtonCommand*> served;
  std::vector<std::string> captions;
  for (ButtonCommand* b : order) {
    // Every button first shows its plain caption, so one left out of the matching, or one that
    // gets no letter, keeps it.
    b->shownCaption = b->caption;
    // Disabled buttons and those whose action is None, here BtPbXls and Button1, take no letter.
    if (b->enabled && b->action.kind != ActionKind::None) {
      served.push_back(b);
      captions.push_back(b->caption);
    }
  }
  // AltLetterCaptions returns one caption per input in the same order, so shown[i] belongs to
  // served[i].
  const std::vector<std::string> shown = AltLetterCaptions(captions, MenuBarLetters());
  for (size_t i = 0; i < served.size(); ++i) served[i]->shownCaption = shown[i];
}

}  // namespace

std::vector<std::string> AltLetterCaptions(const std::vector<std::string>& captions,
                                           const std::string& taken) {
  // A bipartite matching of captions to letters (Kuhn's augmenting paths),
  // captions tried in order so that the first ones are never left out for
  // later ones.
  auto letterAt = [](const std::string& caption, size_t i) {
    // Only ASCII letters count; the two bytes of an "é" in UTF-8 both give '\0', so "Téléphone"
    // offers t, l, p, h, o and n.
    const unsigned char c = static_cast<unsigned char>(caption[i]);
    return c < 0x80 && std::isalpha(c) ? static_cast<char>(std::tolower(c)) : '\0';
  };
  // owner holds each letter handed out and the caption that has it; position holds the byte index
  // of each caption's letter, npos while it has none.
  std::map<char, size_t> owner;      // letter -> caption
  std::vector<size_t> position(captions.size(), std::string::npos);
  // seen lives for one top-level attempt, so each letter is tried at most once in the search and
  // the recursion ends.
  std::function<bool(size_t, std::set<char>&)> place = [&](size_t k, std::set<char>& seen) {
    // A free letter first, the earliest in the caption; only then one taken
    // from a caption that can move to another.
    for (size_t i = 0; i < captions[k].size(); ++i) {
      const char letter = letterAt(captions[k], i);
      if (letter && taken.find(letter) == std::string::npos && !owner.count(letter)) {
        owner[letter] = k;
        position[k] = i;
        return true;
      }
    }
    // Every letter not in taken is owned by now, or the first loop would have returned; the owner
    // is asked to move, and may itself displace another. With captions "ab" then "a": "ab" takes
    // a, then "a" finds no free letter, "ab" moves to b, and "a" gets a.
    for (size_t i = 0; i < captions[k].size(); ++i) {
      const char letter = letterAt(captions[k], i);
      if (!letter || taken.find(letter) != std::string::npos || !seen.insert(letter).second)
        continue;
      const auto held = owner.find(letter);
      if (held == owner.end() || place(held->second, seen)) {
        owner[letter] = k;
        position[k] = i;
        return true;
      }
    }
    return false;
  };
  // A later caption can displace an earlier one only by giving it another letter, so a caption
  // once served stays served.
  for (size_t k = 0; k < captions.size(); ++k) {
    std::set<char> seen;
    place(k, seen);
  }
  std::vector<std::string> shown = captions;
  for (size_t k = 0; k < captions.size(); ++k) {
    if (position[k] == std::string::npos) continue;
    // The letter the matching settled on for this caption: its first place.
    const char letter = letterAt(captions[k], position[k]);
    // Matching ignores case, so with the letter a, "Appel" becomes "&Appel".
    for (size_t i = 0; i < captions[k].size(); ++i)
      if (letterAt(captions[k], i) == letter && owner.at(letter) == k) {
        shown[k].insert(i, "&");
        break;
      }
  }
  return shown;
}

// Built by an immediately run lambda on the first call, then returned unchanged.
const std::vector<ButtonCommand>& MainButtons() {
  static const std::vector<ButtonCommand> buttons = [] {
    const Panel P = Panel::Printing, C = Panel::Creation;
    std::vector<ButtonCommand> b = {
        Button("TacheBp", "Charte des arbitres du Comité", Charte(), Panel::None, 8),
        Button("BpTarifs", "Tarifs applicables pour la saison", Tarifs(), Panel::None, 8),
        Button("BpAppel", "Appel", AppelPdf(), P, 6),
        Button("bprapport", "Rapport", RapportPdf(), P, 4),
        Button("BpFrais", "Frais Arbitrage", FraisPdf(), P, 5),
        Button("bpcompte", "Comptable", ComptablePdf(), P, 5),
        Button("BpCommi", "Commission d'appel", Kind(ActionKind::PrintAppealCommittee), P, 5),
        Button("BpWappel", "Appel", Export("Appel.doc"), C, 6),
        Button("BpWRapport", "Rapport", Export("crendarb.doc"), C, 4),
        Button("BpWFrais", "Frais Arbitrage", Export("FicheArbitrage.xls"), C, 5),
        Button("BpWCompte", "Comptable", Export("DocumentComptable.xls"), C, 5),
        Button("BpWCommi", "Commission d'appel", Export("commis.doc"), C, 5),
        Button("Bt_Aide", "Aides", Popup(1)),
        Button("BpCode", "Code", Code()),
        Button("BpRnc", "R.N.C.", Popup(3)),
        Button("BtTelephone", "Téléphone", Pdf("Info_joueurs_cigarettes_téléphones.pdf", true)),
        Button("BpRpi", "R.P.I.", Rpi()),
        Button("BpRked", "R.Ked", Rked()),
        Button("BpMcf", "M. C. F.", Popup(2)),
        Button("RpImpPV", "IMP/PV", Show(WindowId::Vp), Panel::None, kHelpVp),
        Button("BpGhana", "Patton Suisse : GANA", Show(WindowId::Gana), Panel::None, kHelpGana),
        Button("BpSuise", "Patton Suisse : Bonus/Tours",
               Show(WindowId::Organisation, kNoTypeSelected), Panel::None, kHelpPatton),
        Button("Button3", "Poule : Ordre des Tours", Show(WindowId::Pool), Panel::None,
               kHelpPool),
        Button("Button4", "Paires : Mouvements Inter-séances", Show(WindowId::Movements),
               Panel::None, kHelpMovements),
        Button("Button5", "Paires : Serpentin Optimisé", Show(WindowId::Balancing), Panel::None,
               kHelpBalancing),
        Button("BpHorrairesQuatre", "Propositions Horaires",
               Show(WindowId::Organisation, kNoTypeSelected), Panel::None, kHelpTimetable),
        Button("BtRecommandations", "Recommandations d'arbitrage",
               Pdf("Recommandations.pdf", true)),
        Button("BtGuide", "Guide pratique d'arbitrage", Pdf("Guide.pdf", true)),
        Button("Button1", "Problèmes d'arbitrage à remonter au format", Kind(ActionKind::None)),
        Button("BtPbDoc", "Texte", Export("ProblemeArbitrage.doc")),
        Button("BtPbXls", "Tableur", Kind(ActionKind::None)),
        Button("BtPbPdf", "P D F", Pdf("ProblemeArbitrage.pdf", true)),
        Button("BpModification", "Pour adapter l'application à un autre Comité",
               Show(WindowId::Config), Panel::None, kHelpConfiguration),
        Button("Button2", "Quitter", Kind(ActionKind::Quit)),
    };
    for (auto& button : b) {
      // BtPbXls is disabled so it gets no Alt letter; BpWFrais swaps the Word hint of its panel
      // for an Excel one.
      if (button.name == "BtPbXls") button.enabled = false;
      if (button.name == "BpWFrais") button.hint = "Création d'un fichier Excel";
    }
    // This comes last, after the enabled flags are final, since only enabled buttons get letters.
    GiveAltLetters(b);
    return b;
  }();
  return buttons;
}

const std::vector<MenuCommand>& MainMenu() { return Menus().main; }

// An out-of-range number returns a static empty list, so the reference stays valid.
const std::vector<MenuCommand>& PopupMenu(int popup) {
  static const std::vector<MenuCommand> none;
  return popup >= 1 && popup <= 3 ? Menus().popups[popup - 1] : none;
}

// "Co&mmission d'appel" gives Commissiondappel1 and "à &Propos" gives Propos1. Counting starts at
// 1, so every name ends in a number.
std::string MenuItemName(const std::string& caption, std::vector<std::string>& used) {
  std::string base;
  for (unsigned char c : caption)
    if (c < 0x80 && std::isalnum(c)) base += static_cast<char>(c);
  // An empty or digit-first name gets "N" in front, so the name never starts with a digit.
  if (base.empty() || std::isdigit(static_cast<unsigned char>(base[0]))) base = "N" + base;
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (std::find(used.begin(), used.end(), name) == used.end()) {
      used.push_back(name);
      return name;
    }
  }
}

std::string MainWindowCaption(const std::string& committeeName) {
  return std::string("Util_Ked ") + ProgramVersion + " : Utilitaire pour le comité " + committeeName;
}

std::string QuitWithUnsavedWorkQuestion(const std::vector<std::string>& unsaved) {
  std::string text = "Des saisies ne sont pas enregistrées et seront perdues :";
  // Each unsaved item goes on its own "\r"-separated line, after "- ".
  for (const std::string& work : unsaved) text += "\r- " + work;
  return text + "\r\rQuitter Util_Ked quand même ?";
}

}  // namespace ked
