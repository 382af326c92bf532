#include "shell/UpdateCheck.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// The probe itself is the platform's: tests/platform/ui/ProbePageTest.cpp.

namespace ked {
namespace {

TEST(UpdateCheck, SiteAddresses) {
  const std::string host = SiteHostName();
  // Only over HTTPS: a page that cannot prove it is the site's answers nothing.
  EXPECT_EQ(IndexPageAddress(), "https://" + host + "/arbitrage/index.html");
  EXPECT_EQ(VersionPageAddress(), "https://" + host + "/arbitrage/Util_Ked_13.23.12.html");
  EXPECT_EQ(DownloadPageAddress(), "https://" + host + "/util_ked.php");
  EXPECT_EQ(MailAddress(), "mailto:" + MakerMailAddress() + "?subject=Util_Ked 13.23.12");
}

// Only the site's own word that this version's page does not exist announces
// a new version: a time-out or a server error says nothing.
TEST(UpdateCheck, ThreeAnswersAndTheOutcomeOfEach) {
  using A = PageAnswer;
  struct Case {
    A index, version;
    UpdateStatus status;
    size_t asked;
  };
  const Case cases[] = {
      {A::NoAnswer, A::Found, UpdateStatus::NoAnswer, 1},
      {A::NotFound, A::NotFound, UpdateStatus::NoAnswer, 1},
      {A::Found, A::Found, UpdateStatus::Current, 2},
      {A::Found, A::NotFound, UpdateStatus::NewerVersion, 2},
      {A::Found, A::NoAnswer, UpdateStatus::NoAnswer, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> asked;
    std::deque<std::function<void()>> later;  // the answers come after the asking
    std::optional<UpdateStatus> outcome;
    PageProbe probe = [&](const std::string& a, std::function<void(PageAnswer)> answered) {
      asked.push_back(a);
      const A answer = a == IndexPageAddress() ? c.index : c.version;
      later.push_back([answered, answer] { answered(answer); });
    };
    ProbeForUpdate(probe, [&](UpdateStatus s) { outcome = s; });
    EXPECT_FALSE(outcome);
    while (!later.empty()) {
      const std::function<void()> answer = later.front();
      later.pop_front();
      answer();
    }
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, c.status);
    ASSERT_EQ(asked.size(), c.asked);
    EXPECT_EQ(asked[0], IndexPageAddress());
    if (c.asked == 2) EXPECT_EQ(asked[1], VersionPageAddress());
  }
}

TEST(UpdateCheck, NewVersionMessageAsWritten) {
  EXPECT_EQ(NewVersionMessage(),
            "Il éxiste une nouvelle version d'Util_Ked\n\n   qui peut être téléchargée sur :\n\n"
            "        https://" + SiteHostName() + "\n\n\n\n Voullez vous la télécharger ?\n");
  EXPECT_EQ(MailFailedMessage(),
            "Le courier électronique par défaut\r\rn'est pas installé correctement");
}

TEST(UpdateSwitchAtStart, TickLastsUntilThe31stDay) {
  const int D = 46000;
  struct Case { bool noValide; int date; int today; bool ticked; bool write; } cases[] = {
      {true, D, D, true, false},       {true, D, D + 30, true, false},
      {true, D, D + 31, false, true},  {true, 0, D, false, true},  // tick without a day
      {false, D, D + 31, false, false}, {false, 0, D, false, false}};
  for (const Case& c : cases) {
    UpdateSwitch s = UpdateSwitchAtStart(c.noValide, c.date, c.today);
    EXPECT_EQ(s.ticked, c.ticked) << c.today - c.date;
    EXPECT_EQ(s.writeUnticked, c.write) << c.today - c.date;
  }
}

TEST(Assistance, MessagesAsWritten) {
  const std::string nb = "\xC2\xA0";
  const std::string question =
      "Avez vous besoin d’une prise en main de votre PC, \n     à distance, par votre correspondant ?";
  Assistance mcf = MagicContestAssistance("0102030405(Paul)");
  EXPECT_EQ(mcf.tool, "AnyDesk.exe");
  EXPECT_EQ(mcf.text.find("Pour un problème avec Magic Contest ou de BridgeMate\n\nContacter dans l’ordre" +
                          nb + ":\n\n  Assistance Comité" + nb + ": 0102030405(Paul)\n\n       Assistance "),
            0u);
  EXPECT_NE(mcf.text.find("\n\n          Urgence "), std::string::npos);
  EXPECT_EQ(mcf.text.substr(mcf.text.size() - question.size() - 3), "\n\n\n" + question);

  Assistance arb = RefereeAssistance("0607080910(Anne)");
  EXPECT_EQ(arb.tool, "TeamViewerQS_fr.exe");
  EXPECT_EQ(arb.text.find("Pour un problème d'arbitrage ou un conseil\n\nContacter dans l’ordre" + nb +
                          ":\n\n  Assistance Comité" + nb + ": 0607080910(Anne)\n\n       Assistance KED" +
                          nb + ": "),
            0u);
  EXPECT_EQ(arb.text.substr(arb.text.size() - question.size() - 3, 3), ")\n\n");
}

}  // namespace
}  // namespace ked
