#pragma once
// When a secondary window that has the focus is closed or hidden, the focus
// goes back to the program's main window, not to whatever window of the
// desktop lies below.
class QWidget;

namespace ked {

// From now on, for as long as both windows live.
void ReturnFocusWhenHidden(QWidget* window, QWidget* home);

}  // namespace ked
