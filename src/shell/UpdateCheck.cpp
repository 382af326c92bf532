#include "shell/UpdateCheck.h"

#include "platform/ProgramVersion.h"
#include "shell/RemoteControl.h"

namespace ked {
namespace {
// Fixed assistance lines: the federation and the committee's own helpers.
constexpr const char* kFederation = "FFB";
constexpr const char* kFederationAssistance = "0155000001";
constexpr const char* kFederationEmergency = "0155000002";
constexpr const char* kRefereeAssistance = "0611223344(Jean)";

constexpr const char* kNbsp = "\xC2\xA0";
}  // namespace

std::string SiteHostName() { return KED_SITE_HOST; }
std::string MakerMailAddress() { return KED_MAKER_MAIL; }

// Over HTTPS, certificate checked: on a tournament's Wi-Fi nobody but the site
// can answer "no such page" and so announce a version that does not exist, nor
// send the director to a download page of his own.
std::string IndexPageAddress() { return "https://" + SiteHostName() + "/arbitrage/index.html"; }
std::string VersionPageAddress() {
  return "https://" + SiteHostName() + "/arbitrage/Util_Ked_" + ProgramVersion + ".html";
}
std::string DownloadPageAddress() { return "https://" + SiteHostName() + "/util_ked.php"; }
std::string MailAddress() {
  return "mailto:" + MakerMailAddress() + "?subject=Util_Ked " + ProgramVersion;
}

UpdateStatus UpdateStatusOf(PageAnswer versionPage) {
  switch (versionPage) {
    case PageAnswer::Found: return UpdateStatus::Current;
    case PageAnswer::NotFound: return UpdateStatus::NewerVersion;
    case PageAnswer::NoAnswer: break;
  }
  return UpdateStatus::NoAnswer;
}

void ProbeForUpdate(const PageProbe& probe, std::function<void(UpdateStatus)> done) {
  probe(IndexPageAddress(), [probe, done](PageAnswer index) {
    // Without the index the site is not there to ask.
    if (index != PageAnswer::Found) return done(UpdateStatus::NoAnswer);
    probe(VersionPageAddress(), [done](PageAnswer version) { done(UpdateStatusOf(version)); });
  });
}

std::string NewVersionMessage() {
  return std::string("Il éxiste une nouvelle version d'Util_Ked") + "\n\n" +
         "   qui peut être téléchargée sur :" + "\n\n" + "        https://" + SiteHostName() +
         "\n\n\n\n" + " Voullez vous la télécharger ?" + "\n";
}

std::string MailFailedMessage() {
  return "Le courier électronique par défaut\r\rn'est pas installé correctement";
}

UpdateSwitch UpdateSwitchAtStart(bool noValide, int tickedDay, int today) {
  UpdateSwitch s{noValide, false};
  if (s.ticked && today - tickedDay > 30) {
    s.ticked = false;
    s.writeUnticked = true;
  }
  return s;
}

namespace {
std::string AssistanceOpening(const char* heading, const std::string& contact) {
  return std::string(heading) + "\n\n" + "Contacter dans l’ordre" + kNbsp + ":" + "\n\n" +
         "  Assistance Comité" + kNbsp + ": " + contact;
}
constexpr const char* kRemoteQuestion =
    "Avez vous besoin d’une prise en main de votre PC, \n     à distance, par votre correspondant ?";
}  // namespace

Assistance MagicContestAssistance(const std::string& contact) {
  std::string t = AssistanceOpening("Pour un problème avec Magic Contest ou de BridgeMate", contact);
  t += std::string("\n\n") + "       Assistance " + kFederation + kNbsp + ": " +
       kFederationAssistance;
  t += std::string("\n\n") + "          Urgence " + kFederation + kNbsp + ": " +
       kFederationEmergency;
  t += std::string("\n\n\n") + kRemoteQuestion;
  return {t, kAnyDeskTool};
}

Assistance RefereeAssistance(const std::string& contact) {
  std::string t = AssistanceOpening("Pour un problème d'arbitrage ou un conseil", contact);
  t += std::string("\n\n") + "       Assistance KED" + kNbsp + ": " + kRefereeAssistance;
  t += std::string("\n\n") + kRemoteQuestion;
  return {t, kTeamViewerTool};
}

}  // namespace ked
