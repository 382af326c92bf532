#include "platform/ui/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace ked {
namespace {

constexpr const char* kProgramWindowProperty = "kedProgramWindow";

// Menus, tooltips and the like never take part.
bool Tracked(const QWidget* w) {
  if (!w->isWindow()) return false;
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
      return true;
    default:
      return false;
  }
}

// A box or dialog serving the window that opened it.
bool IsDialog(const QWidget* w) {
  if (w->property(kProgramWindowProperty).toBool()) return false;
  return qobject_cast<const QDialog*>(w) != nullptr || w->windowType() != Qt::Window;
}

// One filter on the application sees every window become active, in order.
class ActivationHistory : public QObject {
 public:
  static ActivationHistory& Instance() {
    static QPointer<ActivationHistory> instance;
    if (!instance) {
      instance = new ActivationHistory(qApp);
      qApp->installEventFilter(instance);
    }
    return *instance;
  }

  void Watch(QWidget* window, std::function<void()> onActivate, OwnDialogs ownDialogs) {
    watched_.insert(window, {std::move(onActivate), ownDialogs});
    connect(window, &QObject::destroyed, this, [this, window] { watched_.remove(window); });
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate || !object->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(object);
    if (!Tracked(window)) return false;
    const Active previous = current_;
    current_ = Active{window, IsDialog(window), {}, true};
    // A dialog belongs to the window of the program that was active when it
    // opened (through any dialogs opened in between).
    if (current_.dialog) current_.owner = previous.dialog ? previous.owner : previous.window;
    const auto watch = watched_.constFind(window);
    if (watch != watched_.constEnd() && IsActivation(window, previous, watch->ownDialogs)) {
      const auto handler = watch->onActivate;  // the handler may change the registry
      handler();
    }
    return false;
  }

 private:
  // What was active last; a box is often destroyed before the focus is back,
  // so what matters of it is kept apart from the pointer.
  struct Active {
    QPointer<QWidget> window;
    bool dialog = false;
    QPointer<QWidget> owner;  // for a dialog: the program's window behind it
    bool any = false;         // false until a window has been active
  };
  struct Watched {
    std::function<void()> onActivate;
    OwnDialogs ownDialogs;
  };

  explicit ActivationHistory(QObject* parent) : QObject(parent) {}

  static bool IsActivation(const QWidget* window, const Active& previous, OwnDialogs ownDialogs) {
    if (!previous.any) return true;  // the program's first window
    if (previous.dialog)
      return previous.owner != window || ownDialogs == OwnDialogs::Activation;
    // The same window again: the focus went to another application and came back.
    return previous.window != window;
  }

  Active current_;
  QHash<QWidget*, Watched> watched_;
};

}  // namespace

void WatchActivation(QWidget* window, std::function<void()> onActivate, OwnDialogs ownDialogs) {
  ActivationHistory::Instance().Watch(window, std::move(onActivate), ownDialogs);
}

void MarkAsProgramWindow(QWidget* dialog) { dialog->setProperty(kProgramWindowProperty, true); }

}  // namespace ked
