// The configuration window stays unlocked, with what was typed, while the
// director fetches a telephone number from another application.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "DesktopFixture.h"
#include "shell/ui/TUtilFMod.h"

namespace ked::test {
namespace {

class ConfigurationDesktopTest : public DesktopTest {
 protected:
  TUtilFMod& Window() { return *windows->config; }
  QLineEdit* Field(const char* name) { return Window().findChild<QLineEdit*>(name); }
  bool Unlocked() { return Window().findChild<QPushButton*>("BtAppel")->isEnabled(); }
};

TEST_F(ConfigurationDesktopTest, AVisitToAnotherApplicationKeepsItUnlocked) {
  Click(Main(), "BpModification");
  ComeBackTo(Window());
  QTest::keyClicks(Field("EditPasseword"), "vermine");
  ASSERT_TRUE(Unlocked());
  QLineEdit* contact = Field("EdCpNm10");
  contact->selectAll();
  QTest::keyClicks(contact, "0622");
  {
    OtherApplication mail;
    mail.TakeFocus();
    ComeBackTo(Window());
  }
  QTest::keyClicks(contact, "222222(Luc)");
  EXPECT_TRUE(Unlocked());
  EXPECT_EQ(contact->text(), "0622222222(Luc)");

  // Another window of the program, then back: still unlocked, the password
  // holding for the program's session.
  ComeBackTo(Main());
  ComeBackTo(Window());
  EXPECT_TRUE(Unlocked());
}

}  // namespace
}  // namespace ked::test
