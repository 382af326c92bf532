// A save dialog whose proposed folder does not exist yet starts in the
// starting folder, else in the documents folder: never where the last dialog
// of the program was left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include "platform/ui/QtPlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// The folder and file name the next file dialog shows, which is then cancelled.
struct ShownDialog {
  ShownDialog() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        folder = QDir::toNativeSeparators(dialog->directory().absolutePath()).toStdString();
        const QStringList files = dialog->selectedFiles();
        name = files.isEmpty() ? "" : QFileInfo(files.front()).fileName().toStdString();
        dialog->reject();
      }
    });
    timer.start(20);
  }
  QTimer timer;
  std::string folder, name;
};

struct Documents : QtPlatform {
  std::string documents;
  std::string DocumentsFolder() override { return documents; }
};

TEST(SaveDialog, AProposedFolderThatDoesNotExistStartsInAFolderThatDoes) {
  test::TempDir documents, program, elsewhere;
  Documents platform;
  platform.documents = documents.path().string();
  // The last dialog was left elsewhere (the pool's import folder).
  {
    ShownDialog shown;
    FileDialogRequest last;
    last.initialDirectory = elsewhere.path().string();
    platform.OpenFileDialog(last);
    ASSERT_EQ(shown.folder, elsewhere.path().string());
  }
  FileDialogRequest request;
  request.fileName = platform.documents + "/Magic Files/Mouvement/Equilibrage_MCF.txt";
  {
    ShownDialog shown;
    EXPECT_EQ(platform.SaveFileDialog(request), std::nullopt);
    EXPECT_EQ(shown.folder, documents.path().string());
    EXPECT_EQ(shown.name, "Equilibrage_MCF.txt");
  }
  request.initialDirectory = program.path().string();
  {
    ShownDialog shown;
    platform.SaveFileDialog(request);
    EXPECT_EQ(shown.folder, program.path().string());
    EXPECT_EQ(shown.name, "Equilibrage_MCF.txt");
  }
}

}  // namespace
}  // namespace ked
