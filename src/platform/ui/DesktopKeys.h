#pragma once
// The keys a director expects of any desktop window: Enter presses the button
// that has the focus (as Space does), Escape closes a secondary window.
class QKeyEvent;
class QWidget;

namespace ked {

// Enter or Return on a focused, enabled push button of `window`: the button is
// clicked and true returned. Anything else is left to the caller.
bool ClickFocusedButton(QWidget* window, const QKeyEvent* key);

// Escape with no modifier.
bool IsEscape(const QKeyEvent* key);

}  // namespace ked
