#pragma once
// The platform services on the desktop: Qt's dialogs and desktop services, Qt
// Network for the update check's probe; the power-off through logind over D-Bus
// on Linux, through the Windows shutdown API on Windows.
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;

#include "platform/Platform.h"

class QWidget;

namespace ked {

class QtPlatform : public Platform {
 public:
  // When no program opens a file, the user is told so, with the file's path.
  bool ShellOpen(const std::string& pathOrAddress) override;
  bool StartProgram(const std::string& path) override;
  MessageButton MessageBox(MessageKind kind, const std::string& text,
                           MessageButtons buttons) override;
  void ShowMessage(const std::string& text) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  void CopyToClipboard(const std::string& text) override;
  std::string DocumentsFolder() override;
  void ProcessPendingEvents() override;
  bool RequestPowerOff() override;
  void ShowHelp(const std::string& helpFile, int helpNumber) override;
  void ProbePage(const std::string& address, std::function<void(PageAnswer)> answered) override;
  int Today() override;
  void ShowReportPreview(const ReportDocument& document) override;
  void EditReportTemplate(const std::string& templatePath) override;

  // The report windows live above this layer; the program installs them at start.
  std::function<void(const ReportDocument&)> previewWindow;
  std::function<void(const std::string&)> designerWindow;

 private:
  std::shared_ptr<QNetworkAccessManager> network_;  // made at the first probe
};

// The window a message box or a dialog of the program stands over: the dialog
// or window of the program that is active, else the last one that was.
QWidget* DialogParent();

// What the shell is handed, as a URL: addresses as they are (with the
// backslashes of "http:\\host\page" turned into slashes), paths as local files.
QUrl ShellUrl(const std::string& pathOrAddress);

// Where the save dialog starts: the proposed name in the initial folder, or the
// proposed name alone when it is a full path.
std::string SaveDialogStart(const FileDialogRequest& request);

}  // namespace ked
