#pragma once
// Message boxes in window tests: each box that shows is noted (its text and
// the window it stands over) and closed, so that the test goes on.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

namespace ked::test {

class BoxWatch {
 public:
  BoxWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        texts.push_back(box->text().toStdString());
        parents.push_back(box->parentWidget());
        box->done(0);
      }
    });
    timer_.start(20);
  }
  std::vector<std::string> texts;
  std::vector<QWidget*> parents;

 private:
  QTimer timer_;
};

}  // namespace ked::test
