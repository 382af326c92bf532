#pragma once
// Controls keep their component name as object name: the tests and the report
// variables find them by it.
#include <QSpinBox>
#include <QString>

namespace ked {

template <class W>
W* Named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// A named spin field with its range, showing `value`.
inline QSpinBox* NamedSpin(QWidget* parent, const QString& name, int minimum, int maximum, int value) {
  auto* spin = Named(new QSpinBox(parent), name);
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  return spin;
}

}  // namespace ked
