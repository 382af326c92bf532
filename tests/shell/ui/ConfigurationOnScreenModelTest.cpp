// Random sequences of what a director does in the configuration window (the
// password typed right, wrong or half, amounts and names typed, "Enregistrer",
// closing with or without giving up what was typed, visits to other windows)
// and, after each step: the fields show what the window's session holds, they
// are open exactly when the password was given, and the committee's file holds
// the record the program works with, so that what was saved is what was shown.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <random>

#include "platform/FileIO.h"
#include "shell/ui/TUtilFMod.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

const std::string kIni =
    "[Compta]\r\nCt_Nm1=du Nord\r\nCt_Eg0=1234,5\r\n"
    "[Entit\xE9]\r\nCt_Nm1=de l'Est\r\n"
    "[Frais]\r\nFr_A=99,5\r\n"
    "[Assist_Arb]\r\nCt_Nm11=0699999999(Anne)\r\n"
    "[Smtp]\r\nCt_Nm9=comite@example.org\r\n";

// The settings the file and the record must agree on.
struct Saved {
  std::array<double, kConfigNumberCount> numbers{};
  std::string committeeName, magicContestContact, refereeContact;
  std::array<std::string, 4> ftp, smtp;
  bool operator==(const Saved&) const = default;
};

Saved SavedOf(const CommitteeConfig& c) {
  Saved s;
  for (size_t i = 0; i < kConfigNumberCount; ++i) s.numbers[i] = ConfigNumber(c, i);
  s.committeeName = c.committeeName;
  s.magicContestContact = c.magicContestContact;
  s.refereeContact = c.refereeContact;
  s.ftp = c.ftp;
  s.smtp = c.smtp;
  return s;
}

class ConfigurationOnScreenModel : public ::testing::TestWithParam<unsigned> {
 protected:
  ConfigurationOnScreenModel() {
    EXPECT_TRUE(WriteFileBytes(Ini(), kIni));
    committee = ReadCommitteeConfig(Ini(), ctx.locale);
    window = std::make_unique<TUtilFMod>(ctx, committee);
  }
  std::string Ini() const { return dir.File("Util_Ked.ini"); }
  QLineEdit* Field(const QString& name) { return window->findChild<QLineEdit*>(name); }

  // Every field that the save takes, by name.
  std::vector<QString> FieldNames() const {
    std::vector<QString> names;
    for (const auto& field : ConfigNumberFields()) names.push_back(QString::fromStdString(field.control));
    for (int i = 1; i <= 11; ++i) names.push_back(QString("EdCpNm%1").arg(i));
    return names;
  }

  void CheckWhatIsShownAndWritten(const std::string& step) {
    const ConfigurationSession& session = window->Session();
    const ConfigurationEntries& entries = session.Entries();
    const auto& fields = ConfigNumberFields();
    for (size_t i = 0; i < kConfigNumberCount; ++i)
      ASSERT_EQ(Field(QString::fromStdString(fields[i].control))->text().toStdString(),
                entries.numbers[i])
          << step;
    ASSERT_EQ(Field("EdCpNm1")->text().toStdString(), entries.committeeName) << step;
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(Field(QString("EdCpNm%1").arg(2 + i))->text().toStdString(), entries.ftp[i]) << step;
      ASSERT_EQ(Field(QString("EdCpNm%1").arg(6 + i))->text().toStdString(), entries.smtp[i]) << step;
    }
    ASSERT_EQ(Field("EdCpNm10")->text().toStdString(), entries.magicContestContact) << step;
    ASSERT_EQ(Field("EdCpNm11")->text().toStdString(), entries.refereeContact) << step;
    if (window->isVisible()) {
      for (const QString& name : FieldNames()) {
        // The servers' panels stay closed, kept for a later use.
        const bool server = name.startsWith("EdCpNm") && name.mid(6).toInt() >= 2 && name.mid(6).toInt() <= 9;
        ASSERT_EQ(Field(name)->isEnabled(), session.Unlocked() && !server) << step << " " << name.toStdString();
      }
      ASSERT_EQ(window->findChild<QPushButton*>("BtEnregistrer")->isEnabled(), session.Unlocked())
          << step;
    }
    ASSERT_EQ(window->UnsavedWork().empty(), !session.Edited()) << step;
    // The record the program works with is the file's: nothing saved that was
    // not shown, nothing shown as saved that the file lacks.
    ASSERT_EQ(SavedOf(ReadCommitteeConfig(Ini(), ctx.locale)), SavedOf(committee)) << step;
    ASSERT_EQ(&session.Record(), &committee) << step;
  }

  test::TempDir dir;
  test::FakePlatform platform;
  AppContext ctx{platform, dir.Folder(), LocaleFormat::French()};
  CommitteeConfig committee;
  std::unique_ptr<TUtilFMod> window;
};

