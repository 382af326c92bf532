#pragma once
// The application object of the program's windows: an exception that escapes
// a handler (memory exhausted by a huge input, say) never reaches Qt's event
// loop, which cannot carry it and would end the program. The command in
// progress ends, the user is told in French, and the program goes on.
#include <QApplication>
#include <functional>
#include <string>

namespace ked {

// Runs one delivery of an event; an exception it throws is caught and its
// French message handed to `tell`. The delivery's result, false when it threw.
bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const std::string&)>& tell);

// "L'opération a été interrompue : mémoire insuffisante.", ...
std::string InterruptedMessage(const std::exception* exception);

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  // How the user is told (a message box of the platform); stderr until set.
  void SetTell(std::function<void(const std::string&)> tell) { tell_ = std::move(tell); }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::function<void(const std::string&)> tell_;
  bool telling_ = false;  // a failure while telling is not told again
};

}  // namespace ked
