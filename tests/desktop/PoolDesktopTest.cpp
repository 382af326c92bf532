// The pool window with Qt's real file dialog and report preview: the dialog
// speaks French, and the folder of an import survives printing.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "DesktopFixture.h"
#include "platform/IniFile.h"
#include "pool/ui/TPoulFPrg.h"

namespace ked::test {
namespace {

class PoolDesktopTest : public DesktopTest {
 protected:
  TPoulFPrg& Window() { return *windows->pool; }
  void OpenPoolWindow() {
    Click(Main(), "Button3");
    ComeBackTo(Window());
  }
  std::string Remembered() {
    return GetPrivateProfileString("Repertoire", "Lecture", "?", folder.File("poules.ini"));
  }
  TempDir lists;  // the director's downloads
};

TEST_F(PoolDesktopTest, TheImportDialogSpeaksFrench) {
  OpenPoolWindow();
  QStringList buttons, labels;
  WhenDialogShows([&](QWidget* dialog) {
    for (QAbstractButton* b : dialog->findChildren<QDialogButtonBox*>().value(0)->buttons())
      buttons << b->text();
    for (QLabel* l : dialog->findChildren<QLabel*>())
      if (l->isVisible()) labels << l->text().remove('&');
    Press(dialog, "Annuler");
  });
  Click(Window(), "Button1");
  EXPECT_TRUE(buttons.contains("&Ouvrir")) << buttons.join('|').toStdString();
  EXPECT_TRUE(buttons.contains("Annuler")) << buttons.join('|').toStdString();
  EXPECT_TRUE(labels.contains("Nom de fichier :")) << labels.join('|').toStdString();
  EXPECT_FALSE(labels.contains("File name:"));
}

TEST_F(PoolDesktopTest, ImportPrintCloseKeepsTheFolder) {
  std::filesystem::copy_file(std::string(KED_SOURCE_DIR) + "/tests/pool/data/eighteen.txt",
                             lists.File("eighteen.txt"));
  OpenPoolWindow();
  WhenDialogShows([&](QWidget* dialog) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(lists.File("eighteen.txt")));
    QTest::keyClick(name, Qt::Key_Return);
  });
  Click(Window(), "Button1");
  ASSERT_TRUE(Window().PoolLoaded());
  ASSERT_TRUE(WaitFor([this] { return !Window().Searching(); }));  // the optimised order

  WhenDialogShows([&](QWidget* preview) {
    EXPECT_EQ(preview->objectName(), "TfrPreviewWindow");
    QTest::qWait(100);
    Click(*preview, "BtExit");
  });
  Click(Window(), "Edition");
  ASSERT_TRUE(WaitFor([this] { return Window().isActiveWindow(); }));
  Click(Window(), "BitBtn1");
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(Remembered(), lists.Folder());

  // The next import starts there.
  OpenPoolWindow();
  QString start;
  WhenDialogShows([&](QWidget* dialog) {
    start = static_cast<QFileDialog*>(dialog)->directory().absolutePath() + "/";
    Press(dialog, "Annuler");
  });
  Click(Window(), "Button1");
  EXPECT_EQ(start.toStdString(), lists.Folder());
}

}  // namespace
}  // namespace ked::test
