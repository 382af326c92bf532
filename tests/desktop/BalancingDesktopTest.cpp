// The balancing window keeps the director's study across a visit to another
// application and across its own boxes, however many follow one another.
#include <QAbstractButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "DesktopFixture.h"
#include "balancing/ui/TFUtil_Equilibre.h"
#include "platform/FileIO.h"

namespace ked::test {
namespace {

class BalancingDesktopTest : public DesktopTest {
 protected:
  TFUtil_Equilibre& Window() { return *windows->balancing; }
  // "Paires : Serpentin Optimisé", then 11 tables and "Calcul".
  void OpenElevenTableStudy() {
    Click(Main(), "Button5");
    ComeBackTo(Window());
    Window().findChild<QSpinBox*>("UpDownNbre")->stepUp();
    Click(Window(), "Calcul");
    ASSERT_EQ(Window().Study().tableCount, 11);
  }
  std::string Memory() {
    return ReadFileBytes(folder.File("Equilibre.txt")).value_or("<none>");
  }
};

TEST_F(BalancingDesktopTest, TheStudySurvivesAVisitToAnotherApplication) {
  OpenElevenTableStudy();
  {
    OtherApplication mail;
    mail.TakeFocus();
    ComeBackTo(Window());
  }
  EXPECT_EQ(Window().Study().tableCount, 11);
  EXPECT_EQ(Window().findChild<QLineEdit*>("EditNbre")->text(), "11");
  EXPECT_TRUE(Window().findChild<QLineEdit*>("Edit2")->isVisible());

  Click(Window(), "Optimisation");
  ASSERT_TRUE(WaitFor([this] { return !Window().Searching(); }));
  EXPECT_EQ(Memory().substr(0, 17), "11 1 00000100000 ");
  EXPECT_EQ(Window().Study().tableCount, 11);
}

TEST_F(BalancingDesktopTest, TwoOfItsOwnBoxesInARowKeepTheStudy) {
  // A memorised line spoilt by hand: "Oui" to the memory, then "La ligne n'est
  // pas valide"; the line stays as it was for the director to mend.
  ASSERT_TRUE(WriteFileBytes(folder.File("Equilibre.txt"), "11 1 00000100000 1-2-\r\n"));
  OpenElevenTableStudy();
  std::vector<std::string> boxes;
  WhenDialogShows([&](QWidget* question) {
    WhenDialogShows([&](QWidget* refusal) {
      boxes.push_back(TextOf(refusal));
      QTest::qWait(1500);  // the director reads it
      Press(refusal, "&Oui");
    });
    boxes.push_back(TextOf(question));
    Press(question, "&Oui");
  });
  Click(Window(), "Optimisation");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], "La ligne n'est pas valide");
  ASSERT_TRUE(WaitFor([this] { return Window().isActiveWindow(); }));
  QTest::qWait(200);  // any late activation has arrived
  EXPECT_EQ(Window().Study().tableCount, 11);
  EXPECT_EQ(Window().findChild<QLineEdit*>("EditNbre")->text(), "11");
  EXPECT_EQ(Memory(), "11 1 00000100000 1-2-\r\n");
}

}  // namespace
}  // namespace ked::test
