#pragma once
// A button that opens its popup menu on a press of any mouse button, beside
// itself; from the keyboard (Space, Enter, its Alt letter) as a click does.
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace ked {

class PopupButton : public QPushButton {
  Q_OBJECT
 public:
  PopupButton(const QString& caption, QMenu* menu, QWidget* parent)
      : QPushButton(caption, parent), menu_(menu) {
    connect(this, &QPushButton::clicked, this, [this] { Open(); });
  }
  QMenu* popupMenu() const { return menu_; }

 signals:
  void popupShown(QMenu* menu);

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    Open();
  }

 private:
  void Open() {
    menu_->popup(mapToGlobal(QPoint(width(), 0)));
    emit popupShown(menu_);
  }

  QMenu* menu_;
};

}  // namespace ked
