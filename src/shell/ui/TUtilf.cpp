#include "shell/ui/TUtilf.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/IniFile.h"
#include "platform/ProgramVersion.h"
#include "platform/ui/DesktopKeys.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/KedWindow.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/HelpKey.h"
#include "platform/ui/QtText.h"
#include "shell/DocumentLibrary.h"
#include "shell/HelpTopics.h"
#include "shell/RemoteControl.h"
#include "shell/UpdateCheck.h"
#include "shell/ui/PopupButton.h"

namespace ked {
namespace {
const QColor kBackground(0x2E, 0x8B, 0x3E);

}  // namespace

TUtilf::TUtilf(AppContext& context) : QMainWindow(nullptr), ctx_(context) {
  setObjectName("TUtilf");
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  SetHelpNumber(this, kHelpMainWindow);
  EnterPressesButtonsOf(this);
  // F1 in every window of the program.
  new HelpKey(WindowHelpTopics(), [this](int number) { ShowHelpFor(number); }, this);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);
  setAutoFillBackground(true);

  BuildMenus();
  BuildButtons();
  ReadStartState();
  ShowCaption();
  adjustSize();
  setFixedSize(sizeHint());
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TUtilf::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // After the window is on the screen, not before: the start never waits.
  if (!startUpChecked_) QTimer::singleShot(0, this, &TUtilf::StartUpChecks);
}

void TUtilf::StartUpChecks() {
  if (startUpChecked_) return;
  startUpChecked_ = true;
  if (!startFailure_.empty()) ctx_.platform.MessageBox(MessageKind::Error, startFailure_, BtnOk);
  if (!updateSwitch_->isChecked()) CheckForUpdate();
}

void TUtilf::ShowCaption() { setWindowTitle(Q(MainWindowCaption(config_.captionName))); }

void TUtilf::RegisterWindow(WindowId id, QWidget* window) {
  windows_[id] = window;
  ReturnFocusWhenHidden(window, this);
}

// ---- controls -------------------------------------------------------------------

QWidget* TUtilf::MakeButton(const ButtonCommand& c, QWidget* parent) {
  QPushButton* button;
  if (c.action.kind == ActionKind::OpenPopup) {
    button = new PopupButton(Q(c.shownCaption), popups_.at(c.action.popup), parent);
  } else {
    button = new QPushButton(Q(c.shownCaption), parent);
    const Action action = c.action;
    connect(button, &QPushButton::clicked, this, [this, action, button] { RunAction(action, button); });
  }
  button->setObjectName(Q(c.name));
  button->setEnabled(c.enabled);
  button->setToolTip(Q(c.hint));
  button->setAutoDefault(false);
  SetHelpNumber(button, c.helpNumber);
  return button;
}

void TUtilf::BuildButtons() {
  auto* central = new QWidget(this);
  central->setObjectName("PanelPrincipal");
  auto* root = new QVBoxLayout(central);
  root->setSpacing(8);

  std::map<std::string, QWidget*> made;
  auto* printing = new QGroupBox("Impression", central);
  printing->setObjectName("PanelImpression");
  printing->setToolTip(kPrintingHint);
  SetHelpNumber(printing, kHelpPrintingPanel);
  auto* creation = new QGroupBox("Création", central);
  creation->setObjectName("PanelCreation");
  creation->setToolTip(kCreationHint);
  SetHelpNumber(creation, kHelpCreationPanel);
  for (QGroupBox* box : {printing, creation}) {
    box->setStyleSheet("QGroupBox { color: white; font-weight: bold; }");
    new QHBoxLayout(box);
  }
  for (const ButtonCommand& c : MainButtons()) {
    QWidget* parent = c.panel == Panel::Printing   ? printing
                      : c.panel == Panel::Creation ? creation
                                                   : central;
    QWidget* b = MakeButton(c, parent);
    if (c.panel != Panel::None) parent->layout()->addWidget(b);
    made[c.name] = b;
  }

  auto row = [&](std::initializer_list<const char*> names) {
    auto* line = new QHBoxLayout;
    for (const char* n : names) line->addWidget(made.at(n));
    root->addLayout(line);
  };
  row({"TacheBp", "BpTarifs"});
  root->addWidget(printing);
  root->addWidget(creation);
  row({"BpCode", "BpRnc", "BpRpi", "BpRked", "BtTelephone", "BpMcf", "Bt_Aide"});
  row({"RpImpPV", "BpGhana", "BpSuise", "BpHorrairesQuatre"});
  row({"Button3", "Button4", "Button5"});
  row({"BtRecommandations", "BtGuide"});
  row({"Button1", "BtPbDoc", "BtPbXls", "BtPbPdf"});
  row({"BpModification", "Button2"});
  setCentralWidget(central);
}

