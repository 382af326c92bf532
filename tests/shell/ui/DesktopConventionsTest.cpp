// What a director expects of any desktop program, tried with the keys he
// presses: Escape closes a secondary window (asking first where typed work
// would be lost), Enter presses the focused button, every command of the main
// window answers to an Alt letter of its own as far as the alphabet goes,
// secondary windows open over the main window inside the screen, quitting
// asks before typed work is lost, and the caption follows the committee.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "balancing/ui/TFUtil_Equilibre.h"
#include "movements/ui/TFMouvChoix.h"
#include "organisation/ui/TOrga_FOrga.h"
#include "pool/ui/TPoulFPrg.h"
#include "scales/ui/TUtilGhaF.h"
#include "scales/ui/TUtil_FPV.h"
#include "shell/ui/TApropos.h"
#include "platform/ui/AccessibleNames.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/ConfigurationForm.h"
#include "shell/ui/MainWindowFixture.h"
#include "shell/ui/TUtilFMod.h"

namespace ked {
namespace {

class DesktopConventions : public ::testing::Test, public test::MainWindowFixture {
 protected:
  void SetUp() override { Start(); }

  std::vector<QWidget*> SecondaryWindows() {
    return {windows->config.get(), windows->gana.get(), windows->pool.get(),
            windows->balancing.get(), windows->about.get(), windows->organisation.get(),
            windows->movements.get(), windows->vp.get()};
  }
  // A key as the director presses it: to whatever has the focus.
  static void Press(QWidget* window, Qt::Key key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key);
  }
  // The configuration window shown, active and unlocked, `text` typed over
  // the field `name`; the field.
  QLineEdit* TypeInConfiguration(const char* name, const QString& text) {
    TUtilFMod& config = *windows->config;
    config.show();
    config.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&config));
    QTest::keyClicks(config.findChild<QLineEdit*>("EditPasseword"), "vermine");
    QLineEdit* field = config.findChild<QLineEdit*>(name);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    return field;
  }
};

TEST_F(DesktopConventions, EscapeClosesEverySecondaryWindow) {
  for (QWidget* window : SecondaryWindows()) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    Press(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  }
  EXPECT_EQ(platform.Count("MessageBox"), 0u);
}

// Typed and not saved: Escape asks; "Non" keeps the window and what was typed.
TEST_F(DesktopConventions, EscapeAsksBeforeTypedWorkIsLost) {
  TUtilFMod& config = *windows->config;
  QLineEdit* name = TypeInConfiguration("EdCpNm1", "de Provence");
  platform.boxAnswers = {BtnNo};
  Press(&config, Qt::Key_Escape);
  ASSERT_EQ(platform.Count("MessageBox"), 1u);
  EXPECT_EQ(platform.CallsOf("MessageBox")[0].text, kConfigurationNotSavedQuestion);
  EXPECT_TRUE(config.isVisible());
  EXPECT_EQ(name->text(), "de Provence");
  platform.boxAnswers = {BtnYes};
  Press(&config, Qt::Key_Escape);
  EXPECT_FALSE(config.isVisible());
}

TEST_F(DesktopConventions, EnterPressesTheFocusedButton) {
  TUtilf& main = Main();
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QPushButton* pool = Button("Button3");
  pool->setFocus();
  Press(&main, Qt::Key_Return);
  EXPECT_TRUE(windows->pool->isVisible());

  TFUtil_Equilibre& balancing = *windows->balancing;
  balancing.show();
  balancing.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&balancing));
  balancing.findChild<QPushButton*>("Calcul")->setFocus();
  Press(&balancing, Qt::Key_Enter);
  EXPECT_TRUE(balancing.findChild<QWidget*>("Edition")->isVisibleTo(&balancing));
}

