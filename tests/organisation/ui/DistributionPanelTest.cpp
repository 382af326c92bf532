// The distribution panel of the organisation window.
#include "OrgaWindowFixture.h"

namespace ked::test {
namespace {

// The backgrounds expected on a centre's share field: red where `ExpectRows` marks a row red,
// green otherwise.
const QColor kRed(255, 0, 0), kGreen(0, 128, 0);

// The texts and colour expected in one centre's row, with `share` and `places` written as the
// panel writes them (decimal comma).
struct Row {
  const char* share;
  bool red;
  const char* places;
};

class DistributionPanel : public OrgaWindowTest {
 protected:
  // Sets everything from code; the last entry set recomputes.
  void Enter(int qualified, int exOfficio, const std::vector<int>& entries) {
    // The count is set first so that every entry about to be typed belongs to a shown row.
    Spin("Centres")->setValue(static_cast<int>(entries.size()));
    Spin("Qa")->setValue(qualified);
    Spin("Qo")->setValue(exOfficio);
    // Each entry set recomputes with what the fields hold at that moment, so the figures checked
    // afterwards come from the full set of entries.
    for (size_t n = 0; n < entries.size(); ++n)
      Spin("Ce" + QString::number(n + 1))->setValue(entries[n]);
  }
  void ExpectRows(const std::vector<Row>& rows) {
    for (size_t n = 0; n < rows.size(); ++n) {
      // Rows are numbered from 1 in the control names: `E1`/`Q1` for the first centre.
      const QString i = QString::number(n + 1);
      SCOPED_TRACE("centre " + i.toStdString());
      EXPECT_EQ(Text("E" + i), rows[n].share);
      EXPECT_EQ(Background("E" + i), rows[n].red ? kRed : kGreen);
      // White on green, black on red: each reads at 4.5:1 or better.
      EXPECT_EQ(Find<QLineEdit>("E" + i)->palette().color(QPalette::Text),
                rows[n].red ? QColor(Qt::black) : QColor(Qt::white));
      EXPECT_EQ(Text("Q" + i), rows[n].places);
    }
  }
};

// Before any entry is set the panel shows the placeholders "0,0" and "0", two centres, and rows 3
// to 6 hidden although their labels already hold their text.
TEST_F(DistributionPanel, NothingIsComputedAtCreation) {
  EXPECT_EQ(Text("E1"), "0,0");
  EXPECT_EQ(Text("Q1"), "0");
  EXPECT_EQ(Text("Centres"), "2");
  for (int n = 1; n <= 6; ++n)
    for (const char* prefix : {"Etiq", "Ce", "E", "Q"})
      EXPECT_EQ(Shown(prefix + QString::number(n)), n <= 2) << prefix << n;
  EXPECT_EQ(Text("Etiq6"), "Centre 6 : ");
}

// Each column of figures has its heading above it.
TEST_F(DistributionPanel, EachColumnIsHeaded) {
  const struct {
    const char* heading;
    const char* field;
    const char* text;
  } columns[] = {{"TitreInscrits", "Ce1", "Inscrits"},
                 {"TitrePart", "E1", "Part exacte"},
                 {"TitrePlaces", "Q1", "Places"}};
  // A heading counts as above its field when its bottom is higher than the field's top and its
  // left edge lies within the field's width, with one pixel of slack on the left.
  for (const auto& c : columns) {
    const QRect heading = Find<QLabel>(c.heading)->geometry();
    const QRect field = Find<QWidget>(c.field)->geometry();
    EXPECT_EQ(Text(c.heading), c.text);
    EXPECT_LT(heading.bottom(), field.top()) << c.heading;
    EXPECT_GE(heading.left(), field.left() - 1) << c.heading;
    EXPECT_LE(heading.left(), field.right()) << c.heading;
  }
}

TEST_F(DistributionPanel, WorkedExamples) {
  // 3 places over entries 1 and 1: each exact share is 3 × 1 / 2 = 1.5, both red, and here the
  // second of the tied halves takes the third place.
  Enter(3, 0, {1, 1});
  ExpectRows({{"1,500000", true, "1"}, {"1,500000", true, "2"}});
  // 5 − 1 = 4 places over 12, 20 and 9 (total 41): 4 × 12 / 41 ≈ 1.1707, 4 × 20 / 41 ≈ 1.9512, 4 ×
  // 9 / 41 ≈ 0.878, rounded to 1, 2 and 1.
  Enter(5, 1, {12, 20, 9});
  ExpectRows({{"1,170700", false, "1"}, {"1,951200", false, "2"}, {"0,878000", false, "1"}});
  // 10 places over a total of 100 give 3, 2.5, 2.5 and 2; of the two halves only the second rises,
  // so the places still add up to 10.
  Enter(10, 0, {30, 25, 25, 20});
  ExpectRows({{"3,000000", false, "3"},
              {"2,500000", true, "2"},
              {"2,500000", true, "3"},
              {"2,000000", false, "2"}});
}

TEST_F(DistributionPanel, TheNumberOfCentresAloneDoesNotRedistribute) {
  Enter(3, 0, {1, 1});
  // Row 3 is still hidden, so this value stays out of the shares shown.
  Spin("Ce3")->setValue(50);  // hidden: takes no part
  ExpectRows({{"1,500000", true, "1"}, {"1,500000", true, "2"}});
  // Raising the count shows row 3 but leaves the figures as they were until an entry changes.
  QTest::keyClick(Spin("Centres"), Qt::Key_Up);
  EXPECT_TRUE(Shown("Ce3"));
  ExpectRows({{"1,500000", true, "1"}, {"1,500000", true, "2"}});
  // 3 places over a total of 4: 0.75, 0.75 and 1.5, so only the third is near a half.
  Spin("Ce3")->setValue(2);  // 3 places over 1, 1 and 2
  ExpectRows({{"0,750000", false, "1"}, {"0,750000", false, "1"}, {"1,500000", true, "1"}});
  // The count field ignores typed digits and keeps its value.
  QTest::keyClicks(Spin("Centres"), "6");  // arrows only
  EXPECT_EQ(Text("Centres"), "3");
}

TEST_F(DistributionPanel, NoEntriesReportsTheInvalidOperationAndChangesNothing) {
  Enter(3, 0, {1, 1});
  // With centre 2 at 0 all 3 places go to centre 1.
  Spin("Ce2")->setValue(0);
  ExpectRows({{"3,000000", false, "3"}, {"0,000000", false, "0"}});
  // All entries at 0 leave nothing to divide by: the panel reports the failure once and keeps the
  // last figures.
  Retype(Spin("Ce1"), "0");
  EXPECT_EQ(Messages(), std::vector<std::string>{"Opération en virgule flottante incorrecte"});
  ExpectRows({{"3,000000", false, "3"}, {"0,000000", false, "0"}});
}

TEST_F(DistributionPanel, MoreExOfficioThanQualifiedGivesNothingOut) {
  // 3 − 5 = −2 places over entries 1 and 2 give shares of −0.6667 and −1.3333, and the places
  // shown are 0 and −1.
  Enter(3, 5, {1, 2});
  ExpectRows({{"-0,666700", false, "0"}, {"-1,333300", false, "-1"}});
  // An empty field waits.
  Retype(Spin("Qo"), "");
  ExpectRows({{"-0,666700", false, "0"}, {"-1,333300", false, "-1"}});
}

}  // namespace
}  // namespace ked::test
