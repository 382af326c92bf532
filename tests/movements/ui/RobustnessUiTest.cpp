// The movements window on a damaged "Mouvements.txt", typed values out of range
// and a seeding file that cannot be written: a message, never a crash.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "movements/SeedingGrid.h"
#include "movements/ui/TFMouvChoix.h"
#include "platform/FileIO.h"
#include "platform/ui/TypedFields.h"
#include "support/BadBytes.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// Each test writes the catalogue bytes itself before building the window, and the fake platform
// records the boxes and answers the save dialog.
class MovementsWindowRobustness : public ::testing::Test {
 protected:
  void Create(const std::string& catalogue) {
    // The catalogue must be written before the window is made, because the window reads it on
    // creation.
    ASSERT_TRUE(WriteFileBytes(folder.File("Mouvements.txt"), catalogue));
    window = std::make_unique<TFMouvChoix>(context);
    window->show();
  }
  TypedSpinBox* Spin(const char* name) {
    TypedSpinBox* spin = window->findChild<TypedSpinBox*>(name);
    EXPECT_NE(spin, nullptr) << name;
    return spin;
  }
  // Unlike a plain replacement, nothing is deleted first: selectAll lets the keys overwrite the
  // text, and Enter commits.
  void Type(const char* name, const char* keys) {
    TypedSpinBox* spin = Spin(name);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, keys);
    QTest::keyClick(spin, Qt::Key_Enter);
  }
  void Click(const char* name) {
    QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  test::TempDir folder;
  test::FakePlatform platform;
  AppContext context{platform, folder.Folder(), LocaleFormat::French()};
  std::unique_ptr<TFMouvChoix> window;
};

TEST_F(MovementsWindowRobustness, DamagedCatalogueShowsWhatItHolds) {
  const std::string sound =
      ReadFileBytes(std::string(KED_TEST_BIN_DIR) + "/Mouvements.txt").value_or("");
  ASSERT_FALSE(sound.empty());
  auto cases = test::BadContents(sound);
  // Besides the damaged variants of the installed catalogue, this adds a block whose single line
  // is 5 << 20 = 5,242,880 bytes.
  cases.push_back({"a 5 MB block", "**2;26;\r\n" + std::string(5 << 20, 'a') + "\r\n"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform.Clear();
    Create(c.bytes);
    // Typing 28, 16 and 26 moves between event blocks, so the memo is rebuilt from the damaged
    // file several times.
    for (const char* pairs : {"28", "16", "26"}) Type("SpPaires", pairs);
    EXPECT_FALSE(window->findChild<QPlainTextEdit*>("Memo1")->toPlainText().isEmpty());
    EXPECT_EQ(platform.Count("ShowMessage"), 0u);
    // The window only reads the catalogue, so the file must still hold exactly the bytes written.
    EXPECT_EQ(ReadFileBytes(folder.File("Mouvements.txt")).value_or("<lost>"), c.bytes);
  }
}

TEST_F(MovementsWindowRobustness, TypedValuesStayInTheirRange) {
  Create("**2;26;\r\nun\r\n");
  for (const char* name : {"SpPaires", "SpSeance", "SpEd_Section", "SpEd_T", "SpEd_A", "SpEd_B"}) {
    // Values above the top, below the bottom, non-numeric and zero are each typed and committed.
    // After each, the spin must hold a value inside its range, whether it took the value or
    // refused it.
    for (const char* typed : {"99999", "-3", "zz", "0"}) {
      Type(name, typed);
      TypedSpinBox* spin = Spin(name);
      EXPECT_GE(spin->value(), spin->range().low) << name << " " << typed;
      EXPECT_LE(spin->value(), spin->range().high) << name << " " << typed;
    }
  }
  // Whatever was typed, the seeding file is either refused with a message or written.
  const std::string target = folder.File("seeding.txt");
  platform.fileAnswers = {target};
  Click("Button1");
  // The test does not require one particular outcome, only that a file exists or that some box
  // explains why not.
  EXPECT_TRUE(FileExists(target) || platform.Count("ShowMessage") + platform.Count("MessageBox") > 0);
}

TEST_F(MovementsWindowRobustness, AnUnwritableSeedingFileIsReported) {
  Create("**2;26;\r\nun\r\n");
  Type("SpEd_T", "13");
  // Neither target can be created: one is the folder itself, and the other lies under folders that
  // do not exist.
  for (const std::string& target : {folder.Folder(), folder.File("absent/dossier/seeding.txt")}) {
    platform.Clear();
    platform.fileAnswers = {target};
    Click("Button1");
    const auto boxes = platform.CallsOf("MessageBox");
    ASSERT_EQ(boxes.size(), 1u) << target;
    EXPECT_EQ(boxes[0].kind, MessageKind::Error);
    // Named, and why.
    const std::string named = "Impossible de créer le fichier " + target + " : ";
    EXPECT_TRUE(boxes[0].text.starts_with(named)) << boxes[0].text;
    // The text must go on past the named prefix by more than one character, so some reason follows
    // the path.
    EXPECT_GT(boxes[0].text.size(), named.size() + 1) << boxes[0].text;
  }
}

}  // namespace
}  // namespace ked