// Letters of their own for the commands, never one of the menu bar's, and
// always one that is in the caption; the calculators and "Quitter" first.
TEST_F(DesktopConventions, MainWindowButtonsHaveAltLettersOfTheirOwn) {
  QSet<QChar> used;
  for (QAction* menu : Main().menuBar()->actions()) {
    const int amp = menu->text().indexOf('&');
    if (amp >= 0) used.insert(menu->text().at(amp + 1).toLower());
  }
  int lettered = 0;
  for (const ButtonCommand& c : MainButtons()) {
    QPushButton* button = Button(c.name.c_str());
    ASSERT_NE(button, nullptr) << c.name;
    const QString text = button->text();
    const int amp = text.indexOf('&');
    if (amp < 0) continue;
    ++lettered;
    const QChar letter = text.at(amp + 1).toLower();
    EXPECT_FALSE(used.contains(letter)) << c.name << " takes " << QString(letter).toStdString();
    used.insert(letter);
    EXPECT_EQ(QString(text).remove('&').toStdString(), c.caption);
  }
  for (const char* first : {"Button3", "Button4", "Button5", "BpGhana", "BpSuise",
                            "BpHorrairesQuatre", "RpImpPV", "BpModification", "Button2"})
    EXPECT_TRUE(Button(first)->text().contains('&')) << first;
  // 26 letters less the menu bar's five cannot serve all 32 commands; the
  // matching serves as many as the captions' letters allow.
  EXPECT_GE(lettered, 17);

}

TEST_F(DesktopConventions, ASecondaryWindowOpensOverTheMainWindowInsideTheScreen) {
  TUtilf& main = Main();
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  const QRect available = main.screen()->availableGeometry();
  for (const char* button : {"Button3", "Button5", "BpModification", "RpImpPV"}) {
    QTest::mouseClick(Button(button), Qt::LeftButton);
    QWidget* shown = QApplication::activeWindow();
    ASSERT_NE(shown, nullptr);
    QWidget* window = nullptr;
    for (QWidget* w : SecondaryWindows())
      if (w->isVisible()) window = w;
    ASSERT_NE(window, nullptr) << button;
    // Its top left corner (title bar, first controls) on the screen; the whole
    // of it where its minimum size allows.
    EXPECT_TRUE(available.contains(window->frameGeometry().topLeft())) << button;
    if (window->minimumSizeHint().boundedTo(available.size()) == window->minimumSizeHint()) {
      EXPECT_TRUE(available.contains(window->geometry()))
          << button << " " << window->geometry().x() << "," << window->geometry().y() << " "
          << window->width() << "x" << window->height() << " in " << available.width() << "x"
          << available.height();
    }
    window->hide();
  }
}

