#pragma once
// Every control of a window is announced by its French name, as a screen
// reader reads it: a label placed just before a field in a layout becomes
// that field's buddy (Alt + its letter reaches the field) and gives the field
// its accessible name, unless the field has one already.
class QWidget;

namespace ked {

void NameControlsFromLabels(QWidget* window);

// A control that takes input and needs a name of its own to be announced
// (a check box or a radio button without a caption, a field, a spin box...).
bool NeedsAccessibleName(const QWidget* widget);

}  // namespace ked
