// One running copy per program folder and user.
#include "platform/ui/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>

namespace ked {
namespace {

void RunEventsFor(std::chrono::milliseconds time, const bool& until) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (!until && std::chrono::steady_clock::now() < end)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(SingleInstance, ASecondStartBringsTheFirstToTheFrontAndEnds) {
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