TEST(WindowPlacement, CentredOverItsOwnerThenKeptInsideTheScreen) {
  const QRect screen(0, 0, 1366, 728);  // a laptop, less a task bar of 40
  struct Case {
    const char* what;
    QRect owner;
    QSize size;
    QRect expected;
  } cases[] = {
      {"centred", {283, 100, 800, 500}, {400, 300}, {483, 200, 400, 300}},
      {"past the right edge", {1000, 100, 800, 500}, {600, 300}, {766, 200, 600, 300}},
      {"above the top", {100, -300, 400, 400}, {300, 300}, {150, 0, 300, 300}},
      {"taller than the screen", {0, 0, 1366, 728}, {1350, 1050}, {8, 0, 1350, 728}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlacedOver(c.owner, c.size, screen), c.expected) << c.what;
}

// With nothing typed, quitting ends at once.
TEST_F(DesktopConventions, QuittingWithNothingTypedEndsAtOnce) {
  Item("Quitter1")->trigger();
  EXPECT_TRUE(Main().terminateRequested());
  EXPECT_EQ(platform.Count("MessageBox"), 0u);
}

// Quitting with typed work that ending would lose asks, and "Non" keeps the
// program running.
TEST_F(DesktopConventions, QuittingWithUnsavedConfigurationAsks) {
  TypeInConfiguration("EdFrRe", "27,50");
  platform.boxAnswers = {BtnNo};
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  ASSERT_EQ(platform.Count("MessageBox"), 1u);
  const test::Call box = platform.CallsOf("MessageBox")[0];
  EXPECT_EQ(box.kind, MessageKind::Confirmation);
  EXPECT_EQ(box.text, QuitWithUnsavedWorkQuestion({"la configuration du comité (fenêtre de configuration)"}));
  EXPECT_FALSE(Main().terminateRequested());
  platform.boxAnswers = {BtnYes};
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  EXPECT_TRUE(Main().terminateRequested());
}

// Team names typed in the GaNa window live nowhere else: quitting asks.
TEST_F(DesktopConventions, QuittingWithTypedGanaTeamsAsks) {
  TUtilGhaF& gana = *windows->gana;
  gana.show();
  QLineEdit* team = gana.findChild<QLineEdit*>("EqB");
  team->selectAll();
  QTest::keyClicks(team, "Benezit-Chateau");
  platform.boxAnswers = {BtnNo};
  Item("Quitter1")->trigger();
  ASSERT_EQ(platform.Count("MessageBox"), 1u);
  EXPECT_EQ(platform.CallsOf("MessageBox")[0].text,
            QuitWithUnsavedWorkQuestion({"les équipes et les tables de la fenêtre GaNa"}));
  EXPECT_FALSE(Main().terminateRequested());
}

// The committee's new name is the caption's at once, and at the next start.
TEST_F(DesktopConventions, TheCaptionFollowsTheCommitteesName) {
  TUtilFMod& config = *windows->config;
  TypeInConfiguration("EdCpNm1", "de Provence");
  QTest::mouseClick(config.findChild<QPushButton*>("BtEnregistrer"), Qt::LeftButton);
  const auto boxes = platform.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Information);
  EXPECT_EQ(boxes[0].text, ConfigurationSavedMessage(folder.File("Util_Ked.ini")));
  EXPECT_EQ(Main().windowTitle().toStdString(), MainWindowCaption("de Provence"));

  windows.reset();
  Start();
  EXPECT_EQ(Main().windowTitle().toStdString(), MainWindowCaption("de Provence"));
}

// A screen reader announces every control by a French name: fields and spin
// boxes by their labels, the balancing grid's boxes by what they mean.
TEST_F(DesktopConventions, EveryControlHasAnAccessibleName) {
  std::vector<QWidget*> all = SecondaryWindows();
  all.push_back(&Main());
  for (QWidget* window : all)
    for (QWidget* control : window->findChildren<QWidget*>()) {
      if (!NeedsAccessibleName(control) || control->focusPolicy() == Qt::NoFocus) continue;
      // A popup of its own (a date's calendar) is announced as that popup.
      if (control->window() != window) continue;
      // A spin box's or a combo box's own line edit is announced with its box.
      if (qobject_cast<QAbstractSpinBox*>(control->parentWidget()) ||
          qobject_cast<QComboBox*>(control->parentWidget()))
        continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      ASSERT_NE(accessible, nullptr);
      // On Linux a combo box's name is its text, the label coming through a
      // relation; on Windows it is its own name: ask for that name here.
      const QString name = qobject_cast<QComboBox*>(control) ? control->accessibleName()
                                                              : accessible->text(QAccessible::Name);
      EXPECT_FALSE(name.trimmed().isEmpty())
          << window->objectName().toStdString() << "." << control->objectName().toStdString() << " (" << control->metaObject()->className() << " in " << control->parentWidget()->metaObject()->className() << " " << control->parentWidget()->objectName().toStdString() << ")";
    }
  const QWidget* box = windows->balancing->findChild<QWidget*>("SS5");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QWidget*>(box))
                ->text(QAccessible::Name)
                .toStdString(),
            "Table 5 non jouée en séance 2");
}

}  // namespace
}  // namespace ked
