// One running copy per program folder and user.
#include "platform/ui/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <chrono>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"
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

#ifndef _WIN32
// The socket lies in the user's own runtime folder, where no other user can
// be listening first, never in the shared temporary folder.
TEST(SingleInstance, TheSocketLiesInTheUsersRuntimeFolder) {
  test::TempDir runtime;
  ASSERT_EQ(::chmod(runtime.path().c_str(), 0700), 0);
  test::ScopedEnvironment environment;
  environment.Set("XDG_RUNTIME_DIR", runtime.path().string());
  const std::string key = "/opt/util_ked/\nruntime-" + std::to_string(QCoreApplication::applicationPid());
  const QString name = SingleInstance::ServerName(key);
  EXPECT_EQ(QFileInfo(name).absolutePath(), QString::fromStdString(runtime.path().string()));
  SingleInstance first(key);
  ASSERT_FALSE(first.HandedOver());
  EXPECT_TRUE(QFileInfo::exists(name));
}
#endif

}  // namespace
}  // namespace ked
