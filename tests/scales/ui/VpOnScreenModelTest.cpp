// Random sequences of what a director does in the IMP to VP window (numbers
// typed as he types them, right or wrong, ended or left pending, arrows,
// Escape, visits to other windows, the printed scale) and, after each step,
// what is shown is what the session holds, the session is what he did, and
// the printed scale is that of the deals on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>
#include <random>

#include "platform/TypedValue.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "scales/VpSession.h"
#include "scales/ui/ReportTexts.h"
#include "scales/ui/TUtil_FPV.h"
#include "support/FakePlatform.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked::test {
namespace {

// The two fields, their labels and ranges as the director reads them.
struct Field {
  const char* name;
  const char* label;
  IntRange range;
};
const Field kFields[] = {{"SpDonnes", "Nb Donnes", {2, 48}}, {"SpImps", "IMPSs", {0, 999}}};

class VpOnScreenModel : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override { Activate(window); }

  TypedSpinBox* Spin(int field) {
    auto* spin = window.findChild<TypedSpinBox*>(kFields[field].name);
    EXPECT_NE(spin, nullptr) << kFields[field].name;
    return spin;
  }
  QString Box(const char* name) { return window.findChild<QLineEdit*>(name)->text(); }
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  int& ModelValue(int field) { return field == 0 ? deals : imps; }

  struct Typed {
    int field = -1;  // none pending
    std::string keys;
    std::optional<int> value;  // nothing: refused
    bool sameText = false;     // what the field shows already: nothing to take
  };

  // Valid, out of the range on either side, letters, nothing: never longer
  // than the field takes.
  Typed Keys(int field) {
    const IntRange range = kFields[field].range;
    Typed typed;
    typed.field = field;
    switch (Pick(0, 6)) {
      case 0:
      case 1:
      case 2: {
        const int n = Pick(range.low, range.high);
        typed.keys = (Pick(0, 3) ? "" : "+") + std::to_string(n);
        typed.value = n;
        break;
      }
      case 3:
        typed.keys = std::to_string(Pick(range.high + 1, range.high * 2));
        break;
      case 4:
        typed.keys = range.low > 0 ? std::to_string(Pick(0, range.low - 1))
                                   : "-" + std::to_string(Pick(1, 9));
        break;
      case 5:
        typed.keys = Pick(0, 1) ? "dix" : "1a";
        break;
      default:
        break;
    }
    return typed;
  }

