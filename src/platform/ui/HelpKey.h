#pragma once
// F1 in every window of the program: the help page of the control under the
// pointer where it has one, else of the focused control, else of the window;
// in an open menu, of the highlighted item. A control's help number is its
// "helpNumber" property (widgets, menus, actions) or the entry of the table
// bearing its window's and its own objectName. A window without any number (the report preview and
// designer, which have help of their own) keeps its own F1.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/HelpFile.h"

class QWidget;

namespace ked {

void SetHelpNumber(QObject* object, int number);

class HelpKey : public QObject {
 public:
  // Watches every window of the application; `show` opens a help page.
  HelpKey(std::vector<HelpTopic> topics, std::function<void(int)> show, QObject* parent);
  ~HelpKey() override;

  // The help number F1 gives now when pressed in `receiver` (0: none).
  int NumberFor(QObject* receiver) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int OwnNumber(const QObject* object) const;
  // The number of `widget` or of its nearest parent bearing one, short of its window.
  int ControlNumber(const QWidget* widget) const;
  // The page of the window itself (its own number, else its owner's).
  int WindowNumber(QWidget* window) const;

  std::vector<HelpTopic> topics_;
  std::function<void(int)> show_;
  QPointer<QWidget> hovered_;  // the widget under the pointer, as its events tell
};

}  // namespace ked
