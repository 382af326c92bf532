// The Windows power-off's privilege, checked in the cross-build under Wine; the
// shutdown itself is not asked for.
#include "platform/SystemPowerOff.h"

#include <gtest/gtest.h>

namespace ked {
namespace {

TEST(ShutdownPrivilege, EnabledInTheProcessTokenOnWindowsOnly) {
  EXPECT_EQ(EnableShutdownPrivilege(), HasWindowsShutdownApi());
  EXPECT_EQ(ShutdownPrivilegeEnabled(), HasWindowsShutdownApi());
  // Enabling it again changes nothing.
  EXPECT_EQ(EnableShutdownPrivilege(), HasWindowsShutdownApi());
}

TEST(ShutdownPrivilege, NoPowerOffWhereThereIsNoWindows) {
  if (HasWindowsShutdownApi()) GTEST_SKIP() << "would switch this computer off";
  EXPECT_FALSE(PowerOffThroughWindows());
}

}  // namespace
}  // namespace ked
