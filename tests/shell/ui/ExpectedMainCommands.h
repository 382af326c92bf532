#pragma once
// What each command of the main window must do, written down control by control
// and menu by menu, separators included, apart from the program's own command
// table: the window is checked against this list, never against itself.
#include <string>
#include <utility>
#include <vector>

namespace ked::test {

enum class Does {
  Nothing,            // a heading, or a command that is always disabled
  OpenPdf,            // the file of the program's folder; nothing said when it is absent
  OpenCheckedPdf,     // the same, with the missing-file message when it is absent
  Export,             // the template restored from the archive, then opened
  PrintCommis,        // the preview of commis.frf
  Show,               // shows the window named by `target`
  Popup,              // opens the popup menu numbered by `target`
  McfAssistance,      // the Magic Contest contacts, then AnyDesk.exe on "&Oui"
  RefereeAssistance,  // the refereeing contacts, then TeamViewerQS_fr.exe on "&Oui"
  RemoteControl,      // AnyDesk.exe at once
  WebPage,            // the site's index page
  ToggleUpdateCheck,
  Mail,
  Quit,
};

// The organisation window's competition type after the command: "Paires",
// "Suisse", none selected, or left as it was.
inline constexpr int kPaires = 0;
inline constexpr int kSuisse = 1;
inline constexpr int kNoType = -1;
inline constexpr int kTypeUntouched = -2;

struct Expected {
  std::string caption;          // empty for a separator
  Does does = Does::Nothing;
  std::string target;           // file name, window class, popup number
  int type = kTypeUntouched;
  bool enabled = true;
  std::vector<Expected> items;  // a sub-menu