void TUtilf::AddMenuItems(QMenu* menu, const std::vector<MenuCommand>& items) {
  for (const MenuCommand& m : items) {
    if (!m.items.empty()) {
      QMenu* sub = menu->addMenu(Q(m.caption));
      sub->setObjectName(Q(m.name));
      sub->menuAction()->setObjectName(Q(m.name));
      sub->setEnabled(m.enabled);
      sub->menuAction()->setEnabled(m.enabled);
      SetHelpNumber(sub, m.helpNumber);
      AddMenuItems(sub, m.items);
    } else {
      QAction* a = menu->addAction(Q(m.caption));
      a->setObjectName(Q(m.name));
      a->setEnabled(m.enabled);
      a->setCheckable(m.checkable);
      SetHelpNumber(a, m.helpNumber);
      const Action action = m.action;
      connect(a, &QAction::triggered, this, [this, action] { RunAction(action); });
      if (m.action.kind == ActionKind::ToggleUpdateCheck) updateSwitch_ = a;
    }
    if (m.separatorAfter) menu->addSeparator();
  }
}

void TUtilf::BuildMenus() {
  for (int p = 1; p <= 3; ++p) {
    auto* popup = new QMenu(this);
    popup->setObjectName(QString("PopupMenu%1").arg(p));
    AddMenuItems(popup, PopupMenu(p));
    popups_[p] = popup;
  }
  for (const MenuCommand& m : MainMenu()) {
    if (m.items.empty()) {
      QAction* a = menuBar()->addAction(Q(m.caption));
      a->setObjectName(Q(m.name));
      const Action action = m.action;
      connect(a, &QAction::triggered, this, [this, action] { RunAction(action); });
      continue;
    }
    QMenu* menu = menuBar()->addMenu(Q(m.caption));
    menu->setObjectName(Q(m.name));
    menu->menuAction()->setObjectName(Q(m.name));
    SetHelpNumber(menu, m.helpNumber);
    AddMenuItems(menu, m.items);
  }
}

// ---- start-up ---------------------------------------------------------------------

void TUtilf::ReadStartState() {
  config_ = ReadCommitteeConfig(ctx_.ProgramFile(kConfigFileName), ctx_.locale, &startFailure_);
  const UpdateSwitch sw =
      UpdateSwitchAtStart(config_.updateCheckOff, config_.updateCheckOffDate, ctx_.platform.Today());
  config_.updateCheckOff = sw.ticked;
  updateSwitch_->setChecked(sw.ticked);
  if (sw.writeUnticked && startFailure_.empty()) {
    const FileResult written = WritePrivateProfileString("MiseAjour", "NoValide", IniBoolText(false),
                                                         ctx_.WrittenFile(kConfigFileName));
    if (!written) startFailure_ = written.message;
  }
}

void TUtilf::CheckForUpdate() {
  Platform& platform = ctx_.platform;
  const PageProbe probe = [&platform](const std::string& address,
                                      std::function<void(PageAnswer)> answered) {
    platform.ProbePage(address, std::move(answered));
  };
  // The answers may come after the window is gone.
  QPointer<TUtilf> self(this);
  ProbeForUpdate(probe, [self](UpdateStatus status) {
    if (self && status == UpdateStatus::NewerVersion) self->OfferNewVersion();
  });
}

void TUtilf::OfferNewVersion() {
  if (ctx_.platform.MessageBox(MessageKind::Information, NewVersionMessage(), BtnYes | BtnNo) !=
      BtnYes)
    return;
  ctx_.platform.ShellOpen(DownloadPageAddress());
  RequestTerminate();
}

// ---- actions ----------------------------------------------------------------------

void TUtilf::RunAction(const Action& action, QWidget* source) {
  switch (action.kind) {
    case ActionKind::None:
      return;
    case ActionKind::OpenDocument:
      OpenDocument(ctx_.platform, ctx_.files, action.file, action.presenceTest);
      return;
    case ActionKind::ExportTemplate:
      ExportTemplate(ctx_.platform, ctx_.files, action.file);
      return;
    case ActionKind::PrintAppealCommittee:
      PrintAppealCommittee();
      return;
    case ActionKind::ShowWindow:
      ShowWindow(action.window, action.preset);
      return;
    case ActionKind::OpenPopup: {
      QWidget* anchor = source ? source : this;
      popups_.at(action.popup)->popup(anchor->mapToGlobal(QPoint(anchor->width(), 0)));
      return;
    }
    case ActionKind::MagicContestAssistance:
      ShowAssistance(MagicContestAssistance(config_.magicContestContact));
      return;
    case ActionKind::RefereeAssistance:
      ShowAssistance(RefereeAssistance(config_.refereeContact));
      return;
    case ActionKind::RemoteControl:
      StartRemoteControl(kAnyDeskTool);
      return;
    case ActionKind::WebPage:
      ctx_.platform.ShellOpen(IndexPageAddress());
      return;
    case ActionKind::ToggleUpdateCheck:
      ToggleUpdateCheck();
      return;
    case ActionKind::Mail:
      Mail();
      return;
    case ActionKind::Quit:
      Quit();
      return;
  }
}