  void Type(int field, std::string& what) {
    TypedSpinBox* spin = Spin(field);
    if (pending.field != field) Leave();
    pending = {};
    Typed typed = Keys(field);
    typed.sameText = std::to_string(spin->value()) == typed.keys;
    if (!window.isActiveWindow()) Activate(window);
    spin->setFocus(Qt::MouseFocusReason);
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, QString::fromStdString(typed.keys));
    what = std::string(kFields[field].name) + " « " + typed.keys + " »";
    pending = typed;
    if (Pick(0, 2) == 0) {
      what += " (en cours)";
      return;
    }
    QTest::keyClick(spin, Pick(0, 1) ? Qt::Key_Tab : Qt::Key_Enter);
    Leave();
    CheckRefusal(what);
  }

  // The arrows step from the number typed, if it is one of the field's; at
  // the end of the range they do nothing.
  void Step(int field, std::string& what) {
    const struct {
      Qt::Key key;
      int step;
    } steps[] = {{Qt::Key_Up, 1}, {Qt::Key_Down, -1}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}};
    const auto& step = steps[Pick(0, 3)];
    if (pending.field != field) Leave();
    const int base = pending.field == field && pending.value ? *pending.value : ModelValue(field);
    TypedSpinBox* spin = Spin(field);
    if (!window.isActiveWindow()) Activate(window);
    spin->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(spin, step.key);
    what = std::string(kFields[field].name) + " flèche " + std::to_string(step.step);
    const IntRange range = kFields[field].range;
    const int stepped = std::clamp(base + step.step, range.low, range.high);
    if (stepped == base) return;
    pending = {};
    ModelValue(field) = stepped;
  }

  // The model takes what the pending field is about to take when it is left.
  void Leave() {
    if (pending.field < 0) return;
    if (pending.value) ModelValue(pending.field) = *pending.value;
    left = pending;
    pending = {};
  }

  // A refusal in French naming the field and its range; none once a value is taken.
  void CheckRefusal(const std::string& step) {
    if (left.field < 0) return;
    const Typed typed = left;
    left = {};
    const std::string refusal = Spin(typed.field)->refusal().toStdString();
    if (!typed.value)
      EXPECT_EQ(refusal, OutOfRangeMessage(kFields[typed.field].label, kFields[typed.field].range,
                                           typed.keys))
          << step;
    else if (!typed.sameText)
      EXPECT_EQ(refusal, "") << step;
  }

  // The scale printed is that of the deals on screen: 88 rows, each the VP of its difference.
  void CheckPrintout(const std::string& step) {
    ASSERT_EQ(fake.Count("ShowReportPreview"), 1u) << step;
    EXPECT_EQ(fake.CallsOf("ShowReportPreview")[0].text,
              std::string(KED_TEST_BIN_DIR) + "/Impress_Pv.frf");
    const ReportDocument& report = *fake.previews.back();
    ASSERT_EQ(report.pages.size(), 1u) << step;
    const auto texts = PageTexts(report.pages[0]);
    const int shown = Spin(0)->value();
    ASSERT_FALSE(texts.empty()) << step;
    EXPECT_EQ(texts[0], "BAREME POUR MATCHS DE " + std::to_string(shown) + " DONNES") << step;
    const auto first = std::find(texts.begin(), texts.end(), "0");
    ASSERT_EQ(texts.end() - first, 88 * 3) << step;
    for (int i = 0; i < 88; ++i) {
      const int margin = VpMarginOf(shown, i);
      ASSERT_EQ(first[3 * i], std::to_string(i)) << step;
      ASSERT_EQ(first[3 * i + 1], WinnerVp(margin, context.locale)) << step << " " << i;
      ASSERT_EQ(first[3 * i + 2], LoserVp(margin, context.locale)) << step << " " << i;
    }
  }

  void CheckEverythingIsOnScreen(const std::string& step) {
    const VpSession& session = window.Session();
    ASSERT_EQ(session.Deals(), deals) << step;
    ASSERT_EQ(session.Imps(), imps) << step;
    for (int field = 0; field < 2; ++field) {
      TypedSpinBox* spin = Spin(field);
      ASSERT_EQ(spin->value(), ModelValue(field)) << step;
      // Every key kept while the director types; the number taken once he is done.
      ASSERT_EQ(spin->text().toStdString(),
                pending.field == field ? pending.keys : std::to_string(ModelValue(field)))
          << step;
    }
    const int margin = VpMarginOf(deals, imps);
    ASSERT_EQ(Box("EdGagnant").toStdString(), WinnerVp(margin, context.locale)) << step;
    ASSERT_EQ(Box("EdPerdant").toStdString(), LoserVp(margin, context.locale)) << step;
    ReportValue title;
    window.frReport1GetValue("Nbr_Donnes", title);
    ASSERT_EQ(std::get<std::string>(title), VpScaleTitle(Spin(0)->value())) << step;
  }

  std::mt19937 random{GetParam()};
  FakePlatform fake;
  AppContext context{fake, std::string(KED_TEST_BIN_DIR) + "/", LocaleFormat::French()};
  TUtil_FPV window{context};
  int deals = 14;
  int imps = 0;
  Typed pending;  // typed and not taken yet
  Typed left;     // taken by the last step: its refusal to check
};

TEST_P(VpOnScreenModel, WhatIsShownAndPrintedIsTheMatchOnScreen) {
  for (int step = 0; step < 80; ++step) {
    std::string what;
    switch (Pick(0, 8)) {
      case 0:
      case 1:
      case 2:
        Type(Pick(0, 1), what);
        break;
      case 3:
        Step(Pick(0, 1), what);
        break;
      case 4: {
        // Escape closes the window, taking what was typed; the director opens
        // it again as he left it.
        Leave();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        Activate(window);
        what = "Échap";
        break;
      }
      case 5:
        Leave();
        VisitAnotherWindow(window);
        what = "autre fenêtre";
        break;
      case 6:
        // Coming back from another application leaves the typing as it was.
        ReturnFromAnotherApplication(window);
        what = "autre application";
        break;
      default:
        Leave();
        fake.Clear();
        QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        what = "Impression";
        CheckPrintout("pas " + std::to_string(step) + " (" + what + ")");
        break;
    }
    CheckRefusal("pas " + std::to_string(step) + " (" + what + ")");
    CheckEverythingIsOnScreen("pas " + std::to_string(step) + " (" + what + ")");
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, VpOnScreenModel, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace ked::test
