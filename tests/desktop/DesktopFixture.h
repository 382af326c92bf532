#pragma once
// The program as a director starts it, on the private X server: the nine
// windows, the desktop platform with its real message boxes, file dialogs and
// report preview, a program folder of its own. Nothing is opened with the
// shell and nothing is powered off; the update check finds no site.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/AppContext.h"
#include "platform/ui/QtPlatform.h"
#include "platform/ui/QtText.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/TUtilf.h"
#include "support/TempDir.h"

class QAbstractButton;

namespace ked::test {

class DesktopPlatform : public QtPlatform {
 public:
  DesktopPlatform();
  bool ShellOpen(const std::string& pathOrAddress) override;
  bool RequestPowerOff() override;
  std::string DocumentsFolder() override { return documents; }
  // No site, no network: the answer never comes.
  void ProbePage(const std::string&, std::function<void(PageAnswer)>) override {}

  std::vector<std::string> opened;
  int powerOffs = 0;
  std::string documents = "/tmp";
};

// Another application of the desktop that takes the focus from the program,
// in a process of its own, until it is closed.
class OtherApplication {
 public:
  ~OtherApplication() { Close(); }
  // Starts it and waits until the program has lost the focus to it.
  void TakeFocus();
  void Close();

 private:
  QProcess process_;
};

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TUtilf& Main() { return *windows->main; }
  // Clicks a control of a window by its name, as the director does.
  void Click(QWidget& window, const char* name);
  // The director comes back to `window`: a click on it, the window manager
  // giving it the focus.
  static void ComeBackTo(QWidget& window);

  TempDir folder;  // the program's folder
  DesktopPlatform platform;
  // The user's conventions, as the program takes them at start.
  AppContext context{platform, folder.Folder(), LocaleFormatFrom(QLocale())};
  std::unique_ptr<AppWindows> windows;
};

// Runs `answer` on the next modal dialog (a message box, a file dialog...) as
// soon as it is shown and active, inside the dialog's own event loop.
void WhenDialogShows(std::function<void(QWidget* dialog)> answer);
// Presses the button of a dialog bearing this text ("&Oui", "Annuler"...); a
// dialog without it is a failure, and is closed so that the test goes on.
void Press(QWidget* dialog, const QString& text);
// The text of a message box.
std::string TextOf(QWidget* box);
// Waits for `done`, letting events run; false after `ms` milliseconds.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);
// Waits until the window's frame has kept its place for 300 ms: Qt records a
// move at once, the window manager's own answer may come after it.
bool WaitForSettledFrame(const QWidget& window, int ms = 5000);

}  // namespace ked::test
