#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers 200 for the paths it is
// given, 404 for any other (or, as told, a redirection or no answer at all),
// one connection at a time, on a thread of its own, until destroyed. Qt Network
// so that it builds wherever the windows do.
#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace ked::test {

class LocalHttpServer {
 public:
  enum class Answer { Pages, RedirectEverything, Silence, ServerError };

  explicit LocalHttpServer(std::set<std::string> okPaths, Answer answer = Answer::Pages)
      : okPaths_(std::move(okPaths)), answer_(answer) {
    std::promise<int> listening;
    std::future<int> port = listening.get_future();
    thread_ = std::thread([this, &listening] { Serve(listening); });
    port_ = port.get();
  }
  ~LocalHttpServer() {
    stop_ = true;
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests() const { return requests_; }
  std::string lastAccept() const { return Header("Accept"); }
  std::string lastUserAgent() const { return Header("User-Agent"); }

 private:
  std::string Header(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string key = "\r\n" + name + ": ";
    const auto at = lastRequest_.find(key);
    if (at == std::string::npos) return {};
    const auto start = at + key.size();
    return lastRequest_.substr(start, lastRequest_.find("\r\n", start) - start);
  }

  void Serve(std::promise<int>& listening) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    listening.set_value(server.serverPort());
    while (!stop_) {
      if (!server.waitForNewConnection(50)) continue;
      QTcpSocket* client = server.nextPendingConnection();
      QByteArray request;
      while (!stop_ && !request.contains("\r\n\r\n"))
        if (client->waitForReadyRead(50)) request += client->readAll();
      ++requests_;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        lastRequest_ = request.toStdString();
      }
      if (answer_ == Answer::Silence) {
        while (!stop_) client->waitForReadyRead(50);  // keeps the connection, says nothing
      } else {
        client->write(Response(request));
        client->waitForBytesWritten(1000);
      }
      client->disconnectFromHost();
      if (client->state() != QAbstractSocket::UnconnectedState) client->waitForDisconnected(1000);
      delete client;
    }
  }

  QByteArray Response(const QByteArray& request) const {
    const QList<QByteArray> words = request.split(' ');
    const std::string path = words.size() > 1 ? words[1].toStdString() : std::string();
    QByteArray status, extra;
    const bool ok = answer_ == Answer::Pages && okPaths_.count(path) > 0;
    if (answer_ == Answer::RedirectEverything) {
      status = "HTTP/1.1 301 Moved Permanently";
      extra = "Location: /arbitrage/index.html\r\n";
    } else if (answer_ == Answer::ServerError) {
      status = "HTTP/1.1 500 Internal Server Error";
    } else {
      status = ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found";
    }
    // A body larger than one read, which the client drops.
    const QByteArray body = (ok ? QByteArray("<html>ok") : QByteArray("<html>absent")) +
                            QByteArray(200000, ' ') + "</html>";
    return status + "\r\nContent-Type: text/html\r\n" + extra +
           "Content-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
  }

  const std::set<std::string> okPaths_;
  const Answer answer_;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  std::string lastRequest_;
  std::thread thread_;
};

}  // namespace ked::test
