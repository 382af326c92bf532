// The committee's "Util_Ked.ini" damaged or holding absurd values: every setting
// keeps its default or a number, the caption a text; nothing crashes.
#include <gtest/gtest.h>


#include "platform/FileIO.h"
#include "shell/CommitteeConfig.h"
#include "shell/ConfigurationForm.h"
#include "support/BadBytes.h"
#include "support/TempDir.h"

namespace ked {
namespace {

const std::string kSound =
    "[Compta]\r\nCt_Nm1=du Nord\r\n[MiseAjour]\r\nDate=15/10/2011\r\nNoValide=1\r\n";

TEST(CommitteeConfigRobustness, DamagedFilesKeepTheDefaults) {
  auto cases = test::BadContents(kSound);
  cases.push_back({"absurd values",
                   "[MiseAjour]\r\nDate=99/99/99999\r\nNoValide=peut-etre\r\n"
                   "[Compta]\r\nCt_Nm1=" + std::string(100000, 'x') + "\r\n"});
  cases.push_back({"dates far away", "[MiseAjour]\r\nDate=01/01/0001\r\nNoValide=1\r\n"});
  cases.push_back({"dates far away", "[MiseAjour]\r\nDate=31/12/9999\r\nNoValide=1\r\n"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File("Util_Ked.ini"), c.bytes));
    const CommitteeConfig config = ReadCommitteeConfig(dir.File("Util_Ked.ini"), LocaleFormat::French());
    CommitteeConfig copy = config;
    for (size_t i = 0; i < kConfigNumberCount; ++i)
      (void)ConfigNumberText(ConfigNumber(copy, i), LocaleFormat::French());
    EXPECT_FALSE(config.committeeName.empty());
  }
}

// A number the file cannot hold keeps the key's default; the same key with a
// number that reads is taken, so the key is the one the configuration reads.
// Every number is an amount: beyond what the configuration window takes back
// (ParseCurrency), the default too; 1e308 was taken, and the window then
// refused to save the configuration even unchanged.
TEST(CommitteeConfigRobustness, NumbersBeyondDoubleKeepTheirDefault) {
  struct Case {
    const char* key;
    const char* text;
    double CommitteeConfig::*field;
    double expected;
  } cases[] = {
      {"Fr_A", "1e999", &CommitteeConfig::frA, 97.6},
      {"Fr_B", "-1e999", &CommitteeConfig::frB, 68.3},
      {"Fr_C", "nan", &CommitteeConfig::frC, 117.1},
      {"Fr_C", "inf", &CommitteeConfig::frC, 117.1},
      {"Fr_A", "1e308", &CommitteeConfig::frA, 97.6},
      {"Fr_B", "-1e15", &CommitteeConfig::frB, 68.3},
      {"Fr_C", "922337203685477", &CommitteeConfig::frC, 922337203685477},
      {"Fr_A", "-922337203685477,5", &CommitteeConfig::frA, -922337203685477.5},
      {"Fr_B", "-12,5", &CommitteeConfig::frB, -12.5},
      {"Fr_C", "3e2", &CommitteeConfig::frC, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    test::TempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File("Util_Ked.ini"),
                               std::string("[Frais]\r\n") + c.key + "=" + c.text + "\r\n"));
    const CommitteeConfig config =
        ReadCommitteeConfig(dir.File("Util_Ked.ini"), LocaleFormat::French());
    EXPECT_EQ(config.*c.field, c.expected);
  }
}

// Whatever the file holds, the configuration read and shown saves unchanged.
TEST(CommitteeConfigRobustness, WhatIsReadSavesUnchanged) {
  const char* files[] = {
      "[Frais]\r\nFr_A=1e308\r\nFr_B=-1e15\r\nFr_C=1,5E+300\r\n[Compta]\r\nCt_Eg0=922337203685478\r\n",
      "[Frais]\r\nFr_A=922337203685477\r\nFr_B=-0\r\nFr_C=1e-400\r\n",
  };
  for (const char* bytes : files) {
    SCOPED_TRACE(bytes);
    test::TempDir dir;
    const std::string path = dir.File("Util_Ked.ini");
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    CommitteeConfig config = ReadCommitteeConfig(path, LocaleFormat::French());
    const ConfigurationEntries shown = EntriesShowing(config, LocaleFormat::French());
    EXPECT_EQ(SaveConfiguration(config, shown, path, LocaleFormat::French()), std::nullopt);
    EXPECT_EQ(EntriesShowing(ReadCommitteeConfig(path, LocaleFormat::French()), LocaleFormat::French()),
              shown);
  }
}

TEST(CommitteeConfigRobustness, TypedAmountsOutOfReachAreRefused) {
  const char* refused[] = {"",    "abc", "1e999", "-1e999", "nan", "12,34,56", "--1",
                           "1 000 000 000 000 000 000 000 000", "922337203685478"};
  for (const char* text : refused)
    EXPECT_FALSE(ParseCurrency(text, LocaleFormat::French()).has_value()) << text;
  // What a director types stays within reach, to the ten-thousandth.
  const std::pair<const char*, double> taken[] = {
      {"1 234,50", 1234.5},
      {"-97,6", -97.6},
      {"0,12344", 0.1234},
      {"922337203685477", 922337203685477},
  };
  for (auto [text, value] : taken)
    EXPECT_EQ(ParseCurrency(text, LocaleFormat::French()), value) << text;
}

}  // namespace
}  // namespace ked
