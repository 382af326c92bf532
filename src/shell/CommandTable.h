#pragma once
// The main window's commands: every button, menu item and popup item, with the
// action it runs. The window builds its controls from these tables.
#include <string>
#include <vector>

namespace ked {

// The secondary windows, in their order of creation after the main window.
enum class WindowId { Config, Gana, Pool, Balancing, About, Organisation, Movements, Vp };

enum class ActionKind {
  None,                    // a heading, or an item that never acts
  OpenDocument,            // a PDF of the program's folder
  ExportTemplate,          // a Word or Excel template from the archive
  PrintAppealCommittee,    // the report template commis.frf
  ShowWindow,
  OpenPopup,
  MagicContestAssistance,
  RefereeAssistance,
  RemoteControl,
  WebPage,
  ToggleUpdateCheck,
  Mail,
  Quit,
};

// Competition type preset of the organisation window: none, "Paires", "Suisse".
inline constexpr int kNoPreset = -2;   // the window keeps its type
inline constexpr int kNoTypeSelected = -1;

struct Action {
  ActionKind kind = ActionKind::None;
  std::string file;            // document or template file name
  bool presenceTest = false;   // documents: missing-file message when absent
  WindowId window = WindowId::Config;
  int preset = kNoPreset;      // organisation window only
  int popup = 0;               // 1, 2 or 3
};

enum class Panel { None, Printing, Creation };

struct ButtonCommand {
  std::string name;
  std::string caption;
  Action action;
  Panel panel = Panel::None;
  int helpNumber = 0;     // 0: the window's own
  bool enabled = true;
  std::string hint;
  // The caption as the button shows it: "&" before its Alt letter, where it
  // has one of its own (see AltLetterCaptions).
  std::string shownCaption;
};

struct MenuCommand {
  std::string name;       // the caption run together, as objectName
  std::string caption;
  Action action;
  std::vector<MenuCommand> items;  // a sub-menu when not empty
  bool enabled = true;
  bool checkable = false;
  bool separatorAfter = false;
  int helpNumber = 0;
};

const std::vector<ButtonCommand>& MainButtons();
const std::vector<MenuCommand>& MainMenu();             // the menu bar's menus
const std::vector<MenuCommand>& PopupMenu(int popup);   // 1, 2, 3

// Help numbers of the window and its panels.
inline constexpr int kHelpMainWindow = 1;
inline constexpr int kHelpPrintingPanel = 2;
inline constexpr int kHelpCreationPanel = 3;
// The pages of the windows that a command of the main window shows: F1 over
// the command opens the page of the window it leads to.
inline constexpr int kHelpConfiguration = 10;
inline constexpr int kHelpPool = 20;
inline constexpr int kHelpBalancing = 30;
inline constexpr int kHelpTimetable = 41;
inline constexpr int kHelpPatton = 42;
inline constexpr int kHelpMovements = 50;
inline constexpr int kHelpVp = 60;
inline constexpr int kHelpGana = 70;
inline constexpr const char* kPrintingHint = "Impression des documents";
inline constexpr const char* kCreationHint = "Création d'un fichier Word";
inline constexpr const char* kHelpFileName = "Util_Ked.hlp";

// The caption run together: its ASCII letters and digits, then a number that
// makes the name unique among `used` (which receives it).
std::string MenuItemName(const std::string& caption, std::vector<std::string>& used);

// Alt letters for captions, in order of priority: each caption gets "&" before
// a letter of its own (a to z, any case) that no other caption got and that is
// not in `taken` (lower case: the menu bar's letters); as many captions as can
// be are served, the first ones first. A caption left without a letter is
// returned as it is.
std::vector<std::string> AltLetterCaptions(const std::vector<std::string>& captions,
                                           const std::string& taken);

// "Util_Ked 13.23.12 : Utilitaire pour le comité de Belmorie".
std::string MainWindowCaption(const std::string& committeeName);
// Quitting while windows hold typed work: the question, naming each.
std::string QuitWithUnsavedWorkQuestion(const std::vector<std::string>& unsaved);

}  // namespace ked