  bool IsSeparator() const { return caption.empty(); }
};

inline Expected Item(std::string caption, Does does, std::string target = "",
                     int type = kTypeUntouched) {
  Expected e;
  e.caption = std::move(caption);
  e.does = does;
  e.target = std::move(target);
  e.type = type;
  return e;
}
inline Expected Menu(std::string caption, std::vector<Expected> items) {
  Expected e = Item(std::move(caption), Does::Nothing);
  e.items = std::move(items);
  return e;
}
inline Expected Disabled(Expected e) {
  e.enabled = false;
  return e;
}
inline Expected Separator() { return {}; }

struct ExpectedButton {
  std::string name;
  Expected command;
};

inline const std::vector<ExpectedButton>& ExpectedButtons() {
  using D = Does;
  static const std::vector<ExpectedButton> buttons = {
      {"TacheBp", Item("Charte des arbitres du Comité", D::OpenPdf, "Charte.pdf")},
      {"BpTarifs", Item("Tarifs applicables pour la saison", D::OpenPdf, "Tarifs.pdf")},
      {"BpAppel", Item("Appel", D::OpenCheckedPdf, "Appel.pdf")},
      {"bprapport", Item("Rapport", D::OpenCheckedPdf, "RapportArbitrage.pdf")},
      {"BpFrais", Item("Frais Arbitrage", D::OpenCheckedPdf, "FicheArbitrage.pdf")},
      {"bpcompte", Item("Comptable", D::OpenCheckedPdf, "DocumentComptable.pdf")},
      {"BpCommi", Item("Commission d'appel", D::PrintCommis)},
      {"BpWappel", Item("Appel", D::Export, "Appel.doc")},
      {"BpWRapport", Item("Rapport", D::Export, "crendarb.doc")},
      {"BpWFrais", Item("Frais Arbitrage", D::Export, "FicheArbitrage.xls")},
      {"BpWCompte", Item("Comptable", D::Export, "DocumentComptable.xls")},
      {"BpWCommi", Item("Commission d'appel", D::Export, "commis.doc")},
      {"Bt_Aide", Item("Aides", D::Popup, "1")},
      {"BpCode", Item("Code", D::OpenCheckedPdf, "code.pdf")},
      {"BpRnc", Item("R.N.C.", D::Popup, "3")},
      {"BtTelephone",
       Item("Téléphone", D::OpenCheckedPdf, "Info_joueurs_cigarettes_téléphones.pdf")},
      {"BpRpi", Item("R.P.I.", D::OpenCheckedPdf, "RPI.pdf")},
      {"BpRked", Item("R.Ked", D::OpenCheckedPdf, "RKED.pdf")},
      {"BpMcf", Item("M. C. F.", D::Popup, "2")},
      {"RpImpPV", Item("IMP/PV", D::Show, "TUtil_FPV")},
      {"BpGhana", Item("Patton Suisse : GANA", D::Show, "TUtilGhaF")},
      {"BpSuise", Item("Patton Suisse : Bonus/Tours", D::Show, "TOrga_FOrga", kNoType)},
      {"Button3", Item("Poule : Ordre des Tours", D::Show, "TPoulFPrg")},
      {"Button4", Item("Paires : Mouvements Inter-séances", D::Show, "TFMouvChoix")},
      {"Button5", Item("Paires : Serpentin Optimisé", D::Show, "TFUtil_Equilibre")},
      {"BpHorrairesQuatre", Item("Propositions Horaires", D::Show, "TOrga_FOrga", kNoType)},
      {"BtRecommandations",
       Item("Recommandations d'arbitrage", D::OpenCheckedPdf, "Recommandations.pdf")},
      {"BtGuide", Item("Guide pratique d'arbitrage", D::OpenCheckedPdf, "Guide.pdf")},
      {"Button1", Item("Problèmes d'arbitrage à remonter au format", D::Nothing)},
      {"BtPbDoc", Item("Texte", D::Export, "ProblemeArbitrage.doc")},
      {"BtPbXls", Disabled(Item("Tableur", D::Nothing))},
      {"BtPbPdf", Item("P D F", D::OpenCheckedPdf, "ProblemeArbitrage.pdf")},
      {"BpModification",
       Item("Pour adapter l'application à un autre Comité", D::Show, "TUtilFMod")},
      {"Button2", Item("Quitter", D::Quit)},
  };
  return buttons;
}

// The menu bar, left to right.
inline const std::vector<Expected>& ExpectedMenuBar() {
  using D = Does;
  static const std::vector<Expected> menus = {
      Menu("&Impression",
           {Item("&Charte des arbitres", D::OpenPdf, "Charte.pdf"), Separator(),
            Item("Tarifs Epreuves Fédérales", D::OpenPdf, "Tarifs.pdf"), Separator(),
            Item("&Comptable", D::OpenCheckedPdf, "DocumentComptable.pdf"),
            Item("&Frais d'arbitrage", D::OpenCheckedPdf, "FicheArbitrage.pdf"),
            Item("&Rapport", D::OpenCheckedPdf, "RapportArbitrage.pdf"), Separator(),
            Item("&Appel", D::OpenCheckedPdf, "Appel.pdf"),
            Item("Co&mmission d'appel", D::PrintCommis), Separator(),
            Item("Barème Imps/PV", D::Show, "TUtil_FPV"), Separator(),
            Item("Manuel Bridgemate Pro", D::OpenPdf, "BridgMat_Pro_Serveur.pdf")}),
      Menu("&Modéles",
           {Item("&Rapport", D::Export, "crendarb.doc"), Separator(),
            Item("&Appel", D::Export, "Appel.doc"),
            Item("Co&mmission d'appel", D::Export, "commis.doc"), Separator(),
            Item("Document Comptable", D::Export, "DocumentComptable.xls"),
            Item("&Frais d'arbitrage", D::Export, "FicheArbitrage.xls")}),
      Menu("Références",
           {Item("Code International", D::OpenCheckedPdf, "code.pdf"),
            Item("Règlement National des Compétitions", D::OpenCheckedPdf, "RNC.pdf"),
            Item("Recueil Permanent national d'Informations", D::OpenCheckedPdf, "RPI.pdf"),
            Item("Recueil des incidents Belmorie", D::OpenCheckedPdf, "RKED.pdf")}),
      Menu("par &Paires",
           {Menu("Notice Magic Contest France",
                 {Item("Avec Bridgemate", D::OpenPdf, "Magic_Contest_TPP.pdf"),
                  Item("Sans Bridgemate", D::OpenPdf, "MCF_Paires.pdf"),
                  Item("Tournoi régional", D::OpenPdf, "MCF_tournois_regionaux.pdf")}),
            Separator(), Item("Mouvement Inter-Séances", D::Show, "TFMouvChoix"),
            Item("Serpentin Optimisé", D::Show, "TFUtil_Equilibre"),
            Item("Horaires", D::Show, "TOrga_FOrga", kPaires), Separator(),
            Disabled(Item("Initialisation Paramètres MCF", D::Nothing))}),
      Menu("par &Quatre",
           {Menu("Notice Magic Contest France",
                 {Item("Avec Bridgemate", D::OpenPdf, "manuel_magic_contest_equipes_QLM.pdf"),
                  Item("Sans Bridgemate", D::OpenPdf, "MCF_Quatre.pdf")}),
            Separator(), Item("Paton Suisse : &GaNa", D::Show, "TUtilGhaF"),
            Item("Paton Suisse : Bonus", D::Show, "TOrga_FOrga", kNoType),
            Item("Poule : Ordre des &Tours", D::Show, "TPoulFPrg"),
            Item("Horaires", D::Show, "TOrga_FOrga", kSuisse), Separator(),
            Disabled(Menu("Initialisation Paramètres MCF",
                          {Disabled(Item("Poule", D::Nothing)),
                           Disabled(Item("Suisse", D::Nothing)),
                           Disabled(Item("Américain", D::Nothing)),
                           Disabled(Item("Baromètre (Poule)", D::Nothing))}))}),
      Menu("Aides/Informations",
           {Item("Problémes avec Magic Contest", D::McfAssistance),
            Item("Problème d'arbitrage", D::RefereeAssistance), Separator(),
            Item("Prise de contrôle à distance (Puis contacter l'aide)", D::RemoteControl),
            Item("Page Web Arbitrage (téléchargement)", D::WebPage), Separator(),
            Item("Ne pas vérifier automatiquement la mise à jour", D::ToggleUpdateCheck),
            Item("&M'écrire (Remarques, améliorations, ... )", D::Mail), Separator(),
            Item("à &Propos", D::Show, "TApropos")}),
      Item("Qui&tter", D::Quit),
  };
  return menus;
}

// The popup menus of "Aides" (1), "M. C. F." (2) and "R.N.C." (3).
inline const std::vector<Expected>& ExpectedPopup(int popup) {
  using D = Does;
  static const std::vector<Expected> popups[3] = {
      {Item("Problèmes avec Magic Contest", D::McfAssistance),
       Item("Problèmes d''arbitrage", D::RefereeAssistance),
       Item("Page Téléchargement logiciels et Mise à jour", D::WebPage)},
      {Item("Par Paires avec Bridgemate", D::OpenPdf, "Magic_Contest_TPP.pdf"),
       Item("Par Quatre avec Bridgemate", D::OpenPdf, "manuel_magic_contest_equipes_QLM.pdf"),
       Separator(), Item("Par Paires sans Bridgemate", D::OpenPdf, "MCF_Paires.pdf"),
       Item("Par Quatre sans Bridgemate", D::OpenPdf, "MCF_Quatre.pdf"), Separator(),
       Item("GaNa sans BridgeMates", D::OpenPdf, "MCF_GaNa_SansBM.pdf"),
       Item("Américain sans BridgeMates", D::OpenPdf, "MCF_Americain.pdf"), Separator(),
       Item("Tournoi Régional", D::OpenPdf, "MCF_tournois_regionaux.pdf"), Separator(),
       Item("Manuel Bridgemate Pro", D::OpenPdf, "BridgMat_Pro_Serveur.pdf")},
      {Item("Accés au R.N.C.", D::OpenCheckedPdf, "RNC.pdf"),
       Item("Modification du R.N.C.", D::OpenCheckedPdf, "RNCM.pdf")},
  };
  return popups[popup - 1];
}

}  // namespace ked::test
