#pragma once
// When one of the program's windows "becomes active" in the program's sense:
// shown by a command of the main window, reached from another window of the
// program, or back from a window it opened itself, its report preview for
// example. Qt also activates a window when the whole application gets the
// focus back from another program, and when one of the window's own message
// boxes or file dialogs closes; neither is an activation here, unless the
// window asks for its own dialogs to count.
//
// The rule needs only the window that was active in the program before: the
// same window again means the director went to another application and came
// back; a dialog means a return from that dialog, which belongs to the window
// that was active when it opened; any other window of the program is a real
// move between windows. No timer is involved, so boxes that follow one another
// are told apart like single ones.
#include <functional>

class QWidget;

namespace ked {

enum class OwnDialogs {
  NotActivation,  // a return from the window's own boxes and dialogs changes nothing
  Activation,     // ...runs the handler like a return from another window
};

// Runs `onActivate` each time `window` becomes active in the program's sense.
// The handler lives as long as the window.
void WatchActivation(QWidget* window, std::function<void()> onActivate,
                     OwnDialogs ownDialogs = OwnDialogs::NotActivation);

// A dialog that is a window of the program in its own right (report preview,
// template designer): the window that opened it is reactivated when it closes.
void MarkAsProgramWindow(QWidget* dialog);

}  // namespace ked
