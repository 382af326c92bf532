#pragma once
// Where a secondary window opens: over the window that opened it, and wholly
// inside the available area of that window's screen (task bar excluded), not
// at the desktop's top left corner.
class QRect;
class QSize;
class QWidget;

namespace ked {

// The frame of a window of `size` centred over `owner`, then moved, and if
// need be shrunk, into `available`.
QRect PlacedOver(const QRect& owner, const QSize& size, const QRect& available);

// Moves (and if need be shrinks) `window` to its place over `owner` on the
// first showing; later showings keep where the director left it.
void PlaceOverOnFirstShow(QWidget* window, const QWidget* owner);

}  // namespace ked
