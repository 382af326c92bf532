#pragma once
// Fields that take what the director types as he types it: the text is free
// while he types, and is read only when he leaves the field or presses Enter.
// A text that is not a value of the field is refused in French, naming what is
// expected, and the field shows again the value it had: never a silent cut,
// never a message box between two keystrokes.
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <functional>

#include "platform/TypedValue.h"

namespace ked {

// Shows a refusal beside `field` without taking the focus from it.
void ShowRefusal(QWidget* field, const QString& message);

// A whole number within a range, with arrows.
class TypedSpinBox : public QAbstractSpinBox {
  Q_OBJECT
 public:
  // `field` names it in a refusal, as its label does.
  TypedSpinBox(IntRange range, int value, const QString& field, QWidget* parent = nullptr);

  // The value last committed: typed and accepted, stepped, or set from code.
  int value() const { return value_; }
  IntRange range() const { return range_; }
  // The value is brought into the new range (a change is committed).
  void setRange(IntRange range);
  // Without the editor the value changes by the arrows only.
  void setEditorEnabled(bool enabled) { lineEdit()->setReadOnly(!enabled); }
  // From code: brought into the range; `committed` follows a change.
  void setValue(int value);
  // The last refusal, empty once a value is committed.
  const QString& refusal() const { return refusal_; }

  QSize sizeHint() const override;
  void stepBy(int steps) override;

 signals:
  void committed(int value);
  void refused(const QString& message);

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString&) const override {}

 private:
  void Commit();
  void Show(int value);
  int StepBase() const;

  IntRange range_;
  int value_;
  QString field_;
  QString refusal_;
};

// A time of day, typed 15:30, 1530 or 15:30:00.
class TypedTimeEdit : public QLineEdit {
  Q_OBJECT
 public:
  using Format = std::function<QString(int secondsOfDay)>;
  // A field of whole minutes refuses a time with seconds rather than drop them.
  enum Precision { Seconds, WholeMinutes };
  // `format` writes a committed time back into the field.
  TypedTimeEdit(int secondsOfDay, Format format, QWidget* parent = nullptr,
                Precision precision = Seconds);

  int seconds() const { return seconds_; }
  // The committed time as the field shows it, whatever is being typed meanwhile.
  QString committedText() const { return format_(seconds_); }
  // From code: shown and committed (`committed` follows a change).
  void setSeconds(int secondsOfDay);
  const QString& refusal() const { return refusal_; }

 signals:
  void committed(int secondsOfDay);
  void refused(const QString& message);

 private:
  void Commit();

  int seconds_;
  Format format_;
  Precision precision_;
  QString refusal_;
};

}  // namespace ked
