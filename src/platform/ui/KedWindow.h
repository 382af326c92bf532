#pragma once
// A secondary window: created once at start, then only shown and hidden.
// Escape closes it (through its close event, which may ask first), Enter
// presses the button that has the focus.
#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "platform/ui/AppContext.h"
#include "platform/ui/DesktopKeys.h"

namespace ked {

class KedWindow : public QWidget {
  Q_OBJECT
 public:
  KedWindow(AppContext& context, const char* objectName, QWidget* parent = nullptr)
      : QWidget(parent, Qt::Window), ctx_(context) {
    setObjectName(objectName);
    EnterPressesButtonsOf(this);
  }

  // What the director has typed here and would lose if the program ended now,
  // in a few words ("les noms des équipes"), or "" when nothing would be lost.
  virtual std::string UnsavedWork() const { return ""; }

 protected:
  // Reached by the keys that the focused control leaves alone.
  void keyPressEvent(QKeyEvent* event) override {
    if (IsEscape(event)) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }

  AppContext& ctx_;
};

}  // namespace ked
