#pragma once
// Typing into a field as the director does, and the table of cases that every
// editable number field of a window goes through: the focus on the field, its
// text selected and erased, the keys one by one, then Tab or Enter.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TypedFields.h"
#include "support/FakePlatform.h"
#include "support/ui/WindowActivationSupport.h"

namespace ked::test {

// Ends the typing: Tab leaves the field, Enter stays in it.
inline constexpr Qt::Key kCommitKeys[] = {Qt::Key_Tab, Qt::Key_Enter};

inline const char* KeyName(Qt::Key key) { return key == Qt::Key_Tab ? "Tab" : "Entrée"; }

// Keys typed as a French keyboard sends them: an accented letter is a key
// event with its text (QTest::keyClicks takes ASCII alone).
inline void TypeKeys(QWidget* field, const QString& keys) {
  for (const QChar c : keys) {
    if (c.unicode() < 128)
      QTest::keyClick(field, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// The keys typed over the field's text; Qt::Key_unknown leaves the typing unfinished.
inline void TypeInto(QWidget* field, const QString& keys, Qt::Key end) {
  ASSERT_NE(field, nullptr);
  QWidget* window = field->window();
  if (!window->isActiveWindow()) Activate(*window);
  field->setFocus(Qt::MouseFocusReason);
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->selectAll();
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  TypeKeys(field, keys);
  if (end != Qt::Key_unknown) QTest::keyClick(field, end);
}

// Boxes that a window asked the platform for.
inline size_t Boxes(const FakePlatform& platform) {
  return platform.Count("MessageBox") + platform.Count("ShowMessage");
}

// One typing into a whole-number field: the value it commits, or nothing for a refusal.
struct TypedCase {
  std::string keys;
  std::optional<int> committed;
};

// The cases every number field goes through, from its range: valid, both
// bounds, just outside, far outside, letters, empty, the first digit alone of
// a longer number where it is outside.
inline std::vector<TypedCase> RangeCases(IntRange range) {
  const auto text = [](int v) { return std::to_string(v); };
  std::vector<TypedCase> cases = {
      {text(range.low), range.low},
      {text(range.high), range.high},
      {text((range.low + range.high) / 2), (range.low + range.high) / 2},
      {text(range.high + 1), std::nullopt},
      {text(range.high) + "9", std::nullopt},
      {"x", std::nullopt},
      {text(range.low) + "a", std::nullopt},
      {"", std::nullopt},
  };
  if (range.low > 0) cases.push_back({text(range.low - 1), std::nullopt});
  const std::string high = text(range.high);
  // The first digit of the highest number: a partial typing, outside when below the range.
  if (high.size() > 1) {
    const int first = high[0] - '0';
    cases.push_back({high.substr(0, 1), range.Holds(first) ? std::optional(first) : std::nullopt});
  }
  return cases;
}

// Types each case into `field`, ended by Tab then by Enter: what is committed
// is what was typed, or the field keeps its value and says in French what it
// takes; no box shows meanwhile. `check` runs after each case, for the window's
// outputs.
template <class Check>
void ExpectTypedCases(TypedSpinBox* field, const std::vector<TypedCase>& cases,
                      const FakePlatform& platform, Check check) {
  ASSERT_NE(field, nullptr);
  const IntRange range = field->range();
  const std::string bounds = "de " + std::to_string(range.low) + " à " + std::to_string(range.high);
  for (const Qt::Key end : kCommitKeys) {
    for (const TypedCase& c : cases) {
      SCOPED_TRACE(field->objectName().toStdString() + " « " + c.keys + " » " + KeyName(end));
      const int before = field->value();
      const size_t boxes = Boxes(platform);
      TypeInto(field, QString::fromStdString(c.keys), end);
      EXPECT_EQ(Boxes(platform), boxes);
      const int expected = c.committed.value_or(before);
      EXPECT_EQ(field->value(), expected);
      EXPECT_EQ(field->text(), QString::number(expected));
      const std::string refusal = field->refusal().toStdString();
      if (c.committed) {
        EXPECT_EQ(refusal, "");
      } else {
        EXPECT_NE(refusal.find(bounds), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(field->accessibleName().toStdString()), std::string::npos) << refusal;
      }
      check();
    }
  }
}

}  // namespace ked::test
