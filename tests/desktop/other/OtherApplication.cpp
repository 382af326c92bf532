// Another application of the director's desktop (his mail, say), for the
// desktop tests: a window of its own process that takes the focus. It says
// "active" on its output once it has the focus, and ends when its input closes.
#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window("Autre application");
  window.setWindowTitle("Autre application");
  window.resize(300, 120);
  window.move(600, 400);
  window.show();
  window.activateWindow();

  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!window.isActiveWindow()) {
      window.activateWindow();
      return;
    }
    std::puts("active");
    std::fflush(stdout);
    watch.stop();
  });
  watch.start(20);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char byte;
    if (::read(STDIN_FILENO, &byte, 1) <= 0) app.quit();
  });
  return app.exec();
}
