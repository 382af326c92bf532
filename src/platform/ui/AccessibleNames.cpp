#include "platform/ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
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

// In a grid, a field with no label of its own takes the label to its left in
// its row, else the heading above it in its column followed by its place
// under that heading ("Equipes 2").
void NameInGrid(QGridLayout* grid) {
  auto labelAt = [grid](int row, int column) -> QLabel* {
    QLayoutItem* item = grid->itemAtPosition(row, column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label && !label->text().trimmed().isEmpty() ? label : nullptr;
  };
  for (int i = 0; i < grid->count(); ++i) {
    QWidget* widget = grid->itemAt(i)->widget();
    if (!widget || !NeedsAccessibleName(widget) || !widget->accessibleName().isEmpty()) continue;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
    if (column > 0)
      if (QLabel* left = labelAt(row, column - 1)) {
        if (!left->buddy()) left->setBuddy(widget);
        widget->setAccessibleName(NameFrom(left));
        continue;
      }
    for (int above = row - 1; above >= 0; --above)
      if (QLabel* heading = labelAt(above, column)) {
        widget->setAccessibleName(NameFrom(heading) + " " + QString::number(row - above));
        break;
      }
  }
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
  const QList<QLayout*> layouts = window->findChildren<QLayout*>();
  for (QLayout* layout : layouts) NameInLayout(layout);
  for (QLayout* layout : layouts)
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) NameInGrid(grid);
}

}  // namespace ked
