/*
 * Implements two edit fields whose text stays free while typing; a Commit slot reads it once
 * editing finishes. A readable value goes through Show or setSeconds, which rewrite the text,
 * clear any refusal and emit committed only on a change. A rejected text restores the committed
 * text, stores a refusal shown as tooltip and accessible description, and emits refused. The spin
 * box's arrows step from whatever number currently parses in its editor.
 */
#include "platform/ui/TypedFields.h"

#include <QToolTip>
#include <algorithm>

#include "platform/ui/QtText.h"

namespace ked {

void ShowRefusal(QWidget* field, const QString& message) {
  field->setToolTip(message);
  field->setAccessibleDescription(message);
  if (field->isVisible()) QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field);
}

namespace {

// Returns early when nothing was refused, so a commit does not hide a tooltip this field never
// showed.
void ClearRefusal(QWidget* field, QString& refusal) {
  if (refusal.isEmpty()) return;
  refusal.clear();
  field->setToolTip({});
  field->setAccessibleDescription({});
  QToolTip::hideText();
}

}  // namespace

TypedSpinBox::TypedSpinBox(IntRange range, int value, const QString& field, QWidget* parent)
    : QAbstractSpinBox(parent), range_(range), value_(std::clamp(value, range.low, range.high)),
      field_(field) {
  // Room for one digit more than the range holds: a number too long is
  // refused with the range, rather than cut while it is typed.
  const qsizetype digits =
      std::max(QString::number(range_.low).size(), QString::number(range_.high).size());
  // For a range of -50 to 200, both bounds take three characters, so four may be typed; "1000"
  // then reaches ReadTypedInteger and is refused with the range.
  lineEdit()->setMaxLength(static_cast<int>(digits) + 1);
  lineEdit()->setText(QString::number(value_));
  setAccessibleName(field);
  // Commit runs only when the field is left or Enter is pressed, never on each keystroke.
  connect(this, &QAbstractSpinBox::editingFinished, this, &TypedSpinBox::Commit);
}

// The text is rewritten only when it differs, and the refusal is cleared even when the value is
// unchanged; committed is emitted only on a real change.
void TypedSpinBox::Show(int value) {
  const QString text = QString::number(value);
  if (lineEdit()->text() != text) lineEdit()->setText(text);
  ClearRefusal(this, refusal_);
  if (value == value_) return;
  value_ = value;
  emit committed(value_);
}

void TypedSpinBox::setValue(int value) { Show(std::clamp(value, range_.low, range_.high)); }

// Re-clamping through setValue commits the value when it falls outside the new range, for example
// 80 becomes 50 for a range of 0 to 50.
void TypedSpinBox::setRange(IntRange range) {
  range_ = range;
  setValue(value_);
}

void TypedSpinBox::Commit() {
  const QString text = lineEdit()->text();
  // An untouched field returns at once, which leaves any earlier refusal in place.
  if (text == QString::number(value_)) return;
  const TypedInteger typed = ReadTypedInteger(S(text), range_, S(field_));
  if (typed.value) {
    Show(*typed.value);
    return;
  }
  // The old value is restored before the refusal is shown, so the message appears beside the
  // committed number.
  lineEdit()->setText(QString::number(value_));
  refusal_ = Q(typed.refusal);
  ShowRefusal(this, refusal_);
  emit refused(refusal_);
}

// The arrows step from the number typed, if it is one of the field's, else from the value.
int TypedSpinBox::StepBase() const {
  // Text that does not parse or is out of range yields no value, so the step base falls back to
  // the committed value.
  return ReadTypedInteger(S(lineEdit()->text()), range_, S(field_)).value.value_or(value_);
}

void TypedSpinBox::stepBy(int steps) {
  // setValue clamps, so stepping past an end stops at that end; selectAll lets the next keystroke
  // replace the number.
  setValue(StepBase() + steps);
  selectAll();
}

QAbstractSpinBox::StepEnabled TypedSpinBox::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  const int base = StepBase();
  StepEnabled enabled = StepNone;
  if (base < range_.high) enabled |= StepUpEnabled;
  if (base > range_.low) enabled |= StepDownEnabled;
  return enabled;
}

// Anything may be typed: the text is read when the field is left.
QValidator::State TypedSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

// The width fits maxLength zeros plus a 40-pixel margin, and is never narrower than Qt's own hint.
QSize TypedSpinBox::sizeHint() const {
  QSize hint = QAbstractSpinBox::sizeHint();
  const QString widest(lineEdit()->maxLength(), QChar('0'));
  hint.setWidth(std::max(hint.width(), fontMetrics().horizontalAdvance(widest) + 40));
  return hint;
}

TypedTimeEdit::TypedTimeEdit(int secondsOfDay, Format format, QWidget* parent,
                             Precision precision)
    : QLineEdit(parent), seconds_(secondsOfDay), format_(std::move(format)),
      precision_(precision) {
  setText(format_(seconds_));
  connect(this, &QLineEdit::editingFinished, this, &TypedTimeEdit::Commit);
}

void TypedTimeEdit::setSeconds(int secondsOfDay) {
  const QString text = format_(secondsOfDay);
  if (this->text() != text) setText(text);
  ClearRefusal(this, refusal_);
  if (secondsOfDay == seconds_) return;
  seconds_ = secondsOfDay;
  emit committed(seconds_);
}

void TypedTimeEdit::Commit() {
  if (text() == format_(seconds_)) return;
  const auto typed = ParseTypedTime(S(text()));
  // A whole-minute field accepts only multiples of 60, for example 15:30 (55800 seconds) but not
  // 15:30:20 (55820 seconds).
  if (typed && (precision_ == Seconds || *typed % 60 == 0)) {
    setSeconds(*typed);
    return;
  }
  // The typed text is saved before it is overwritten, so the refusal message can quote it.
  const std::string typedText = S(text());
  setText(format_(seconds_));
  refusal_ = Q(NotATypedTimeMessage(typedText));
  ShowRefusal(this, refusal_);
  emit refused(refusal_);
}

}  // namespace ked
