#pragma once
// One running copy of the program per program folder and user: a second start
// asks the running copy to come to the front, and ends. A start from another
// program folder (another installation) runs on its own.
#include <QLocalServer>
#include <functional>
#include <memory>
#include <string>

namespace ked {

class SingleInstance {
 public:
  // `key` names the copy: the program folder and the user's data folder.
  explicit SingleInstance(const std::string& key);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another copy runs and was asked to come to the front: this one
  // should end. Otherwise this copy now answers the later starts.
  bool HandedOver() const { return handedOver_; }

  // Called (from the event loop) each time a later start asks for the front.
  void OnActivationRequested(std::function<void()> activate) { activate_ = std::move(activate); }

  // The local socket's name for a key: the same for the same key and user.
  // On Linux a path in the user's runtime folder; on Windows a pipe's name
  // that holds the user and the session.
  static QString ServerName(const std::string& key);

 private:
  bool handedOver_ = false;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> activate_;
};

}  // namespace ked
