// Every window and preview of the program uses the screen it is given, on the
// screens directors have: a laptop's 1366x768, and 1920x1080 at 125 % and at
// 150 % (the logical pixels the program lays out in; the fonts keep their
// logical size), each less a task bar of 40. Its minimum size, decorations
// included, fits the available area; placed there by the program, over its
// owner wherever that stands, its frame lies inside the area, nothing of it is
// cut, and what does not fit scrolls. A preview opens as tall as the area,
// the widest page filling the view's width.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "balancing/ui/TFUtil_Equilibre.h"
#include "platform/FileIO.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "pool/ui/TPoulFPrg.h"
#include "report/ReportDocument.h"
#include "report/ui/ReportPagesView.h"
#include "report/ui/TfrDesignerWindow.h"
#include "report/ui/TfrPreviewWindow.h"
#include "scales/ui/TUtilGhaF.h"
#include "scales/ui/TUtil_FPV.h"
#include "shell/ui/AppWindows.h"
#include "shell/ui/TUtilFMod.h"
#include "shell/ui/TUtilf.h"
#include "support/FakePlatform.h"
#include "support/LongTeamNames.h"
#include "support/TempDir.h"

// Sizes told as 1280x680 in the failures.
static void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << "x" << size.height(); }

namespace ked {
namespace {

constexpr int kTaskBar = 40;

struct Screen {
  const char* name;
  QRect available;
};
const Screen kScreens[] = {
    {"1366x768 à 100 %", {0, 0, 1366, 768 - kTaskBar}},
    {"1920x1080 à 125 %", {0, 0, 1920 * 4 / 5, 1080 * 4 / 5 - kTaskBar}},
    {"1920x1080 à 150 %", {0, 0, 1920 * 2 / 3, 1080 * 2 / 3 - kTaskBar}},
};

// Where the main window stands when a secondary window opens over it.
enum class Corner { TopLeft, BottomRight };

QSize Grown(const QSize& size, const QMargins& m) {
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

std::string Where(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " +
         std::to_string(r.x()) + "," + std::to_string(r.y());
}

// A control that shows a text of its own, which the window must leave whole;
// not a spin box narrowed to its arrows, whose value another field shows.
bool ShowsText(const QWidget* w) {
  if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
    if (spin->minimumWidth() == spin->maximumWidth() && spin->width() < 2 * spin->height())
      return false;
  if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// Inside a scroll area, or a part of a tab bar: whatever lies outside is reached otherwise.
bool Scrolled(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QTabBar*>(p))
      return true;
  return false;
}

// The window, placed and shown: its least size fits the area, its frame lies
// inside it, its texts are whole and what its scroll areas hold is reachable.
// `wanted` is the frame it would have on a screen without bounds.
// Answers the frame, decorations included.
QRect ExpectFits(QWidget* window, const QWidget* owner, const Screen& screen) {
  const std::string name = window->objectName().toStdString() + " (" + screen.name + ")";
  const QRect area = screen.available;
  const QMargins margins = FrameMargins(window, owner);
  window->ensurePolished();
  const QSize wanted = Grown(WantedSize(window), margins);
  const QSize least =
      Grown(window->minimumSize().expandedTo(window->minimumSizeHint()), margins);
  EXPECT_LE(least.width(), area.width()) << name << " : taille minimale " << least.width();
  EXPECT_LE(least.height(), area.height()) << name << " : taille minimale " << least.height();

  PlaceOver(window, owner, area);
  window->show();
  QApplication::processEvents();
  const QRect frame(window->pos(), Grown(window->size(), margins));
  EXPECT_TRUE(area.contains(frame)) << name << " : cadre " << Where(frame);
  // Shrunk to the area only where it had to be.
  EXPECT_EQ(frame.size(), wanted.boundedTo(area.size())) << name;

  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisible() || !ShowsText(control) || Scrolled(control)) continue;
    const std::string what = name + " " + control->objectName().toStdString() + " \"" +
                             control->property("text").toString().toStdString() + "\"";
    EXPECT_GE(control->width(), control->minimumSizeHint().width()) << what;
    EXPECT_GE(control->height(), control->minimumSizeHint().height()) << what;
    const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
    EXPECT_TRUE(window->rect().contains(inWindow)) << what << " hors de sa fenêtre";
  }
  bool scrolls = false;
  for (QScrollArea* scroll : window->findChildren<QScrollArea*>()) {
    if (!scroll->isVisible() || !scroll->widget()) continue;
    const QSize content = scroll->widget()->size(), view = scroll->viewport()->size();
    const std::string what = name + " " + scroll->objectName().toStdString();
    if (content.width() > view.width()) {
      EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible()) << what;
    }
    if (content.height() > view.height()) {
      EXPECT_TRUE(scroll->verticalScrollBar()->isVisible()) << what;
    }
    scrolls = scrolls || scroll->horizontalScrollBar()->isVisible() ||
              scroll->verticalScrollBar()->isVisible();
  }
  // Larger than the area: the window opens inside it, its content scrolling.
  if (wanted.width() > area.width() || wanted.height() > area.height()) {
    EXPECT_TRUE(scrolls) << name << " : " << wanted.width() << "x" << wanted.height()
                         << " sans barre de défilement";
  }
  return frame;
}

