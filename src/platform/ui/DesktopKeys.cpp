#include "platform/ui/DesktopKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace ked {

bool ClickFocusedButton(QWidget* window, const QKeyEvent* key) {
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  QWidget* focus = window->focusWidget();
  // Push buttons only: Enter in a check box or a field means something else.
  auto* button = qobject_cast<QAbstractButton*>(focus);
  if (!button || !(qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus)))
    return false;
  if (!button->isEnabled() || !button->isVisible()) return false;
  button->click();
  return true;
}

bool IsEscape(const QKeyEvent* key) {
  return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

}  // namespace ked
