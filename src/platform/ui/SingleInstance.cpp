#include "platform/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace ked {
namespace {

constexpr int kConnectMs = 1000;
constexpr char kActivate[] = "activer\n";

// Asks the running copy, if any, to come to the front; true when it heard.
bool AskRunningCopy(const QString& name) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kConnectMs)) return false;
#ifdef _WIN32
  // Windows lets a process take the front only when the one in front allows it.
  ::AllowSetForegroundWindow(ASFW_ANY);
#endif
  socket.write(kActivate);
  socket.flush();
  // A pipe on Windows may take the bytes at once: nothing is then left to wait for.
  const bool sent = socket.bytesToWrite() == 0 || socket.waitForBytesWritten(kConnectMs);
  socket.disconnectFromServer();
  return sent;
}

}  // namespace

QString SingleInstance::ServerName(const std::string& key) {
  std::string named = key;
#ifdef _WIN32
  // Pipe names are one namespace for the whole machine: the user and the
  // session are part of the name, and another user's pipe is never this one's.
  DWORD session = 0;
  ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
  named += "\n" + qEnvironmentVariable("USERDOMAIN").toStdString() + "\\" +
           qEnvironmentVariable("USERNAME").toStdString() + "\n" + std::to_string(session);
#endif
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(named), QCryptographicHash::Sha256).toHex();
  const QString name = "Util_Ked-" + QString::fromLatin1(digest.left(24));
#ifndef _WIN32
  // In the user's own runtime folder (made by the system, or by Qt, for the
  // user alone), where no other user can listen first; never the shared /tmp.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return QDir(runtime).filePath(name);
#endif
  return name;
}

SingleInstance::SingleInstance(const std::string& key) {
  const QString name = ServerName(key);
  // Two copies started at the same moment: one at a time looks and listens.
  // Beside the socket (a full path on Linux), in the temporary folder elsewhere.
  QLockFile guard(QDir::isAbsolutePath(name) ? name + ".lock"
                                              : QDir::temp().filePath(name + ".lock"));
  guard.setStaleLockTime(10000);
  const bool guarded = guard.tryLock(5000);
  if (AskRunningCopy(name)) {
    handedOver_ = true;
    return;
  }
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // What a copy that ended without closing may have left.
  if (guarded) QLocalServer::removeServer(name);
  if (!server_->listen(name)) {
    server_.reset();  // no single-instance service: this copy simply runs
    return;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
      QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      QObject::connect(client, &QLocalSocket::readyRead, client, [this, client] {
        if (client->readAll().contains('\n') && activate_) activate_();
      });
    }
  });
}

SingleInstance::~SingleInstance() = default;

}  // namespace ked