class AvailableAreaFit : public ::testing::Test {
 protected:
  AvailableAreaFit() {
    for (const char* name : {"Poules.frf", "Equilibrage.frf", "Impress_Pv.frf", "ghanafm.frf",
                             "ghanagk.frf", "commis.frf"})
      std::filesystem::copy_file(std::string(KED_TEST_BIN_DIR) + "/" + name, folder.File(name));
  }

  template <class T>
  static T* Find(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void Click(QWidget& window, const char* button) {
    if (auto* found = Find<QPushButton>(window, button))
      QTest::mouseClick(found, Qt::LeftButton);
  }

  // Every top-level window of the program (named after its class, T...).
  static std::vector<QWidget*> Windows() {
    std::vector<QWidget*> all;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName().startsWith('T') && !w->inherits("QMenu")) all.push_back(w);
    return all;
  }

  // The reports the program previews, each printed from its window: the pool
  // of eight teams with the longest names, the balancing study (landscape),
  // the VP scale, GaNa's route sheet and cards, the appeal committee's form.
  std::vector<std::pair<std::string, std::shared_ptr<ReportDocument>>> Reports() {
    AppWindows windows(context);
    std::vector<std::pair<std::string, std::shared_ptr<ReportDocument>>> reports;
    auto printed = [&](const std::string& what, QWidget& window, const char* button) {
      const size_t before = platform.previews.size();
      Click(window, button);
      EXPECT_EQ(platform.previews.size(), before + 1) << what;
      if (platform.previews.size() == before + 1) reports.emplace_back(what, platform.previews.back());
    };
    const std::string list = folder.File("poule.txt");
    EXPECT_TRUE(WriteFileBytes(list, test::LongNamesTeamList()));
    platform.fileAnswers.push_back(list);
    Click(*windows.pool, "Button1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !windows.pool->Searching(); }, 10000));
    printed("poule", *windows.pool, "Edition");
    Click(*windows.balancing, "Calcul");
    printed("équilibrage", *windows.balancing, "Edition");
    printed("barème VP", *windows.vp, "Button1");
    printed("GaNa, feuille de route", *windows.gana, "BpVierge");
    printed("GaNa, fiches", *windows.gana, "BpFiches");
    printed("commission d'appel", *windows.main, "BpCommi");
    EXPECT_EQ(platform.Count("MessageBox"), 0u);
    return reports;
  }

  test::TempDir folder;
  test::FakePlatform platform;
  AppContext context{platform, folder.Folder(), LocaleFormatFrom(QLocale())};
};

TEST_F(AvailableAreaFit, EveryWindowOpensInsideTheAvailableArea) {
  for (const Screen& screen : kScreens) {
    for (Corner corner : {Corner::TopLeft, Corner::BottomRight}) {
      SCOPED_TRACE(std::string(screen.name) +
                   (corner == Corner::TopLeft ? ", en haut à gauche" : ", en bas à droite"));
      AppWindows windows(context);
      TUtilf& main = *windows.main;
      const QRect mainFrame = ExpectFits(&main, nullptr, screen);
      main.move(corner == Corner::TopLeft
                    ? screen.available.topLeft()
                    : screen.available.bottomRight() - QPoint(mainFrame.width(), mainFrame.height()) +
                          QPoint(1, 1));
      const std::vector<QWidget*> all = Windows();
      EXPECT_EQ(all.size(), 9u);
      for (QWidget* window : all) {
        if (window == &main) continue;
        ExpectFits(window, &main, screen);
        window->hide();
      }
    }
  }
}

TEST_F(AvailableAreaFit, EveryPreviewFillsTheAreaFittedToThePageWidth) {
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 6u);
  bool landscape = false, portrait = false;
  for (const auto& [what, document] : reports) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(what + ", " + screen.name);
      TfrPreviewWindow preview(*document, platform);
      const QRect frame = ExpectFits(&preview, nullptr, screen);
      EXPECT_EQ(frame.height(), screen.available.height()) << "aussi haut que l'écran le permet";
      auto* pages = Find<ReportPagesView>(preview, "PnPages");
      auto* view = Find<QScrollArea>(preview, "ScPages");
      ASSERT_TRUE(pages && view);
      EXPECT_EQ(Find<QComboBox>(preview, "CbZoom")->currentText(), "Largeur de page");
      // The widest page fills the view: no horizontal scroll bar, and one
      // percent more would not hold.
      EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
      EXPECT_LE(pages->width(), view->viewport()->width());
      const double onePercent = pages->WidestPageMm() * pages->PixelsPerMmAt(1);
      EXPECT_GT(pages->width() + onePercent, view->viewport()->width())
          << "zoom " << preview.ZoomPercent() << " %";
      (pages->WidestPageMm() > 250 ? landscape : portrait) = true;
    }
  }
  EXPECT_TRUE(landscape && portrait);
}

