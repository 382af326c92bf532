#include "platform/ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#if defined(__linux__)
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#endif

#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "platform/HelpFile.h"
#include "platform/WholeFile.h"
#include "platform/Messages.h"
#include "platform/ProgramVersion.h"  // which the probe names itself with
#include "platform/SystemPowerOff.h"
#include "platform/WindowsShell.h"
#include "platform/ui/QtText.h"

namespace ked {

QUrl ShellUrl(const std::string& pathOrAddress) {
  QString target = Q(pathOrAddress);
  const bool address = target.startsWith("http:", Qt::CaseInsensitive) ||
                       target.startsWith("https:", Qt::CaseInsensitive) ||
                       target.startsWith("mailto:", Qt::CaseInsensitive);
  if (!address) return QUrl::fromLocalFile(target);
  if (!target.startsWith("mailto:", Qt::CaseInsensitive)) target.replace('\\', '/');
  return QUrl(target, QUrl::TolerantMode);
}

QWidget* DialogParent() {
  // A box asked from a dialog stands over the dialog; otherwise over the
  // program's active window, wherever the director moved it. Between two boxes
  // in a row no window may be active yet: the last one that was.
  static QPointer<QWidget> last;
  QWidget* now = QApplication::activeModalWidget();
  if (!now) now = QApplication::activeWindow();
  if (now) last = now;
  else if (last && last->isVisible()) now = last;
  return now;
}

namespace {
#if defined(__linux__)
// How long xdg-open may take to say that no program opens the target; past
// it, the program it started is opening (some keep xdg-open running).
constexpr int kOpenVerdictMs = 1500;
#endif

// The desktop's open operation; false when no program opens the target.
bool OpenWithDesktop(const QUrl& url) {
#if defined(__linux__)
  // Qt's own open only tells whether xdg-open started: ask for its verdict.
  auto* process = new QProcess;
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start("xdg-open", {url.isLocalFile() ? url.toLocalFile() : url.toString()});
  if (!process->waitForStarted(kOpenVerdictMs)) {
    delete process;
    return QDesktopServices::openUrl(url);
  }
  if (process->waitForFinished(kOpenVerdictMs)) {
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
  }
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  return true;
#else
  return QDesktopServices::openUrl(url);
#endif
}
}  // namespace

bool QtPlatform::StartProgram(const std::string& path) {
  return QProcess::startDetached(QString::fromStdString(path), {});
}

void QtPlatform::CopyToClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(Q(text));
}

bool QtPlatform::ShellOpen(const std::string& pathOrAddress) {
  const QUrl url = ShellUrl(pathOrAddress);
#if defined(_WIN32)
  if (OpenThroughWindowsShell(pathOrAddress)) return true;
#else
  if (OpenWithDesktop(url)) return true;
#endif
  // For a file, the director is told which one, so that he can open it himself;
  // the callers of an address tell what it was for.
  if (url.isLocalFile())
    ShowMessage(QFileInfo::exists(url.toLocalFile()) ? NoProgramMessage(pathOrAddress)
                                                     : MissingFileMessage(pathOrAddress));
  return false;
}

MessageButton QtPlatform::MessageBox(MessageKind kind, const std::string& text,
                                     MessageButtons buttons) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(MessageKindTitle(kind));
  box.setText(DisplayText(text));
  switch (kind) {
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
  }
  struct Choice { MessageButton button; QMessageBox::ButtonRole role; };
  const Choice order[] = {{BtnYes, QMessageBox::YesRole}, {BtnNo, QMessageBox::NoRole},
                          {BtnOk, QMessageBox::AcceptRole}, {BtnCancel, QMessageBox::RejectRole}};
  std::vector<std::pair<QAbstractButton*, MessageButton>> added;
  for (const Choice& c : order) {
    if (!(buttons & c.button)) continue;
    added.emplace_back(box.addButton(MessageButtonCaption(c.button), c.role), c.button);
  }
  if (added.empty()) added.emplace_back(box.addButton("OK", QMessageBox::AcceptRole), BtnOk);
  box.exec();
  for (auto& [qbutton, button] : added)
    if (box.clickedButton() == qbutton) return button;
  // Closed without a button: the box's cancel answer.
  if (buttons & BtnCancel) return BtnCancel;
  if (buttons & BtnNo) return BtnNo;
  return added.front().second;
}

void QtPlatform::ShowMessage(const std::string& text) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(kApplicationTitle);
  box.setText(DisplayText(text));
  box.addButton("OK", QMessageBox::AcceptRole);
  box.exec();
}

std::optional<std::string> QtPlatform::OpenFileDialog(const FileDialogRequest& r) {
  QString path = QFileDialog::getOpenFileName(DialogParent(), Q(r.title),
                                              Q(r.initialDirectory), Q(r.filter));
  if (path.isEmpty()) return std::nullopt;
  return S(QDir::toNativeSeparators(path));
}

