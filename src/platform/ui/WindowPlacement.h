#pragma once
// Where a secondary window opens: over the window that opened it, and wholly
// inside the available area of that window's screen (task bar excluded), not
// at the desktop's top left corner. A window wider or taller than that area
// opens shrunk to it, its content scrolling (its minimum size fits the
// smallest area the program is used on: 1280 x 680, 1920 x 1080 at 150 %
// less a task bar).
#include <QMargins>

class QRect;
class QSize;
class QWidget;

namespace ked {

// The frame of a window of `size` centred over `owner`, then moved, and if
// need be shrunk, into `available`.
QRect PlacedOver(const QRect& owner, const QSize& size, const QRect& available);

// The size a window asks for: the one it was given (resize), at least its
// size hint; its size hint alone when it was never given one.
QSize WantedSize(const QWidget* window);

// The decorations the window manager puts around `window` (title bar and
// borders): those it has once shown, else those of `owner` or usual ones,
// whichever are larger.
QMargins FrameMargins(const QWidget* window, const QWidget* owner);

// Moves (and if need be shrinks) `window` to its place over `owner` (or the
// middle of the area without one) inside `available`; it is placed for good.
void PlaceOver(QWidget* window, const QWidget* owner, const QRect& available);

// PlaceOver inside the available area of the owner's screen, unless placed
// already: later showings keep where the director left it.
void PlaceOverOnFirstShow(QWidget* window, const QWidget* owner);

}  // namespace ked
