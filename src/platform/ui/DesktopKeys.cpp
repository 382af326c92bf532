#include "platform/ui/DesktopKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace ked {
namespace {

constexpr const char* kEnterProperty = "kedEnterPressesButtons";

// One filter for the whole application, however many windows ask: only the
// button that receives Enter (the focused one) is pressed, never another that
// happens to be focused when a field passes the key on.
class EnterFilter : public QObject {
 public:
  explicit EnterFilter(QObject* application) : QObject(application) {
    application->installEventFilter(this);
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
    if (!button->window()->property(kEnterProperty).toBool()) return false;
    if (!button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
  }
};

}  // namespace

void EnterPressesButtonsOf(QWidget* window) {
  window->setProperty(kEnterProperty, true);
  // Made once, owned by the application (a new application, as in the
  // tests, gets its own).
  static QPointer<EnterFilter> filter;
  if (!filter) filter = new EnterFilter(qApp);
}

bool IsEscape(const QKeyEvent* key) {
  return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

}  // namespace ked
