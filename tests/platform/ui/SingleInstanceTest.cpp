// One running copy per program folder and user.
#include "platform/ui/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>

#include "support/UnderWine.h"

namespace ked {
namespace {

void RunEventsFor(std::chrono::milliseconds time, const bool& until) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (!until && std::chrono::steady_clock::now() < end)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(SingleInstance, ASecondStartBringsTheFirstToTheFrontAndEnds) {
  // Wine completes a pipe's write only once the listening side has taken the
  // connection, which one thread cannot do while it waits on the other side.
  if (test::UnderWine())
    GTEST_SKIP() << "two copies in one thread; tools/windows-setup-test.sh starts two processes";
  const std::string key = "/opt/util_ked/\n/home/arbitre/.local/share/Util_Ked-essai-" +
                          std::to_string(QCoreApplication::applicationPid());
  SingleInstance first(key);
  ASSERT_FALSE(first.HandedOver());
  bool activated = false;
  first.OnActivationRequested([&] { activated = true; });

  SingleInstance second(key);
  EXPECT_TRUE(second.HandedOver());
  RunEventsFor(std::chrono::seconds(5), activated);
  EXPECT_TRUE(activated);

  // Another program folder: another program, which runs on its own.
  SingleInstance other("/media/cle/util_ked/\n/home/arbitre/.local/share/Util_Ked-essai-" +
                       std::to_string(QCoreApplication::applicationPid()));
  EXPECT_FALSE(other.HandedOver());
}

TEST(SingleInstance, TheFirstGoneTheNextStartRunsAgain) {
  const std::string key =
      "/opt/util_ked/\nrelance-" + std::to_string(QCoreApplication::applicationPid());
  { SingleInstance first(key); ASSERT_FALSE(first.HandedOver()); }
  SingleInstance next(key);
  EXPECT_FALSE(next.HandedOver());
}

}  // namespace
}  // namespace ked
