// The fields that read what is typed when they are left or Enter is pressed.
#include "platform/ui/TypedFields.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace ked {
namespace {

void Type(QWidget* field, const QString& keys, Qt::Key end) {
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->selectAll();
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, keys);
  if (end != Qt::Key_unknown) QTest::keyClick(field, end);
}

TEST(TypedSpinBox, CommitsOnEnterOnlyAndOnlyAChange) {
  TypedSpinBox field({11, 30}, 18, "Nombre d'équipe");
  QSignalSpy committed(&field, &TypedSpinBox::committed);
  QSignalSpy refused(&field, &TypedSpinBox::refused);
  Type(&field, "12", Qt::Key_unknown);
  EXPECT_EQ(committed.count(), 0);  // typing alone commits nothing
  EXPECT_EQ(field.value(), 18);
  QTest::keyClick(&field, Qt::Key_Enter);
  ASSERT_EQ(committed.count(), 1);
  EXPECT_EQ(committed[0][0].toInt(), 12);
  QTest::keyClick(&field, Qt::Key_Enter);  // the same value again
  EXPECT_EQ(committed.count(), 1);
  Type(&field, "012", Qt::Key_Enter);  // the same number, written otherwise
  EXPECT_EQ(committed.count(), 1);
  EXPECT_EQ(field.text(), "12");
  EXPECT_EQ(refused.count(), 0);
}

TEST(TypedSpinBox, ARefusalKeepsTheValueAndNamesTheRange) {
  TypedSpinBox field({11, 30}, 18, "Nombre d'équipe");
  QSignalSpy committed(&field, &TypedSpinBox::committed);
  QSignalSpy refused(&field, &TypedSpinBox::refused);
  for (const char* keys : {"10", "31", "1x", "", "-", "+"}) {
    SCOPED_TRACE(keys);
    Type(&field, keys, Qt::Key_Enter);
    EXPECT_EQ(field.value(), 18);
    EXPECT_EQ(field.text(), "18");
    EXPECT_NE(field.refusal().indexOf("de 11 à 30"), -1) << field.refusal().toStdString();
  }
  EXPECT_EQ(committed.count(), 0);
  EXPECT_EQ(refused.count(), 6);
  EXPECT_EQ(field.toolTip(), field.refusal());
  Type(&field, "20", Qt::Key_Enter);
  EXPECT_TRUE(field.refusal().isEmpty());
  EXPECT_TRUE(field.toolTip().isEmpty());
}

TEST(TypedSpinBox, ValuesSetFromCodeAreBroughtIntoTheRange) {
  TypedSpinBox field({1, 109}, 10, "Intervalle");
  QSignalSpy committed(&field, &TypedSpinBox::committed);
  const struct {
    int set;
    const char* text;
    int commits;
  } cases[] = {{122, "109", 1}, {109, "109", 0}, {0, "1", 1}, {-5, "1", 0}, {53, "53", 1}};
  for (const auto& c : cases) {
    committed.clear();
    field.setValue(c.set);
    EXPECT_EQ(field.text(), c.text) << c.set;
    EXPECT_EQ(committed.count(), c.commits) << c.set;
  }
  EXPECT_EQ(TypedSpinBox({2, 6}, 9, "x").text(), "6");
  field.setRange({60, 70});
  EXPECT_EQ(field.value(), 60);
}

TEST(TypedSpinBox, ArrowsStepWithinTheRangeFromWhatIsTyped) {
  TypedSpinBox field({5, 8}, 7, "Tours");
  QTest::keyClick(&field, Qt::Key_Up);
  EXPECT_EQ(field.text(), "8");
  QTest::keyClick(&field, Qt::Key_Up);
  EXPECT_EQ(field.text(), "8");
  QTest::keyClick(&field, Qt::Key_Down);
  EXPECT_EQ(field.text(), "7");
  Type(&field, "5", Qt::Key_unknown);
  QTest::keyClick(&field, Qt::Key_Up);  // from the 5 typed
  EXPECT_EQ(field.value(), 6);
  Type(&field, "zz", Qt::Key_unknown);
  QTest::keyClick(&field, Qt::Key_Up);  // from the value kept
  EXPECT_EQ(field.value(), 7);
}

TEST(TypedSpinBox, WithoutEditorOnlyTheArrowsChangeIt) {
  TypedSpinBox field({2, 6}, 2, "Centres");
  field.setEditorEnabled(false);
  QTest::keyClicks(&field, "5");
  QTest::keyClick(&field, Qt::Key_Enter);
  EXPECT_EQ(field.text(), "2");
  QTest::keyClick(&field, Qt::Key_Up);
  EXPECT_EQ(field.text(), "3");
}

// One digit more than the range holds, so that a number too long is refused, not cut.
TEST(TypedSpinBox, TheTextHoldsOneDigitMoreThanTheRange) {
  TypedSpinBox field({5, 72}, 26, "Nb Paires");
  Type(&field, "99999", Qt::Key_unknown);
  EXPECT_EQ(field.text(), "999");
  QTest::keyClick(&field, Qt::Key_Enter);
  EXPECT_EQ(field.value(), 26);
  EXPECT_FALSE(field.refusal().isEmpty());
}

TEST(TypedTimeEdit, TakesTheThreeFormsAndRefusesTheRest) {
  const auto format = [](int s) { return QString::asprintf("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60); };
  TypedTimeEdit field(14 * 3600, format);
  QSignalSpy committed(&field, &TypedTimeEdit::committed);
  Type(&field, "1530", Qt::Key_unknown);
  EXPECT_EQ(field.text(), "1530");
  EXPECT_EQ(committed.count(), 0);
  EXPECT_EQ(field.committedText(), "14:00:00");
  QTest::keyClick(&field, Qt::Key_Enter);
  EXPECT_EQ(field.text(), "15:30:00");
  ASSERT_EQ(committed.count(), 1);
  Type(&field, "25:00", Qt::Key_Enter);
  EXPECT_EQ(field.text(), "15:30:00");
  EXPECT_EQ(field.refusal().toStdString(), NotATypedTimeMessage("25:00"));

  TypedTimeEdit minutes(14 * 3600, format, nullptr, TypedTimeEdit::WholeMinutes);
  Type(&minutes, "15:30:10", Qt::Key_Enter);
  EXPECT_EQ(minutes.seconds(), 14 * 3600);
  EXPECT_FALSE(minutes.refusal().isEmpty());
  Type(&minutes, "15:30:00", Qt::Key_Enter);
  EXPECT_EQ(minutes.seconds(), 15 * 3600 + 30 * 60);
}

}  // namespace
}  // namespace ked
