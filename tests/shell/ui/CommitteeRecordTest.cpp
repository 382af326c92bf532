// The program holds one committee record: the contacts the configuration
// window saves are those the assistance boxes give, without a restart.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "MainWindowFixture.h"
#include "shell/ui/TUtilFMod.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

class CommitteeRecordTest : public ::testing::Test, public test::MainWindowFixture {};

TEST_F(CommitteeRecordTest, SavedContactsShowInTheAssistanceBoxesAtOnce) {
  Start();
  TUtilFMod& config = *windows->config;
  QTest::mouseClick(Button("BpModification"), Qt::LeftButton);
  test::VisitAnotherWindow(config);
  QTest::keyClicks(config.findChild<QLineEdit*>("EditPasseword"), "vermine");
  for (const auto& [field, contact] : {std::pair{"EdCpNm10", "0622222222(Luc)"},
                                       std::pair{"EdCpNm11", "0633333333(Eve)"}}) {
    QLineEdit* edit = config.findChild<QLineEdit*>(field);
    edit->selectAll();
    QTest::keyClicks(edit, contact);
  }
  QTest::mouseClick(config.findChild<QPushButton*>("BtEnregistrer"), Qt::LeftButton);
  ASSERT_TRUE(platform.CallsOf("ShowMessage").empty());

  for (const auto& [item, contact] :
       {std::pair{"ProblmesavecMagicContest2", "0622222222(Luc)"},
        std::pair{"Problmedarbitrage1", "0633333333(Eve)"}}) {
    platform.Clear();
    ASSERT_NE(Item(item), nullptr) << item;
    Item(item)->trigger();
    const auto boxes = platform.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u) << item;
    EXPECT_NE(boxes[0].text.find(contact), std::string::npos) << boxes[0].text;
  }
}

}  // namespace
}  // namespace ked
