// Every window of the program fits a laptop's screen (1366x768 less its task
// bar) at 96 dpi, and at 120 dpi, a larger font, no text of a control is cut.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>

#include "platform/ui/QtText.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/TUtilf.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

constexpr QSize kLaptop(1366, 740);

class WindowFit : public ::testing::Test {
 protected:
  std::vector<QWidget*> Windows() {
    std::vector<QWidget*> all;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->objectName().isEmpty() && w->objectName().startsWith('T') && !w->inherits("QMenu"))
        all.push_back(w);
    return all;
  }

  test::TempDir folder;
  test::FakePlatform platform;
  AppContext context{platform, folder.Folder(), LocaleFormatFrom(QLocale())};
};

// A control that shows a text of its own, which the window must leave whole;
// not a spin box narrowed to its arrows, whose value another field shows.
bool ShowsText(const QWidget* w) {
  if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
    if (spin->minimumWidth() == spin->maximumWidth() && spin->width() < 2 * spin->height())
      return false;
  return (qobject_cast<const QLabel*>(w) && !qobject_cast<const QLabel*>(w)->text().isEmpty()) ||
         (qobject_cast<const QAbstractButton*>(w) &&
          !qobject_cast<const QAbstractButton*>(w)->text().isEmpty()) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// Inside a scroll area, or a part of a tab bar: whatever lies outside is reached otherwise.
bool Scrolled(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p))
      return true;
  return false;
}

TEST_F(WindowFit, EveryWindowsMinimumSizeFitsALaptopScreen) {
  AppWindows windows(context);
  for (QWidget* w : Windows()) {
    w->show();
    QApplication::processEvents();
    const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint());
    EXPECT_LE(least.width(), kLaptop.width()) << w->objectName().toStdString();
    EXPECT_LE(least.height(), kLaptop.height()) << w->objectName().toStdString();
    w->hide();
  }
}

TEST_F(WindowFit, NoTextIsCutAt120Dpi) {
  const QFont usual = QApplication::font();
  QFont larger = usual;
  larger.setPointSizeF(usual.pointSizeF() * 120 / 96);
  QApplication::setFont(larger);
  {
    AppWindows windows(context);
    for (QWidget* w : Windows()) {
      w->show();
      QApplication::processEvents();
      const std::string window = w->objectName().toStdString();
      for (QWidget* control : w->findChildren<QWidget*>()) {
        if (!control->isVisible() || !ShowsText(control) || Scrolled(control)) continue;
        const std::string name = window + "." + control->objectName().toStdString() + " \"" +
                                 control->property("text").toString().toStdString() + "\"";
        const QSize need = control->minimumSizeHint();
        EXPECT_GE(control->width(), need.width()) << name;
        EXPECT_GE(control->height(), need.height()) << name;
        const QRect inParent(control->mapTo(w, QPoint(0, 0)), control->size());
        EXPECT_TRUE(w->rect().contains(inParent)) << name << " lies outside its window";
      }
      w->hide();
    }
  }
  QApplication::setFont(usual);
}

}  // namespace
}  // namespace ked
