#include "platform/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ked {
namespace {
constexpr const char* kPlacedProperty = "kedPlaced";

QMargins ShownMargins(const QWidget* window) {
  if (!window || !window->isVisible()) return {};
  const QRect frame = window->frameGeometry(), client = window->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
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

QSize WantedSize(const QWidget* window) {
  // A window never sized has Qt's default size (640 x 480), which is no one's.
  return window->testAttribute(Qt::WA_Resized) ? window->size().expandedTo(window->sizeHint())
                                               : window->sizeHint();
}

// The decorations are not known before the first showing: those of the owner,
// decorated by the same window manager, yet never less than usual ones
// (Windows 10's at 100 %): a window of fixed size, as the main one, has thinner
// borders than one that can be resized.
QMargins FrameMargins(const QWidget* window, const QWidget* owner) {
  if (const QMargins own = ShownMargins(window); !own.isNull()) return own;
  const QMargins usual(8, 30, 8, 8), owners = ShownMargins(owner);
  return QMargins(std::max(usual.left(), owners.left()), std::max(usual.top(), owners.top()),
                  std::max(usual.right(), owners.right()),
                  std::max(usual.bottom(), owners.bottom()));
}

void PlaceOver(QWidget* window, const QWidget* owner, const QRect& available) {
  window->setProperty(kPlacedProperty, true);
  const QRect ownerFrame = owner && owner->isVisible() ? owner->frameGeometry() : available;
  window->ensurePolished();
  const QMargins margins = FrameMargins(window, owner);
  const QSize decorations(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QRect frame = PlacedOver(ownerFrame, WantedSize(window) + decorations, available);
  window->resize(frame.size() - decorations);
  window->move(frame.topLeft());  // a widget's position is its frame's
}

void PlaceOverOnFirstShow(QWidget* window, const QWidget* owner) {
  if (window->property(kPlacedProperty).toBool()) return;
  QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  PlaceOver(window, owner, screen->availableGeometry());
}

}  // namespace ked
