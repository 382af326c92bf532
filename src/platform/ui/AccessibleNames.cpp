#include "platform/ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace ked {

bool NeedsAccessibleName(const QWidget* widget) {
  if (auto* button = qobject_cast<const QAbstractButton*>(widget))
    return button->text().isEmpty();
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

namespace {
// "Nb Tables", "Mot de passe" from a label's text: no mnemonic mark, no
// trailing colon or blanks.
QString NameFrom(const QLabel* label) {
  QString text = label->text();
  text.remove('&');
  text = text.trimmed();
  if (text.endsWith(':')) text.chop(1);
  return text.trimmed();
}

void NameInLayout(QLayout* layout) {
  QLabel* pending = nullptr;
  for (int i = 0; i < layout->count(); ++i) {
    QWidget* widget = layout->itemAt(i)->widget();
    if (!widget) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      pending = label->buddy() || label->text().trimmed().isEmpty() ? nullptr : label;
      continue;
    }
    if (pending && NeedsAccessibleName(widget)) {
      pending->setBuddy(widget);
      if (widget->accessibleName().isEmpty()) widget->setAccessibleName(NameFrom(pending));
    }
    pending = nullptr;
  }
}
}  // namespace

void NameControlsFromLabels(QWidget* window) {
  for (QLayout* layout : window->findChildren<QLayout*>()) NameInLayout(layout);
}

}  // namespace ked
