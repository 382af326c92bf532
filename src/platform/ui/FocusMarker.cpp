#include "platform/ui/FocusMarker.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPointer>

namespace ked {
namespace {
// The controls a director reaches with the tab key; not menus, lists or grids,
// which mark their current item themselves.
bool Marked(const QWidget* w) {
  return w && !w->isWindow() &&
         (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
          qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w));
}
}  // namespace

void ShowFocusMarker(QApplication& application) {
  static bool shown = false;
  if (shown) return;
  shown = true;
  QObject::connect(&application, &QApplication::focusChanged, &application,
                   [](QWidget*, QWidget* now) {
                     // The ring lives in the window of its control: made again
                     // when that window has gone.
                     static QPointer<QFocusFrame> ring;
                     // A line edit inside a spin box or a combo box: round the whole.
                     QWidget* target = now;
                     if (target && !Marked(target) && Marked(target->parentWidget()))
                       target = target->parentWidget();
                     if (!Marked(target)) {
                       if (ring) ring->setWidget(nullptr);
                       return;
                     }
                     if (!ring) ring = new QFocusFrame;
                     ring->setWidget(target);
                   });
}

}  // namespace ked
