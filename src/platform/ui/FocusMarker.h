#pragma once
// A ring around the control that has the keyboard's focus, in every window of
// the program: the style's own marker is hard to see, on the main window's
// green above all, and F1 and the keys act on that control.
class QApplication;

namespace ked {

// Shows the ring from now on (a QFocusFrame beside the focused control).
void ShowFocusMarker(QApplication& application);

}  // namespace ked
