// The update check's probe through Qt Network, against a real server on loopback.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/ui/QtPlatform.h"
#include "support/ui/LocalHttpServer.h"

namespace ked {
namespace {

using Clock = std::chrono::steady_clock;
using test::LocalHttpServer;

TEST(PageExists, AgainstARealServerOnLoopback) {
  QtPlatform platform;
  LocalHttpServer server({"/arbitrage/index.html"});
  EXPECT_TRUE(platform.PageExists(server.Url("/arbitrage/index.html")));
  EXPECT_EQ(server.lastAccept(), "text/html, */*");
  EXPECT_EQ(server.lastUserAgent(), "Util_Ked/13.23.12");
  EXPECT_FALSE(platform.PageExists(server.Url("/arbitrage/Util_Ked_13.23.12.html")));
  EXPECT_EQ(server.requests(), 2);
}

TEST(PageExists, ARedirectionIsNotThePage) {
  QtPlatform platform;
  LocalHttpServer server({"/arbitrage/index.html"}, LocalHttpServer::Answer::RedirectEverything);
  EXPECT_FALSE(platform.PageExists(server.Url("/arbitrage/Util_Ked_13.23.12.html")));
  EXPECT_EQ(server.requests(), 1);  // the new address is not asked for
}

TEST(PageExists, ClosedPortAndBadAddressFailQuickly) {
  QtPlatform platform;
  std::string gone;
  {
    LocalHttpServer server({});
    gone = server.Url("/arbitrage/index.html");
  }
  const auto start = Clock::now();
  EXPECT_FALSE(platform.PageExists(gone));
  EXPECT_FALSE(platform.PageExists("http:\\\\127.0.0.1\\util_ked.php"));
  EXPECT_FALSE(platform.PageExists(""));
  EXPECT_FALSE(platform.PageExists("file:///etc/hostname"));
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

TEST(PageExists, AServerThatNeverAnswersIsLeftAfterFiveSeconds) {
  QtPlatform platform;
  LocalHttpServer server({"/arbitrage/index.html"}, LocalHttpServer::Answer::Silence);
  const auto start = Clock::now();
  EXPECT_FALSE(platform.PageExists(server.Url("/arbitrage/index.html")));
  const auto waited = Clock::now() - start;
  // Not before the five seconds, and not much after them however loaded the
  // machine (without the limit the probe would wait on).
  EXPECT_GE(waited, std::chrono::milliseconds(4900));
  EXPECT_LT(waited, std::chrono::seconds(15));
}

}  // namespace
}  // namespace ked
