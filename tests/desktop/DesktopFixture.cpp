#include "DesktopFixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "report/ui/ReportPreview.h"
#include "report/ui/TemplateDesigner.h"

namespace ked::test {

DesktopPlatform::DesktopPlatform() {
  previewWindow = [this](const ReportDocument& document) {
    ShowReportPreviewWindow(document, *this);
  };
  designerWindow = [this](const std::string& path) { ShowTemplateDesigner(path, *this); };
}

bool DesktopPlatform::ShellOpen(const std::string& pathOrAddress) {
  opened.push_back(pathOrAddress);
  return true;
}

bool DesktopPlatform::RequestPowerOff() {
  ++powerOffs;
  return false;
}

void OtherApplication::TakeFocus() {
  process_.start(KED_OTHER_APPLICATION, {});
  ASSERT_TRUE(process_.waitForStarted(5000)) << KED_OTHER_APPLICATION;
  ASSERT_TRUE(WaitFor([this] { return process_.readAllStandardOutput().contains("active"); }))
      << "the other application never got the focus";
  ASSERT_TRUE(WaitFor([] { return QApplication::activeWindow() == nullptr; }))
      << "the program kept the focus";
}

void OtherApplication::Close() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.closeWriteChannel();
  if (!process_.waitForFinished(3000)) {
    process_.kill();
    process_.waitForFinished(3000);
  }
}

void DesktopTest::SetUp() {
  for (const char* file : {"Equilibrage.frf", "Poules.frf", "Util_Ked.hlp", "FRuser.hlp"})
    std::filesystem::copy_file(std::string(KED_TEST_BIN_DIR) + "/" + file, folder.File(file));
  windows = std::make_unique<AppWindows>(context);
  Main().show();
  ComeBackTo(Main());
}

void DesktopTest::TearDown() {
  for (QWidget* top : QApplication::topLevelWidgets()) top->hide();
  windows.reset();
  QTest::qWait(20);
}

void DesktopTest::Click(QWidget& window, const char* name) {
  auto* button = window.findChild<QAbstractButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
  QTest::mouseClick(button, Qt::LeftButton);
}

void DesktopTest::ComeBackTo(QWidget& window) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
}

void WhenDialogShows(std::function<void(QWidget* dialog)> answer) {
  auto* poll = new QTimer(qApp);
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [poll, clock, answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    const bool shown = dialog && dialog->isVisible() && dialog->isActiveWindow();
    if (!shown && clock->elapsed() < 5000) return;
    poll->stop();
    poll->deleteLater();
    delete clock;
    if (shown)
      answer(dialog);
    else
      ADD_FAILURE() << "no dialog was shown";
  });
  poll->start(20);
}

void Press(QWidget* dialog, const QString& text) {
  QStringList seen;
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    if (!button->isVisible()) continue;
    if (button->text() == text) {
      button->click();
      return;
    }
    seen << button->text();
  }
  ADD_FAILURE() << "no button " << text.toStdString() << " among " << seen.join('|').toStdString();
  dialog->close();
}

std::string TextOf(QWidget* box) {
  const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
  return label ? label->text().toStdString() : "<no text>";
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  return QTest::qWaitFor(done, ms);
}

bool WaitForSettledFrame(const QWidget& window, int ms) {
  QRect last = window.frameGeometry();
  QElapsedTimer still;
  still.start();
  return QTest::qWaitFor(
      [&] {
        if (window.frameGeometry() != last) {
          last = window.frameGeometry();
          still.restart();
        }
        return still.elapsed() >= 300;
      },
      ms);
}

}  // namespace ked::test
