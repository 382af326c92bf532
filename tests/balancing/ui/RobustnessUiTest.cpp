// The balancing window given a damaged "Equilibre.txt" and bad typed lines: the
// program's message, a damaged line never overwritten by a seating that was not
// searched, the seating on screen always a seating.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "balancing/BalancingMemory.h"
#include "balancing/BalancingStudy.h"
#include "balancing/ui/TFUtil_Equilibre.h"
#include "platform/FileIO.h"
#include "support/BadBytes.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked {
namespace {

class BalancingWindowRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    test::Activate(window);
    // A small section, so that each search is short.
    QSpinBox* tables = window.findChild<QSpinBox*>("UpDownNbre");
    while (tables->value() > tables->minimum()) tables->stepDown();
  }
  // A click, and the window's events until a search it started has ended.
  void Click(const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
    for (int waited = 0; window.Searching() && waited < 60000; waited += 5) QTest::qWait(5);
  }
  QLineEdit* Order() { return window.findChild<QLineEdit*>("Edit1"); }
  std::string Memory() { return dir.File(kBalancingMemoryFileName); }
  // The study's seating is a seating, whatever the line shows.
  void ExpectASeating() {
    const int n = window.Study().tableCount;
    EXPECT_TRUE(ParseInitialOrder(InitialOrderText(window.Study().Ranks(), n), n));
  }

  test::TempDir dir;
  test::FakePlatform fake;
  AppContext context{fake, dir.Folder(), LocaleFormat::French()};
  TFUtil_Equilibre window{context};
};

// A damaged line is refused and kept as it is, never replaced by a seating
// that was not searched; answering "Non" searches and stores a sound line.
TEST_F(BalancingWindowRobustness, DamagedMemoryStillStoresTheStudy) {
  const std::string key = StudyKey(window.Study());
  auto cases = test::BadContents(key + " 1-2-3-\r\n");
  cases.push_back({"memorised line of garbage", key + " \xFF\x01zz\r\n"});
  cases.push_back({"memorised line of huge ranks", key + " 99999999999-2-3-\r\n"});
  cases.push_back({"memorised line without order", key + "\r\n"});
  int refusals = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFileBytes(Memory(), c.bytes));
    fake.Clear();
    fake.boxAnswers = {BtnYes, BtnYes};
    Click("Optimisation");
    ExpectASeating();
    bool refused = false;
    for (const test::Call& box : fake.CallsOf("MessageBox"))
      refused = refused || box.text == kInvalidOrderMessage;
    if (refused) {
      ++refusals;
      EXPECT_EQ(*ReadFileBytes(Memory()), c.bytes);
    }
    fake.boxAnswers = {BtnNo};
    Click("Optimisation");
    ExpectASeating();
    // A memory too large to be a memory is not read: the director is told,
    // naming the file, and it is left as it is.
    bool unread = false;
    for (const test::Call& box : fake.CallsOf("MessageBox"))
      unread = unread || (box.kind == MessageKind::Error && box.text.find(Memory()) != std::string::npos);
    if (unread) {
      EXPECT_GT(c.bytes.size(), kBalancingMemoryMaxBytes);
      EXPECT_EQ(*ReadFileBytes(Memory()), c.bytes);
      continue;
    }
    const auto lines = OpenMemory(Memory());
    ASSERT_TRUE(lines.has_value());
    const size_t found = FindStudy(*lines, key);
    ASSERT_NE(found, 0u);
    EXPECT_TRUE(ParseInitialOrder(MemorisedOrder((*lines)[found - 1]), window.Study().tableCount))
        << (*lines)[found - 1];
  }
  EXPECT_GE(refusals, 3);
}

TEST_F(BalancingWindowRobustness, AFolderInPlaceOfTheMemoryIsReported) {
  std::filesystem::create_directory(Memory());
  Click("Optimisation");
  ASSERT_EQ(fake.Count("MessageBox"), 1u);
  EXPECT_EQ(fake.CallsOf("MessageBox")[0].kind, MessageKind::Error);
  ExpectASeating();
}

TEST_F(BalancingWindowRobustness, TypedLinesOutOfReachAreRefused) {
  const int n = window.Study().tableCount;
  const std::string good = Order()->text().toStdString();
  const std::string refused[] = {"", "-", "0-1-2-", std::to_string(n + 1) + "-1-2-",
                                 "1-1-1-", "99999999999999999999-", std::string(100000, '9'),
                                 "a-b-c-", std::string("\0\0\0", 3)};
  for (const std::string& line : refused) {
    fake.Clear();
    Order()->setText(QString::fromStdString(line));
    Click("Manuel");
    ASSERT_EQ(fake.Count("MessageBox"), 1u) << line.substr(0, 20);
    EXPECT_EQ(fake.CallsOf("MessageBox")[0].text.rfind(kInvalidOrderMessage, 0), 0u);
    EXPECT_EQ(window.Study().tableCount, n);
  }
}

TEST_F(BalancingWindowRobustness, FieldsStayInTheirRange) {
  for (const char* name : {"UpDownNbre", "UpDownSeances", "SpEd_A"}) {
    QSpinBox* spin = window.findChild<QSpinBox*>(name);
    ASSERT_NE(spin, nullptr) << name;
    for (const char* typed : {"99999", "-5", "abc"}) {
      spin->selectAll();
      QTest::keyClicks(spin, typed);
      EXPECT_GE(spin->value(), spin->minimum()) << name << typed;
      EXPECT_LE(spin->value(), spin->maximum()) << name << typed;
    }
    for (int i = 0; i < 40; ++i) spin->stepUp();
    EXPECT_EQ(spin->value(), spin->maximum()) << name;
  }
  EXPECT_LE(window.Study().tableCount, kMaxBalancingTables);
  Click("Calcul");
  ExpectASeating();
}

}  // namespace
}  // namespace ked
