#pragma once
// The keys a director expects of any desktop window: Enter presses the button
// that has the focus (as Space does), Escape closes a secondary window.
class QKeyEvent;
class QWidget;

namespace ked {

// From now on, Enter or Return pressed on a push button of `window` (the
// button that has the focus) clicks it. For as long as the window lives.
void EnterPressesButtonsOf(QWidget* window);

// Escape with no modifier.
bool IsEscape(const QKeyEvent* key);

}  // namespace ked
