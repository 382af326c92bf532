#include "platform/ui/FocusReturn.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ked {
namespace {
class FocusReturn : public QObject {
 public:
  FocusReturn(QWidget* window, QWidget* home) : QObject(window), home_(home) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowDeactivate) {
      // Some window systems take the focus from a window as they hide it,
      // before its hide event: a deactivation within this same step counts.
      justDeactivated_ = true;
      QTimer::singleShot(0, this, [this] { justDeactivated_ = false; });
    } else if (event->type() == QEvent::Hide && home_ && home_->isVisible() &&
               (window->isActiveWindow() || justDeactivated_)) {
      // At once: a command that shows another window right after wins.
      home_->raise();
      home_->activateWindow();
    }
    return false;
  }

 private:
  QPointer<QWidget> home_;
  bool justDeactivated_ = false;
};
}  // namespace

void ReturnFocusWhenHidden(QWidget* window, QWidget* home) { new FocusReturn(window, home); }

}  // namespace ked
