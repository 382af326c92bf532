#include "platform/ui/GuardedApplication.h"

#include <cstdio>
#include <exception>
#include <new>
#include <system_error>

namespace ked {

std::string InterruptedMessage(const std::exception* exception) {
  const std::string start = "L'opération a été interrompue : ";
  if (dynamic_cast<const std::bad_alloc*>(exception))
    return start + "mémoire insuffisante.";
  if (dynamic_cast<const std::system_error*>(exception))
    return start + "le système a refusé une ressource (" + exception->what() + ").";
  return start + "erreur interne" + (exception ? std::string(" (") + exception->what() + ")" : "") +
         ".";
}

bool DeliverGuarded(const std::function<bool()>& deliver,
                    const std::function<void(const std::string&)>& tell) {
  std::string message;
  try {
    return deliver();
  } catch (const std::exception& e) {
    message = InterruptedMessage(&e);
  } catch (...) {
    message = InterruptedMessage(nullptr);
  }
  // Told outside the handler: what failed has freed its memory by now.
  tell(message);
  return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return DeliverGuarded([&] { return QApplication::notify(receiver, event); },
                        [this](const std::string& message) {
                          if (telling_ || !tell_) {
                            std::fprintf(stderr, "%s\n", message.c_str());
                            return;
                          }
                          telling_ = true;
                          try {
                            tell_(message);
                          } catch (...) {
                            std::fprintf(stderr, "%s\n", message.c_str());
                          }
                          telling_ = false;
                        });
}

}  // namespace ked