TEST_P(ConfigurationOnScreenModel, WhatIsShownIsTheSessionAndWhatIsSavedIsWhatWasShown) {
  std::mt19937 random(GetParam());
  auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
  const std::vector<QString> names = FieldNames();
  const char* const passwords[] = {"vermine", "verm", "Vermine", "x"};
  const char* const amounts[] = {"12,5", "1 300,25", "7", "abc", "", "0,004", "22.5"};
  const char* const texts[] = {"du Sud", "", "Comité Île-de-France", "0611111111(Luc)", "s3cret"};
  test::Activate(*window);
  CheckWhatIsShownAndWritten("opened");
  for (int step = 0; step < 60; ++step) {
    std::string what;
    switch (pick(7)) {
      case 0: {
        QLineEdit* password = Field("EditPasseword");
        const char* typed = passwords[pick(4)];
        what = std::string("password ") + typed;
        if (!password->isEnabled()) break;
        password->clear();
        QTest::keyClicks(password, typed);
        if (pick(2)) QTest::keyClick(password, Qt::Key_Return);
        break;
      }
      case 1:
      case 2: {
        const QString name = names[pick(names.size())];
        QLineEdit* field = Field(name);
        const bool amount = !name.startsWith("EdCpNm");
        const char* typed = amount ? amounts[pick(std::size(amounts))] : texts[pick(std::size(texts))];
        what = "type " + name.toStdString() + " " + typed;
        if (!field->isEnabled()) break;
        field->setFocus();
        field->selectAll();
        if (*typed) QTest::keyClicks(field, QString::fromUtf8(typed));
        else QTest::keyClick(field, Qt::Key_Delete);
        break;
      }
      case 3:
        what = "save";
        if (auto* save = window->findChild<QPushButton*>("BtEnregistrer"); save->isEnabled())
          QTest::mouseClick(save, Qt::LeftButton);
        break;
      case 4: {
        const bool giveUp = pick(2);
        what = giveUp ? "close, giving up" : "close, staying";
        platform.boxAnswers.push_back(giveUp ? BtnYes : BtnNo);
        window->close();
        platform.boxAnswers.clear();  // a window with nothing typed asks nothing
        if (!window->isVisible()) {
          CheckWhatIsShownAndWritten("after " + what);
          test::Activate(*window);
        }
        break;
      }
      case 5:
      case 6: {
        // Typed work is the director's: no activation puts the file back over it.
        const bool typedWork = window->Session().Edited();
        const ConfigurationEntries before = window->Session().Entries();
        what = pick(2) ? "another window" : "another application";
        if (what == "another window") test::VisitAnotherWindow(*window);
        else test::ReturnFromAnotherApplication(*window);
        if (typedWork) ASSERT_EQ(window->Session().Entries(), before) << step << ": " << what;
        break;
      }
    }
    CheckWhatIsShownAndWritten("step " + std::to_string(step) + ": " + what);
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConfigurationOnScreenModel, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace ked
