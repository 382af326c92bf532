#include "platform/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ked {
namespace {
constexpr const char* kPlacedProperty = "kedPlaced";
// The frame's decorations are not known before the first showing: those of
// the owner, decorated by the same window manager, or else usual ones.
QMargins FrameMargins(const QWidget* owner) {
  if (owner && owner->isVisible()) {
    const QRect frame = owner->frameGeometry(), client = owner->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!margins.isNull()) return margins;
  }
  return QMargins(8, 30, 8, 8);
}
}  // namespace

QRect PlacedOver(const QRect& owner, const QSize& size, const QRect& available) {
  const QSize fitted = size.boundedTo(available.size());
  QRect frame(QPoint(0, 0), fitted);
  frame.moveCenter(owner.center());
  // Inside the available area: the right and bottom edges first, so that the
  // top left corner (title bar, first controls) always shows.
  frame.moveRight(std::min(frame.right(), available.right()));
  frame.moveBottom(std::min(frame.bottom(), available.bottom()));
  frame.moveLeft(std::max(frame.left(), available.left()));
  frame.moveTop(std::max(frame.top(), available.top()));
  return frame;
}

void PlaceOverOnFirstShow(QWidget* window, const QWidget* owner) {
  if (window->property(kPlacedProperty).toBool()) return;
  window->setProperty(kPlacedProperty, true);
  QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect available = screen->availableGeometry();
  const QRect ownerFrame = owner && owner->isVisible() ? owner->frameGeometry() : available;
  window->ensurePolished();
  const QMargins margins = FrameMargins(owner);
  const QSize decorations(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QSize wanted = window->size().expandedTo(window->sizeHint());
  const QRect frame = PlacedOver(ownerFrame, wanted + decorations, available);
  window->resize(frame.size() - decorations);
  window->move(frame.topLeft());  // a widget's position is its frame's
}

}  // namespace ked
