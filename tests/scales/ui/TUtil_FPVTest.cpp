/*
 * Tests the IMP-to-VP window: its opening state, the winner's and loser's VP shown for typed deals
 * and IMPs, refusal of out-of-range input, the printed 88-row scale and the report value callback.
 * Each test gets its own fixture, which opens the window on the test binary folder under the
 * French locale, so amounts show with a decimal comma. Typing goes through TypeInto and ends with
 * Tab, so each value is taken before the boxes are read. Printing clicks Button1, and the
 * FakePlatform records the preview and any message or box for the test to inspect.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "platform/ui/QtText.h"
#include "platform/ui/TypedFields.h"
#include "scales/VpScale.h"
#include "scales/ui/ReportTexts.h"
#include "scales/ui/TUtil_FPV.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/TypingSupport.h"

namespace ked::test {
namespace {

// The window is declared after the context, and the context after the platform, so the window is
// destroyed first and the platform last.
class VpWindow : public ::testing::Test {
 protected:
  // The folder must end with a slash: the report path checked in the printing test is this folder
  // followed directly by Impress_Pv.frf.
  void Open(const std::string& folder) {
    context =
        std::make_unique<AppContext>(AppContext{platform, folder, LocaleFormat::French()});
    window = std::make_unique<TUtil_FPV>(*context);
    window->show();
  }
  void SetUp() override { Open(std::string(KED_TEST_BIN_DIR) + "/"); }

  // findChild returns null when no child has that name; these helpers use its result unchecked, so
  // a renamed control crashes the test instead of failing it.
  TypedSpinBox* Spin(const char* name) { return window->findChild<TypedSpinBox*>(name); }
  QString Box(const char* name) { return window->findChild<QLineEdit*>(name)->text(); }
  // Types into a spin field as the director does: select all, the keys, then Tab.
  void Type(const char* name, const QString& keys) { TypeInto(Spin(name), keys, Qt::Key_Tab); }
  // Button1 is the button captioned Impression; one click should make exactly one
  // ShowReportPreview call on the fake.
  void Print() { QTest::mouseClick(window->findChild<QPushButton*>("Button1"), Qt::LeftButton); }

  FakePlatform platform;
  std::unique_ptr<AppContext> context;
  std::unique_ptr<TUtil_FPV> window;
};

// With no difference the two teams share the points equally, so both boxes show 10,00; deals range
// over 2..48 and IMPs up to kVpMaxImps.
TEST_F(VpWindow, StartsAtFourteenDealsAndNoDifference) {
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Calcul des barêmes : IMPs -> PV"));
  EXPECT_EQ(Spin("SpDonnes")->value(), 14);
  EXPECT_EQ(Spin("SpDonnes")->range().low, 2);
  EXPECT_EQ(Spin("SpDonnes")->range().high, 48);
  EXPECT_EQ(Spin("SpImps")->value(), 0);
  EXPECT_EQ(Spin("SpImps")->range().high, kVpMaxImps);
  EXPECT_EQ(Box("EdGagnant"), "10,00");
  EXPECT_EQ(Box("EdPerdant"), "10,00");
  ASSERT_NE(window->findChild<QPushButton*>("BitBtn1"), nullptr);
  EXPECT_EQ(window->findChild<QPushButton*>("Button1")->text(), "Impression");
}

// In every row the winner's and loser's VP add up to 20, e.g. 10,33 + 9,67; an IMP difference at
// or past the scale's top for its deal count gives 20,00 and 0,00.
TEST_F(VpWindow, TypingEitherFieldShowsBothVp) {
  const struct {
    const char* deals;
    const char* imps;
    const char* winner;
    const char* loser;
  } cases[] = {
      {"14", "1", "10,33", "9,67"}, {"16", "20", "15,00", "5,00"}, {"16", "60", "20,00", "0,00"},
      {"2", "30", "20,00", "0,00"}, {"48", "50", "16,55", "3,45"}, {"32", "0", "10,00", "10,00"},
      // Beyond the top of the scale: 20,00.
      {"14", "95", "20,00", "0,00"}, {"14", "57", "20,00", "0,00"}, {"48", "104", "20,00", "0,00"},
      {"48", "256", "20,00", "0,00"}, {"2", "999", "20,00", "0,00"},
  };
  // IMPs are typed before deals, and each is ended by Tab, so the boxes reflect both numbers of
  // the case when checked.
  for (const auto& c : cases) {
    Type("SpImps", c.imps);
    Type("SpDonnes", c.deals);
    EXPECT_EQ(Box("EdGagnant"), c.winner) << c.deals << " donnes, " << c.imps << " IMPs";
    EXPECT_EQ(Box("EdPerdant"), c.loser) << c.deals << " donnes, " << c.imps << " IMPs";
  }
}

// Every number is taken as typed once the field is left or Enter pressed; the
// VP shown are always those of the two numbers the fields show.
TEST_F(VpWindow, EachFieldTakesWhatIsTypedOrRefusesIt) {
  // For each field, after every case derived from its range, the boxes must match the VP computed
  // from the two numbers the fields then hold, whether the typed text was taken or refused.
  for (const char* name : {"SpDonnes", "SpImps"}) {
    ExpectTypedCases(Spin(name), RangeCases(Spin(name)->range()), platform, [&] {
      const int margin = VpMarginOf(Spin("SpDonnes")->value(), Spin("SpImps")->value());
      EXPECT_EQ(Box("EdGagnant").toStdString(), WinnerVp(margin, context->locale));
      EXPECT_EQ(Box("EdPerdant").toStdString(), LoserVp(margin, context->locale));
    });
  }
}

// 95 IMPs is 95, not 9: every key is kept, and beyond the scale's top it gives 20,00.
TEST_F(VpWindow, NinetyFiveImpsAreKeptWhole) {
  // Key_unknown ends the keys without leaving the field, so the text can be checked whole before
  // Tab takes it; no box is counted by the fake afterwards.
  TypeInto(Spin("SpImps"), "95", Qt::Key_unknown);
  EXPECT_EQ(Spin("SpImps")->text(), "95");
  QTest::keyClick(Spin("SpImps"), Qt::Key_Tab);
  EXPECT_EQ(Spin("SpImps")->value(), 95);
  EXPECT_EQ(Box("EdGagnant"), "20,00");
  EXPECT_EQ(Box("EdPerdant"), "0,00");
  EXPECT_EQ(Boxes(platform), 0u);
}

// While a number is typed, nothing is computed from its first digits.
TEST_F(VpWindow, NothingIsComputedBeforeTheTypingEnds) {
  // 16 deals with 20 IMPs gives 15,00; the pending 6 must not recompute anything, and only after 0
  // and Tab does 60 IMPs give 20,00.
  Type("SpDonnes", "16");
  Type("SpImps", "20");
  TypeInto(Spin("SpImps"), "6", Qt::Key_unknown);
  EXPECT_EQ(Box("EdGagnant"), "15,00");
  QTest::keyClicks(Spin("SpImps"), "0");
  QTest::keyClick(Spin("SpImps"), Qt::Key_Tab);
  EXPECT_EQ(Box("EdGagnant"), "20,00");
  // Below the deals' range: refused with the range, the VP stay those of 16 deals.
  Type("SpDonnes", "1");
  // The refused 1 leaves the value at 16, and the refusal text names the field and its 2..48
  // range.
  EXPECT_EQ(Spin("SpDonnes")->value(), 16);
  EXPECT_EQ(Spin("SpDonnes")->refusal().toStdString(),
            "Nb Donnes : un nombre de 2 à 48 est attendu (« 1 » tapé)");
  EXPECT_EQ(Box("EdGagnant"), "20,00");
  EXPECT_EQ(Boxes(platform), 0u);
}

// With 34 deals the page holds the title, then rows for differences 0 to 87, three texts each; the
// rows start at the first text equal to "0".
TEST_F(VpWindow, PrintsTheEightyEightRowsOfTheScale) {
  Type("SpDonnes", "34");
  Print();
  ASSERT_EQ(platform.Count("ShowReportPreview"), 1u);
  EXPECT_EQ(platform.CallsOf("ShowReportPreview")[0].text,
            std::string(KED_TEST_BIN_DIR) + "/Impress_Pv.frf");
  EXPECT_EQ(platform.Count("MessageBox"), 0u);
  const ReportDocument& report = *platform.previews.back();
  ASSERT_EQ(report.pages.size(), 1u) << "le barème tient sur une page";
  const auto texts = PageTexts(report.pages[0]);
  EXPECT_EQ(texts[0], "BAREME POUR MATCHS DE 34 DONNES");
  // Each row prints its difference, then the winner's and the loser's VP.
  auto row = std::find(texts.begin(), texts.end(), "0");
  ASSERT_NE(row, texts.end());
  // 88 rows times 3 texts gives 264, so nothing is printed after the last row.
  EXPECT_EQ(texts.end() - row, 88 * 3);
  EXPECT_EQ(*(row + 1), "10,00");
  EXPECT_EQ(*(texts.end() - 3), "87");
  EXPECT_EQ(*(texts.end() - 2), "19,98");
  EXPECT_EQ(*(texts.end() - 1), "0,02");
}

// Only the exact, case-sensitive name Nbr_Donnes is answered; for other names the value is preset
// to 7 so any write to it would show.
TEST_F(VpWindow, ValueCallbackAnswersOnlyItsNames) {
  Type("SpDonnes", "16");
  ReportValue value;
  window->frReport1GetValue("Nbr_Donnes", value);
  EXPECT_EQ(std::get<std::string>(value), "BAREME POUR MATCHS DE 16 DONNES");
  for (const char* other : {"nbr_donnes", "D_i", "Titre", ""}) {
    ReportValue untouched = 7LL;
    window->frReport1GetValue(other, untouched);
    EXPECT_EQ(std::get<long long>(untouched), 7LL) << other;
  }
}

// With no template in an empty folder the preview is still shown once, with no message or box, and
// it carries no text.
TEST(VpWindowWithoutTemplate, PreviewsWithoutAMessage) {
  TempDir empty;
  FakePlatform platform;
  AppContext context{platform, empty.Folder(), LocaleFormat::French()};
  TUtil_FPV window(context);
  QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_EQ(platform.Count("ShowMessage"), 0u);
  EXPECT_EQ(platform.Count("MessageBox"), 0u);
  ASSERT_EQ(platform.Count("ShowReportPreview"), 1u);
  EXPECT_EQ(AllTexts(*platform.previews.back()), "");
}

}  // namespace
}  // namespace ked::test