// Printed as it stands in the program's folder: no presence test, no variables.
void TUtilf::PrintAppealCommittee() {
  frReport1.OpenTemplate(ctx_.ProgramFile("commis.frf"));
  PreviewReport(frReport1, ctx_.platform);
}

void TUtilf::ToggleUpdateCheck() {
  const std::string ini = ctx_.WrittenFile(kConfigFileName);
  // The action has already flipped its tick when triggered from the menu;
  // the state to reach is the opposite of what was stored.
  const bool tick = !config_.updateCheckOff;
  const int today = ctx_.platform.Today();
  std::vector<IniEntry> keys;
  if (tick) keys.push_back({"MiseAjour", "Date", IniDateText(today, ctx_.locale)});
  keys.push_back({"MiseAjour", "NoValide", IniBoolText(tick)});
  // One write; the switch moves only once the file holds it.
  if (const FileResult written = WriteIniValues(keys, ini); !written) {
    updateSwitch_->setChecked(config_.updateCheckOff);
    ctx_.platform.MessageBox(MessageKind::Error, written.message, BtnOk);
    return;
  }
  if (tick) config_.updateCheckOffDate = today;
  config_.updateCheckOff = tick;
  updateSwitch_->setChecked(tick);
}

// The numbers to call are information, not an error.
void TUtilf::ShowAssistance(const Assistance& assistance) {
  if (ctx_.platform.MessageBox(MessageKind::Information, assistance.text, BtnYes | BtnNo) == BtnYes)
    StartRemoteControl(assistance.tool);
}

void TUtilf::StartRemoteControl(const std::string& tool) {
  const RemoteTool found = FindRemoteTool(tool, ctx_.files.ProgramFolder());
  if (!found.program.path.empty()) {
    if (found.program.shipped)
      ctx_.platform.ShellOpen(ctx_.ProgramFile(tool));
    else if (!ctx_.platform.StartProgram(found.program.path))
      ctx_.platform.MessageBox(MessageKind::Warning, RemoteToolFailedMessage(found), BtnOk);
    return;
  }
  ctx_.platform.MessageBox(MessageKind::Information, RemoteToolMissingMessage(found), BtnOk);
}

void TUtilf::Mail() {
  if (!ctx_.platform.ShellOpen(MailAddress()))
    ctx_.platform.MessageBox(MessageKind::Warning, MailFailedMessage(), BtnYes);
}

void TUtilf::ShowWindow(WindowId id, int preset) {
  auto it = windows_.find(id);
  if (it == windows_.end() || !it->second) return;
  QWidget* w = it->second;
  if (preset != kNoPreset)
    QMetaObject::invokeMethod(w, "SetCompetitionType", Q_ARG(int, preset));
  PlaceOverOnFirstShow(w, this);
  w->show();
  w->raise();
  w->activateWindow();
}

void TUtilf::RequestTerminate() {
  terminateRequested_ = true;
  emit terminate();
}

bool TUtilf::Quit() {
  std::vector<std::string> unsaved;
  for (const auto& [id, window] : windows_)
    if (auto* kedWindow = qobject_cast<KedWindow*>(window))
      if (std::string work = kedWindow->UnsavedWork(); !work.empty()) unsaved.push_back(work);
  if (!unsaved.empty() &&
      ctx_.platform.MessageBox(MessageKind::Confirmation, QuitWithUnsavedWorkQuestion(unsaved),
                               BtnYes | BtnNo) != BtnYes)
    return false;
  RequestTerminate();
  return true;
}

void TUtilf::closeEvent(QCloseEvent* event) {
  if (Quit())
    event->accept();
  else
    event->ignore();
}



// ---- help -------------------------------------------------------------------------

void TUtilf::ShowHelpFor(int helpNumber) {
  ctx_.platform.ShowHelp(ctx_.ProgramFile(kHelpFileName), helpNumber);
}

}  // namespace ked
