#include "platform/ui/DesktopKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace ked {
namespace {

// Watches the keys the application delivers: only the button that receives
// Enter (the focused one) is pressed, never another that happens to be
// focused when a field passes the key on.
class EnterFilter : public QObject {
 public:
  explicit EnterFilter(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
  }
  ~EnterFilter() override {
    if (qApp) qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
      return false;
    if (button->window() != window_ || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

void EnterPressesButtonsOf(QWidget* window) { new EnterFilter(window); }

bool IsEscape(const QKeyEvent* key) {
  return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

}  // namespace ked
