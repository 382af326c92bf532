// The configuration window in the users' real locales: every amount it shows
// reads back to the same amount, and the committee's name typed and saved is
// written with no box.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <random>

#include "platform/ui/QtText.h"
#include "shell/CommitteeConfig.h"
#include "shell/ConfigurationForm.h"
#include "shell/ui/TUtilFMod.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// Each name is turned into a QLocale, and both tests below run once for every name in this list.
const char* const kLocales[] = {"fr_FR", "fr_BE", "fr_CH", "de_CH", "en_US"};

TEST(ConfigurationLocale, EveryAmountShownReadsBackToItself) {
  // The fixed seed 1213 makes every run draw the same amounts, so a failure seen once can be seen
  // again.
  std::mt19937_64 random(1213);
  // Whole numbers up to ±99,999,999,999 divided by 10000 give amounts with at most four decimals,
  // just under ten million at most; a draw of 12345678 becomes 1234.5678.
  std::uniform_int_distribution<long long> tenThousandths(-99999999999LL, 99999999999LL);
  // The hand-picked amounts add zero, whole numbers, a negative, one below half a hundredth and
  // one on a third decimal that rounding carries up.
  std::vector<double> amounts = {0, 97.6, 6, 1234.5, -1500, 0.0049, 999999.995};
  for (int i = 0; i < 300; ++i) amounts.push_back(tenThousandths(random) / 10000.0);
  for (const char* name : kLocales) {
    const LocaleFormat locale = LocaleFormatFrom(QLocale(name));
    for (double amount : amounts) {
      const std::string shown = ConfigNumberText(amount, locale);
      const auto read = ParseCurrency(shown, locale);
      ASSERT_TRUE(read) << name << " " << shown;
      // The check is on text: the shown string, read back and shown again, must give the same
      // string.
      EXPECT_EQ(ConfigNumberText(*read, locale), shown) << name;
    }
  }
}

TEST(ConfigurationLocale, TheTypedNameIsSavedWithNoBoxInEachLocale) {
  for (const char* name : kLocales) {
    test::TempDir folder;
    test::FakePlatform platform;
    // Its locale is the one the save uses, and the read below is given it too.
    AppContext context{platform, folder.Folder(), LocaleFormatFrom(QLocale(name))};
    CommitteeConfig committee;
    TUtilFMod window(context, committee);
    window.show();
    window.FormActivate();
    // The password is typed first so the fields below take input.
    QTest::keyClicks(window.findChild<QLineEdit*>("EditPasseword"), "vermine");
    QLineEdit* committeeName = window.findChild<QLineEdit*>("EdCpNm1");
    // Selecting all makes the typed name replace the stored one.
    committeeName->selectAll();
    QTest::keyClicks(committeeName, "de Provence");
    QTest::mouseClick(window.findChild<QPushButton*>("BtEnregistrer"), Qt::LeftButton);
    // No ShowMessage means the save found no fault with any amount the window showed in this
    // locale.
    EXPECT_EQ(platform.Count("ShowMessage"), 0u) << name;
    const CommitteeConfig saved = ReadCommitteeConfig(folder.File(kConfigFileName), context.locale);
    EXPECT_EQ(saved.committeeName, "de Provence") << name;
    // Untouched amounts must come back from the file equal to a default-built record's, each index
    // checked.
    const CommitteeConfig defaults;
    for (size_t i = 0; i < kConfigNumberCount; ++i)
      EXPECT_EQ(ConfigNumber(saved, i), ConfigNumber(defaults, i)) << name << " " << i;
  }
}

}  // namespace
}  // namespace ked
