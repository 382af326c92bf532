// The update check's probe through Qt Network, against a real server on loopback.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <optional>

#include "platform/ui/QtPlatform.h"
#include "support/ui/LocalHttpServer.h"

namespace ked {
namespace {

using Clock = std::chrono::steady_clock;
using test::LocalHttpServer;

// One probe: it returns at once, before any answer; the answer comes from the
// event loop, which runs here until it does.
PageAnswer Probe(QtPlatform& platform, const std::string& address) {
  std::optional<PageAnswer> answer;
  platform.ProbePage(address, [&](PageAnswer a) { answer = a; });
  EXPECT_FALSE(answer) << "answered within the call";
  const auto limit = Clock::now() + std::chrono::seconds(30);
  while (!answer && Clock::now() < limit)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  EXPECT_TRUE(answer) << "no answer at all";
  return answer.value_or(PageAnswer::NoAnswer);
}

TEST(ProbePage, AgainstARealServerOnLoopback) {
  QtPlatform platform;
  LocalHttpServer server({"/arbitrage/index.html"});
  EXPECT_EQ(Probe(platform, server.Url("/arbitrage/index.html")), PageAnswer::Found);
  EXPECT_EQ(server.lastAccept(), "text/html, */*");
  EXPECT_EQ(server.lastUserAgent(), "Util_Ked/13.23.12");
  EXPECT_EQ(Probe(platform, server.Url("/arbitrage/Util_Ked_13.23.12.html")),
            PageAnswer::NotFound);
  EXPECT_EQ(server.requests(), 2);
}

// Neither a redirection nor a server error tells that the page does not exist.
TEST(ProbePage, ARedirectionOrAServerErrorIsNoAnswer) {
  QtPlatform platform;
  {
    LocalHttpServer server({"/arbitrage/index.html"}, LocalHttpServer::Answer::RedirectEverything);
    EXPECT_EQ(Probe(platform, server.Url("/arbitrage/Util_Ked_13.23.12.html")),
              PageAnswer::NoAnswer);
    EXPECT_EQ(server.requests(), 1);  // the new address is not asked for
  }
  LocalHttpServer server({"/arbitrage/index.html"}, LocalHttpServer::Answer::ServerError);
  EXPECT_EQ(Probe(platform, server.Url("/arbitrage/Util_Ked_13.23.12.html")),
            PageAnswer::NoAnswer);
}

// The update check asks over HTTPS: whatever answers without proving it is the
// site (here a plain HTTP server that would say 404, as anyone on a
// tournament's Wi-Fi could) is no answer, never "no such page".
TEST(ProbePage, AnAnswerThatIsNotTheSitesOverTlsIsNoAnswer) {
  QtPlatform platform;
  LocalHttpServer server({});
  std::string address = server.Url("/arbitrage/Util_Ked_13.23.12.html");
  address.replace(0, 4, "https");
  EXPECT_EQ(Probe(platform, address), PageAnswer::NoAnswer);
}

TEST(ProbePage, ClosedPortAndBadAddressAreNoAnswerQuickly) {
  QtPlatform platform;
  std::string gone;
  {
    LocalHttpServer server({});
    gone = server.Url("/arbitrage/index.html");
  }
  const auto start = Clock::now();
  EXPECT_EQ(Probe(platform, gone), PageAnswer::NoAnswer);
  EXPECT_EQ(Probe(platform, "http:\\\\127.0.0.1\\util_ked.php"), PageAnswer::NoAnswer);
  EXPECT_EQ(Probe(platform, ""), PageAnswer::NoAnswer);
  EXPECT_EQ(Probe(platform, "file:///etc/hostname"), PageAnswer::NoAnswer);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

TEST(ProbePage, AServerThatNeverAnswersIsLeftAfterFiveSeconds) {
  QtPlatform platform;
  LocalHttpServer server({"/arbitrage/index.html"}, LocalHttpServer::Answer::Silence);
  const auto start = Clock::now();
  EXPECT_EQ(Probe(platform, server.Url("/arbitrage/index.html")), PageAnswer::NoAnswer);
  const auto waited = Clock::now() - start;
  // Not before the five seconds, and not much after them however loaded the
  // machine (without the limit the probe would wait on).
  EXPECT_GE(waited, std::chrono::milliseconds(4900));
  EXPECT_LT(waited, std::chrono::seconds(15));
}

}  // namespace
}  // namespace ked
