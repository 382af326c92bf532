#pragma once
// Controls keep their component name as object name: the tests and the report
// variables find them by it.
#include <QString>

namespace ked {

template <class W>
W* Named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

}  // namespace ked
