#include "platform/ui/HelpKey.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace ked {
namespace {
constexpr const char* kHelpProperty = "helpNumber";
}  // namespace

void SetHelpNumber(QObject* object, int number) {
  if (number) object->setProperty(kHelpProperty, number);
}

HelpKey::HelpKey(std::vector<HelpTopic> topics, std::function<void(int)> show, QObject* parent)
    : QObject(parent), topics_(std::move(topics)), show_(std::move(show)) {
  qApp->installEventFilter(this);
}

HelpKey::~HelpKey() {
  if (qApp) qApp->removeEventFilter(this);
}

int HelpKey::OwnNumber(const QObject* object) const {
  bool ok = false;
  const int n = object->property(kHelpProperty).toInt(&ok);
  if (ok && n) return n;
  const auto* widget = qobject_cast<const QWidget*>(object);
  if (!widget || widget->objectName().isEmpty()) return 0;
  const std::string window = widget->window()->objectName().toStdString();
  const std::string control = widget->isWindow() ? "" : widget->objectName().toStdString();
  for (const HelpTopic& topic : topics_)
    if (topic.window == window && topic.control == control) return topic.number;
  return 0;
}

int HelpKey::ControlNumber(const QWidget* widget) const {
  for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
    if (int n = OwnNumber(w)) return n;
  return 0;
}

int HelpKey::NumberFor(QObject* receiver) const {
  if (auto* menu = qobject_cast<QMenu*>(receiver)) {
    if (QAction* item = menu->activeAction())
      if (int n = OwnNumber(item)) return n;
    // A menu's own number, else that of the menu it opens from, else the window's.
    for (QObject* o = menu; o; o = o->parent())
      if (int n = OwnNumber(o)) return n;
    return 0;
  }
  auto* widget = qobject_cast<QWidget*>(receiver);
  if (!widget) return 0;
  QWidget* window = widget->window();
  if (hovered_ && hovered_->window() == window) {
    if (int n = ControlNumber(hovered_)) return n;
    // A control under the pointer with no page of its own asks for the
    // window's page, never for the page of some other control that happens to
    // have the focus. Only the window's background leaves it to the focus.
    if (hovered_ != window && hovered_->focusPolicy() != Qt::NoFocus) return WindowNumber(window);
  }
  if (int n = ControlNumber(window->focusWidget())) return n;
  return WindowNumber(window);
}

int HelpKey::WindowNumber(QWidget* window) const {
  for (QObject* o = window; o; o = o->parent())
    if (int n = OwnNumber(o)) return n;
  return 0;
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      if (auto* w = qobject_cast<QWidget*>(watched)) hovered_ = w;
      break;
    case QEvent::Leave:
      if (watched == hovered_) hovered_ = hovered_->parentWidget();
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) break;
      const int number = NumberFor(watched);
      if (!number) break;
      show_(number);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ked