TEST_F(AvailableAreaFit, TheDesignerOpensInsideTheAvailableArea) {
  AppWindows windows(context);
  windows.config->show();
  for (const char* form : {"commis.frf", "Equilibrage.frf"}) {
    for (const Screen& screen : kScreens) {
      SCOPED_TRACE(std::string(form) + ", " + screen.name);
      TfrDesignerWindow designer(folder.File(form), platform, windows.config.get());
      ASSERT_TRUE(designer.Loaded()) << designer.LoadError();
      ExpectFits(&designer, windows.config.get(), screen);
      designer.hide();
    }
  }
}

// Opened as the program opens them, the preview and the designer place
// themselves on their screen: the top left corner inside its available area,
// shrunk to it as far as their least size allows (the offscreen screen is
// smaller than any of the program's).
TEST_F(AvailableAreaFit, ThePreviewAndTheDesignerPlaceThemselvesOnTheirScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QMargins usual = FrameMargins(nullptr, nullptr);  // before any showing
  const auto reports = Reports();
  ASSERT_FALSE(reports.empty());
  TfrPreviewWindow preview(*reports.front().second, platform);
  TfrDesignerWindow designer(folder.File("Equilibrage.frf"), platform);
  for (QWidget* window : std::initializer_list<QWidget*>{&preview, &designer}) {
    const std::string name = window->objectName().toStdString();
    window->ensurePolished();
    const QSize wanted = Grown(WantedSize(window), usual);
    window->show();
    QApplication::processEvents();
    const QSize least = Grown(window->minimumSize().expandedTo(window->minimumSizeHint()), usual);
    const QRect frame(window->pos(), Grown(window->size(), usual));
    EXPECT_TRUE(area.contains(frame.topLeft())) << name << " : " << Where(frame);
    EXPECT_EQ(frame.size(), wanted.boundedTo(area.size()).expandedTo(least)) << name;
    window->hide();
  }
}

}  // namespace
}  // namespace ked
