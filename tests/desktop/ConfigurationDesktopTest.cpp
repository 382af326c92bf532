// The configuration window stays unlocked, with what was typed, while the
// director fetches a telephone number from another application; what is typed
// and saved is written, in the user's own locale.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DesktopFixture.h"
#include "shell/CommitteeConfig.h"
#include "shell/ConfigurationForm.h"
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

// Saved, the name is written and the save says so in one box, naming the
// file; closing that box gives the window back as it was.
TEST_F(ConfigurationDesktopTest, ACommitteeNameTypedAndSavedIsWrittenAndConfirmed) {
  Click(Main(), "BpModification");
  ComeBackTo(Window());
  QTest::keyClicks(Field("EditPasseword"), "vermine");
  QLineEdit* name = Field("EdCpNm1");
  name->selectAll();
  QTest::keyClicks(name, "de Provence");

  // Any box that shows is noted and closed.
  std::vector<std::string> boxes;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&boxes] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      boxes.push_back(TextOf(box));
      box->close();
    }
  });
  watch.start(50);
  Click(Window(), "BtEnregistrer");
  QTest::qWait(300);
  watch.stop();

  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find(ConfigurationSavedMessage(folder.File(kConfigFileName)).substr(0, 40)),
            std::string::npos)
      << boxes[0];
  const CommitteeConfig saved = ReadCommitteeConfig(folder.File(kConfigFileName), context.locale);
  EXPECT_EQ(saved.committeeName, "de Provence");
  const CommitteeConfig defaults;
  for (size_t i = 0; i < kConfigNumberCount; ++i)
    EXPECT_EQ(ConfigNumber(saved, i), ConfigNumber(defaults, i)) << i;
  EXPECT_EQ(name->text(), "de Provence");
  EXPECT_TRUE(Unlocked());
}

}  // namespace
}  // namespace ked::test
