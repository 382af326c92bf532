#pragma once
// The main window: the hub from which every document, form and calculator is reached.
#include <QMainWindow>
#include <map>

#include "shell/CommandTable.h"
#include "report/ReportEngine.h"
#include "shell/CommitteeConfig.h"
#include "platform/ui/AppContext.h"

class QMenu;
class QAction;
class QAbstractButton;

namespace ked {

class TUtilf : public QMainWindow {
  Q_OBJECT
 public:
  // Creation work: reads the configuration. The rest of the start waits for
  // the window to show (StartUpChecks).
  explicit TUtilf(AppContext& context);

  // Once the window has shown: tells a configuration file that could not be
  // read, then starts the update check, which does not wait for the network
  // and may ask for the program to end (see terminateRequested()). Once only.
  void StartUpChecks();

  void RegisterWindow(WindowId id, QWidget* window);
  // "Util_Ked 13.23.12 : Utilitaire pour le comité " + the committee's name,
  // as the record holds it now (after a save of the configuration too).
  void ShowCaption();
  void RunAction(const Action& action, QWidget* source = nullptr);

  // Set once the program has been asked to end (download chosen, "Quitter").
  bool terminateRequested() const { return terminateRequested_; }
  // The program's one committee record: the configuration window shows and
  // saves it, the assistance boxes read it.
  CommitteeConfig& config() { return config_; }
  const CommitteeConfig& config() const { return config_; }
  QMenu* popupMenu(int popup) const { return popups_.at(popup); }
  QAction* updateSwitchAction() const { return updateSwitch_; }

 signals:
  void terminate();

 protected:
  void closeEvent(class QCloseEvent* event) override;
  void showEvent(class QShowEvent* event) override;

 private:
  void BuildButtons();
  void BuildMenus();
  void AddMenuItems(QMenu* menu, const std::vector<MenuCommand>& items);
  QWidget* MakeButton(const ButtonCommand& command, QWidget* parent);
  void ReadStartState();
  void CheckForUpdate();
  void ToggleUpdateCheck();
  void OfferNewVersion();
  void ShowAssistance(const struct Assistance& assistance);
  // "AnyDesk.exe" or "TeamViewerQS_fr.exe": the tool shipped in the program's
  // folder on Windows, the one installed on the system elsewhere, or where to
  // get it.
  void StartRemoteControl(const std::string& tool);
  void Mail();
  void ShowWindow(WindowId id, int preset);
  void RequestTerminate();
  // "Quitter", or the window's close button: asks first when a window holds
  // typed work that ending the program would lose. True when the program ends.
  bool Quit();
  void ShowHelpFor(int helpNumber);
  void PrintAppealCommittee();

  AppContext& ctx_;
  CommitteeConfig config_;
  std::map<WindowId, QWidget*> windows_;
  std::map<int, QMenu*> popups_;
  QAction* updateSwitch_ = nullptr;
  TfrReport frReport1;
  bool terminateRequested_ = false;
  bool startUpChecked_ = false;
  std::string startFailure_;  // what could not be read or written at start
};

}  // namespace ked