std::optional<std::string> QtPlatform::SaveFileDialog(const FileDialogRequest& r) {
  // When the proposed folder does not exist (no "Magic Files" yet), the dialog
  // starts with the name in the starting folder, else in the documents folder,
  // never wherever the last dialog was left.
  const QFileInfo proposed(Q(SaveDialogStart(r)));
  QString start = proposed.filePath();
  if (!QFileInfo(proposed.absolutePath()).isDir()) {
    const QString folder = QFileInfo(Q(r.initialDirectory)).isDir() ? Q(r.initialDirectory)
                                                                     : Q(DocumentsFolder());
    start = QDir(folder).filePath(proposed.fileName());
  }
  QString path = QFileDialog::getSaveFileName(DialogParent(), Q(r.title), start, Q(r.filter));
  if (path.isEmpty()) return std::nullopt;
  if (!r.defaultExtension.empty() && QFileInfo(path).suffix().isEmpty())
    path += "." + Q(r.defaultExtension);
  return S(QDir::toNativeSeparators(path));
}

std::string QtPlatform::DocumentsFolder() {
  // Qt's own '/' would show to a Windows user, and mix with the '\\' of joined names.
  return S(QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

void QtPlatform::ProcessPendingEvents() { QCoreApplication::processEvents(); }

bool QtPlatform::RequestPowerOff() {
#if defined(_WIN32)
  return PowerOffThroughWindows();
#elif defined(__linux__)
  QDBusInterface logind("org.freedesktop.login1", "/org/freedesktop/login1",
                        "org.freedesktop.login1.Manager", QDBusConnection::systemBus());
  if (!logind.isValid()) return false;
  QDBusMessage reply = logind.call("PowerOff", false);
  return reply.type() != QDBusMessage::ErrorMessage;
#else
  return false;  // no power-off service known here
#endif
}

namespace {
// Start-up must stay quick without network: give up after a few seconds.
constexpr int kConnectTimeoutMs = 3000;
constexpr int kTotalTimeoutMs = 5000;
}  // namespace

void QtPlatform::ProbePage(const std::string& address, std::function<void(PageAnswer)> answered) {
  // Only a plain web address is asked for; "http:\\host\page" is none.
  const QUrl url(Q(address), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != "http" && url.scheme() != "https")) {
    QTimer::singleShot(0, [answered] { answered(PageAnswer::NoAnswer); });
    return;
  }
  QNetworkRequest request(url);
  request.setRawHeader("Accept", "text/html, */*");
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Util_Ked/") + ProgramVersion);
  // The status of the page itself: a redirection is not followed.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);

  if (!network_) network_ = std::make_shared<QNetworkAccessManager>();
  QNetworkReply* reply = network_->get(request);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] { reply->readAll(); });
  auto* connecting = new QTimer(reply);
  auto* whole = new QTimer(reply);
  connecting->setSingleShot(true);
  whole->setSingleShot(true);
  // A coarse timer may fire up to 5 % early: the limits are given in full.
  connecting->setTimerType(Qt::PreciseTimer);
  whole->setTimerType(Qt::PreciseTimer);
  QObject::connect(reply, &QNetworkReply::requestSent, connecting, &QTimer::stop);
  QObject::connect(connecting, &QTimer::timeout, reply, &QNetworkReply::abort);
  QObject::connect(whole, &QTimer::timeout, reply, &QNetworkReply::abort);
  // The manager lives as long as a reply it made.
  std::shared_ptr<QNetworkAccessManager> keep = network_;
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answered, keep] {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    PageAnswer answer = PageAnswer::NoAnswer;
    if (error == QNetworkReply::NoError && status == 200)
      answer = PageAnswer::Found;
    else if ((error == QNetworkReply::ContentNotFoundError && status == 404) ||
             (error == QNetworkReply::ContentGoneError && status == 410))
      answer = PageAnswer::NotFound;
    reply->deleteLater();
    answered(answer);
  });
  connecting->start(kConnectTimeoutMs);
  whole->start(kTotalTimeoutMs);
}

void QtPlatform::ShowHelp(const std::string& helpFile, int helpNumber) {
  const FileRead content = ReadWholeFile(helpFile, kHelpFileBytesLimit);
  auto page = content.read() ? FindHelpPage(content.bytes, helpNumber) : std::nullopt;
  QDialog dialog(DialogParent());
  dialog.setObjectName("HelpWindow");
  dialog.setWindowTitle(page ? "Aide - " + Q(page->title) : QString("Aide"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QTextBrowser(&dialog);
  text->setOpenExternalLinks(true);
  if (page) text->setHtml(Q(HelpPageHtml(page->body)));
  else if (content.status == FileRead::Status::TooLarge) text->setPlainText(Q(content.message));
  else text->setPlainText("Le fichier d'aide " + Q(helpFile) + " est manquant.");
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  buttons->button(QDialogButtonBox::Close)->setText("Fermer");
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(560, 420);
  dialog.exec();
}

void QtPlatform::ShowReportPreview(const ReportDocument& document) {
  if (previewWindow) previewWindow(document);
}

void QtPlatform::EditReportTemplate(const std::string& templatePath) {
  if (designerWindow) designerWindow(templatePath);
}

std::string SaveDialogStart(const FileDialogRequest& request) {
  // A proposed name that is already a full path ("C:\\...", "/...") stands on its own.
  if (IsRootedPath(request.fileName)) return request.fileName;
  return JoinPath(request.initialDirectory, request.fileName);
}

int QtPlatform::Today() { return static_cast<int>(QDate(1899, 12, 30).daysTo(QDate::currentDate())); }

}  // namespace ked
