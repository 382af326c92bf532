#pragma once
// The update check against the program's web site, the 30-day switch that
// suspends it, and the texts of the assistance messages.
#include <functional>
#include <string>

#include "platform/Platform.h"

namespace ked {

// One HTTP GET, by the platform (Platform::ProbePage): the answer comes later.
using PageProbe =
    std::function<void(const std::string& address, std::function<void(PageAnswer)> answered)>;

std::string SiteHostName();
std::string MakerMailAddress();
std::string IndexPageAddress();    // https://host/arbitrage/index.html
std::string VersionPageAddress();  // https://host/arbitrage/Util_Ked_<version>.html
std::string DownloadPageAddress(); // https://host/util_ked.php, as handed to the shell
std::string MailAddress();         // mailto:...?subject=Util_Ked <version>

// NoAnswer: the site could not tell (no network, a time limit, a server
// error): nothing is said to the user. NewerVersion only when the site itself
// answered that this version's page does not exist.
enum class UpdateStatus { NoAnswer, Current, NewerVersion };
UpdateStatus UpdateStatusOf(PageAnswer versionPage);
// Asks for the index page and, once it is found, for this version's page;
// `done` receives the outcome when the answers have come.
void ProbeForUpdate(const PageProbe& probe, std::function<void(UpdateStatus)> done);
std::string NewVersionMessage();
std::string MailFailedMessage();

// The tick of "Ne pas vérifier automatiquement la mise à jour" at start:
// a tick older than 30 days is removed (and "NoValide" written back as "0").
struct UpdateSwitch {
  bool ticked = false;
  bool writeUnticked = false;
};
UpdateSwitch UpdateSwitchAtStart(bool noValide, int tickedDay, int today);

struct Assistance {
  std::string text;
  std::string tool;  // file of the program's folder started on "&Oui"
};
Assistance MagicContestAssistance(const std::string& contact);
Assistance RefereeAssistance(const std::string& contact);

}  // namespace ked
