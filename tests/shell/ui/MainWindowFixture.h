#pragma once
// The program's windows as at start, on a temporary program folder, with the
// fake platform and no network.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <memory>
#include <string>

#include "platform/LocaleFormat.h"
#include "platform/ui/AppContext.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/TUtilf.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked::test {

struct MainWindowFixture {
  TempDir folder;
  FakePlatform platform;
  std::vector<std::string> probed;  // addresses the update check asked for
  PageAnswer index = PageAnswer::NoAnswer;  // no network
  PageAnswer version = PageAnswer::Found;
  AppContext context{platform, folder.Folder(), LocaleFormat::French()};

  MainWindowFixture() {
    platform.pageAnswer = [this](const std::string& address) {
      probed.push_back(address);
      return address.find("index.html") != std::string::npos ? index : version;
    };
  }
  std::unique_ptr<AppWindows> windows;

  // The windows made, then what follows the main window's first show, with
  // the answers of the update check's probes; these are kept in `probed`, and
  // `platform.calls` then tells what the commands do.
  void Start() {
    windows = std::make_unique<AppWindows>(context);
    windows->main->StartUpChecks();
    platform.AnswerProbes();
    std::erase_if(platform.calls, [](const Call& c) { return c.what == "ProbePage"; });
  }
  TUtilf& Main() { return *windows->main; }

  QPushButton* Button(const char* name) { return Main().findChild<QPushButton*>(name); }
  QAction* Item(const char* name) { return Main().findChild<QAction*>(name); }
};

}  // namespace ked::test
