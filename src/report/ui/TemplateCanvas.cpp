/*
 * Draws the editor's current template page and turns mouse, wheel, key and drop events into editor
 * calls. Everything is placed in millimetres: PointOf maps a page position to pixels past the
 * kRulerPx rulers at Scale(), and MmX/MmY map back. A press records the grab point and the
 * selected object's geometry. Moves then apply the offset from that press, snapped, until the
 * release, and the editor's BeginGesture and EndGesture enclose those edits. After each change
 * onObjectChanged and onSelectionChanged let the owner refresh, and Relayout resizes the widget
 * when the page's size changes.
 */
#include "report/ui/TemplateCanvas.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/ui/QtText.h"
#include "report/ui/ReportPdf.h"

namespace ked {

TemplateCanvas::TemplateCanvas(TemplateEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
  setMouseTracking(true);  // the cursor tells where a band's edge can be dragged
  setFocusPolicy(Qt::StrongFocus);
  setAcceptDrops(true);
  // Sizes the widget at once so the scroll area holding it has an extent before the first paint.
  Relayout();
}

void TemplateCanvas::SetZoom(double zoom) {
  // Out-of-range requests are pinned rather than refused: 5 gives 4, and 0.1 gives 0.25.
  zoom_ = std::clamp(zoom, 0.25, 4.0);
  Relayout();
}

void TemplateCanvas::Relayout() {
  // Fixed size is ruler plus page in pixels, plus one so the far border line stays inside; at zoom
  // 1 a 210 mm page gives 18 + 793.8 = 811, plus 1 = 812 px.
  setFixedSize(static_cast<int>(kRulerPx + editor_.Page().widthMm * Scale()) + 1,
               static_cast<int>(kRulerPx + editor_.CanvasHeight() * Scale()) + 1);
  update();
}

QPointF TemplateCanvas::PointOf(double xMm, double yMm) const {
  // Inverse of MmX/MmY: the ruler strip is added after scaling, so it keeps the same pixel breadth
  // at every zoom.
  return QPointF(kRulerPx + xMm * Scale(), kRulerPx + yMm * Scale());
}

std::optional<std::pair<int, QPointF>> TemplateCanvas::BandPointAt(QPointF point) const {
  const double x = MmX(point), y = MmY(point);
  auto hit = editor_.HitTest(x, y);
  if (!hit) return std::nullopt;
  // Object positions in a band count from the left margin, not from the paper's edge.
  const double bandX = x - editor_.Page().marginLeft;
  // A point above the band's top, such as on its caption, counts as the top edge rather than
  // giving a negative y.
  const double bandY = std::max(0.0, y - editor_.BandTop(hit->band));
  return std::make_pair(hit->band, QPointF(bandX, bandY));
}

void TemplateCanvas::PaintRulers(QPainter& painter) {
  const QColor back(240, 240, 240), ink(90, 90, 90);
  painter.fillRect(QRectF(0, 0, width(), kRulerPx), back);
  painter.fillRect(QRectF(0, 0, kRulerPx, height()), back);
  painter.setPen(ink);
  QFont small = font();
  small.setPixelSize(9);
  painter.setFont(small);
  const TemplatePage& page = editor_.Page();
  // Across: millimetres from the left margin, as objects are placed.
  for (int mm = 0; mm <= static_cast<int>(page.widthMm); ++mm) {
    const double x = PointOf(mm, 0).x();
    // Ticks are numbered from the margin: with marginLeft 15, page mm 25 gives 10, a long tick
    // labelled "10"; page mm 0 to 14 give negatives and stay unlabelled.
    const int fromMargin = mm - static_cast<int>(std::lround(page.marginLeft));
    const double tick = fromMargin % 10 == 0 ? 8 : fromMargin % 5 == 0 ? 5 : 2;
    // Below 0.6 zoom only the 5 and 10 mm ticks remain, since 1 mm ticks would run together.
    if (zoom_ < 0.6 && fromMargin % 5 != 0) continue;
    painter.drawLine(QPointF(x, kRulerPx - tick), QPointF(x, kRulerPx));
    if (fromMargin % 10 == 0 && fromMargin >= 0)
      painter.drawText(QPointF(x + 2, 9), QString::number(fromMargin));
  }
  // Down: millimetres from the top of each band.
  for (int b = 0; b < static_cast<int>(page.bands.size()); ++b) {
    const double top = editor_.BandTop(b);
    // Each band has its own vertical scale, restarting at 0 at its top, matching the band-relative
    // y of its objects.
    for (int mm = 0; mm <= static_cast<int>(page.bands[b].heightMm); ++mm) {
      const double y = PointOf(0, top + mm).y();
      const double tick = mm % 10 == 0 ? 8 : mm % 5 == 0 ? 5 : 2;
      if (zoom_ < 0.6 && mm % 5 != 0) continue;
      painter.drawLine(QPointF(kRulerPx - tick, y), QPointF(kRulerPx, y));
      if (mm % 10 == 0) painter.drawText(QPointF(1, y + 9), QString::number(mm));
    }
  }
}

void TemplateCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const TemplatePage& page = editor_.Page();
  const double left = page.marginLeft, width = page.widthMm - page.marginLeft - page.marginRight;
  // The objects as they print, their [Variable] names shown as written.
  ReportPage drawn;
  drawn.widthMm = page.widthMm;
  drawn.heightMm = editor_.CanvasHeight();
  for (int b = 0; b < static_cast<int>(page.bands.size()); ++b) {
    const TemplateBand& band = page.bands[b];
    const double top = editor_.BandTop(b);
    // The caption sits in the kCaptionMm strip just above each band's top.
    const QRectF caption(PointOf(left, top - TemplateEditor::kCaptionMm), PointOf(left + width, top));
    // The caption is highlighted only when the band itself is selected (object index below 0), not
    // one of its objects.
    const bool current = editor_.Selection() && editor_.Selection()->band == b &&
                         editor_.Selection()->object < 0;
    painter.fillRect(caption, current ? QColor(190, 205, 235) : QColor(220, 225, 235));
    painter.setPen(QColor(60, 60, 90));
    QString label = QString("%1 %2").arg(BandKindKeyword(band.kind), Q(band.name));
    if (!band.dataset.empty()) label += " (" + Q(band.dataset) + ")";
    painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
    painter.setPen(QPen(QColor(180, 180, 200), 1, Qt::DotLine));
    painter.drawRect(QRectF(PointOf(left, top), PointOf(left + width, top + band.heightMm)));
    for (const auto& object : band.objects) {
      // Works on a copy so the template keeps its band-relative coordinates.
      ReportItem item = object.item;
      item.x += left;
      item.y += top;
      drawn.items.push_back(item);
      if (item.kind == ReportItem::Kind::Text || item.kind == ReportItem::Kind::Picture) {
        // Empty texts and pictures' boxes stay visible.
        painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
        painter.drawRect(QRectF(PointOf(item.x, item.y),
                                PointOf(item.x + item.width, item.y + item.height)));
      }
    }
  }
  // PaintReportPage works from the page origin, so the ruler offset is applied by translation and
  // undone before the outlines, which PointOf already offsets.
  painter.save();
  painter.translate(kRulerPx, kRulerPx);
  PaintReportPage(painter, drawn, Scale());
  painter.restore();
  for (const ObjectRef& ref : editor_.SelectedObjects()) {
    const ReportItem& item = page.bands[ref.band].objects[ref.object].item;
    const double x = left + item.x, y = editor_.BandTop(ref.band) + item.y;
    painter.setPen(QPen(QColor(0, 90, 220), 1.5));
    // min/max turn a negative width or height, such as a line drawn leftwards or upwards, into a
    // proper rectangle.
    painter.drawRect(QRectF(PointOf(std::min(x, x + item.width), std::min(y, y + item.height)),
                            PointOf(std::max(x, x + item.width), std::max(y, y + item.height))));
    // Only the current object among the selected ones gets the resize handle.
    if (ref != *editor_.Selection()) continue;
    const QPointF corner = PointOf(x + item.width, y + item.height);
    // The handle is kHandleMm wide on screen: at zoom 1, half-size 2 × 3.78 / 2 = 3.78 px.
    const double h = kHandleMm * Scale() / 2;
    painter.fillRect(QRectF(corner - QPointF(h, h), corner + QPointF(h, h)), QColor(0, 90, 220));
  }
  // Rulers are painted last so they cover anything reaching into their strips.
  PaintRulers(painter);
}

void TemplateCanvas::Changed() {
  // Tells the owner before repainting, so its refresh can change what is drawn.
  if (onObjectChanged) onObjectChanged();
  update();
}

void TemplateCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  setFocus();
  const double x = MmX(event->position()), y = MmY(event->position());
  // Each press starts without a drag; the checks below choose at most one.
  drag_ = Drag::None;
  // The handle of the current object first: it may lie just outside the object.
  if (const TemplateObject* selected = editor_.Selected()) {
    const ReportItem& item = selected->item;
    const double cx = editor_.Page().marginLeft + item.x + item.width;
    const double cy = editor_.BandTop(editor_.Selection()->band) + item.y + item.height;
    // The handle zone is a square reaching kHandleMm on each side of the corner, 4 mm across.
    if (std::abs(x - cx) <= kHandleMm && std::abs(y - cy) <= kHandleMm) drag_ = Drag::Resize;
  }
  if (drag_ == Drag::None) {
    // A band's lower edge selects the band and starts a height drag; startH_ holds the band's
    // height here, not an object's.
    if (auto edge = editor_.BandEdgeAt(x, y)) {
      drag_ = Drag::BandEdge;
      dragBand_ = *edge;
      startH_ = editor_.Page().bands[*edge].heightMm;
      grabY_ = y;
      editor_.Select(ObjectRef{*edge, -1});
      // This path returns early, so it opens the gesture itself instead of at the end of the
      // method.
      editor_.BeginGesture();
      if (onSelectionChanged) onSelectionChanged();
      update();
      return;
    }
    const auto hit = editor_.HitTest(x, y);
    // Ctrl toggles the object under the mouse, and no move drag starts.
    if (event->modifiers() & Qt::ControlModifier) {
      if (hit) editor_.ToggleSelect(*hit);
    } else if (!hit || hit->object < 0 || !editor_.IsSelected(*hit)) {
      editor_.Select(hit);
    } else {
      editor_.ToggleSelect(*hit);  // already selected: it becomes the current one
      editor_.ToggleSelect(*hit);
    }
    // A Resize chosen above is kept, since this block runs only when no drag was set.
    if (editor_.Selected() && !(event->modifiers() & Qt::ControlModifier)) drag_ = Drag::Move;
    if (onSelectionChanged) onSelectionChanged();
  }
  // Grab point and starting geometry serve Move and Resize alike; later moves add the mouse offset
  // to these.
  if (const TemplateObject* selected = editor_.Selected()) {
    grabX_ = x;
    grabY_ = y;
    startX_ = selected->item.x;
    startY_ = selected->item.y;
    startW_ = selected->item.width;
    startH_ = selected->item.height;
  }
  // One gesture encloses every edit of the drag, from here to the release.
  if (drag_ != Drag::None) editor_.BeginGesture();
  update();
}

void TemplateCanvas::mouseMoveEvent(QMouseEvent* event) {
  const double x = MmX(event->position()), y = MmY(event->position());
  if (drag_ == Drag::None) {
    // Without a drag the cursor only shows whether a band edge lies under the mouse.
    setCursor(editor_.BandEdgeAt(x, y) ? Qt::SizeVerCursor : Qt::ArrowCursor);
    return;
  }
  // Offsets count from the press, not the last move, so snapping applies to the absolute result:
  // start 10 mm, grab 30, mouse at 32.37 gives 12.37 before Snap.
  const double dx = x - grabX_, dy = y - grabY_;
  if (drag_ == Drag::BandEdge) editor_.SetBandHeight(dragBand_, editor_.Snap(startH_ + dy));
  else if (!editor_.Selected()) return;
  else if (drag_ == Drag::Move) editor_.MoveSelectedTo(editor_.Snap(startX_ + dx), editor_.Snap(startY_ + dy));
  else editor_.ResizeSelected(editor_.Snap(startW_ + dx), editor_.Snap(startH_ + dy));
  // A new band height changes the canvas height, so the widget is resized too.
  if (drag_ == Drag::BandEdge) Relayout();
  Changed();
}

void TemplateCanvas::mouseReleaseEvent(QMouseEvent*) {
  // Closes the gesture opened by the press.
  if (drag_ != Drag::None) editor_.EndGesture();
  drag_ = Drag::None;
}

void TemplateCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto at = BandPointAt(event->position());
  const auto hit = editor_.HitTest(MmX(event->position()), MmY(event->position()));
  // A new text is added only on a band's free room, never over an existing object.
  if (!at || !hit || hit->object >= 0) return;
  editor_.AddObjectAt(at->first, ReportItem::Kind::Text, at->second.x(), at->second.y());
  if (onSelectionChanged) onSelectionChanged();
  Changed();
}

void TemplateCanvas::contextMenuEvent(QContextMenuEvent* event) {
  if (!onContextMenu) return;
  const auto at = BandPointAt(event->pos());
  // Outside every band the owner still gets the call, with band -1 and a zero point.
  if (at) onContextMenu(at->first, at->second.x(), at->second.y(), event->globalPos());
  else onContextMenu(-1, 0, 0, event->globalPos());
}

void TemplateCanvas::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return event->ignore();  // the view scrolls
  // One wheel notch is 120 units; two notches up give a factor of 1.25² = 1.5625, and deltas under
  // 120 give no step.
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0) SetZoom(zoom_ * std::pow(1.25, steps));
  event->accept();
}

namespace {
// Accepts any text that starts with '[' and ends with ']', the form the fields list drags.
bool IsField(const QMimeData* data) {
  return data && data->hasText() && data->text().startsWith('[') && data->text().endsWith(']');
}
}  // namespace

void TemplateCanvas::dragEnterEvent(QDragEnterEvent* event) {
  if (IsField(event->mimeData())) event->acceptProposedAction();
}

void TemplateCanvas::dragMoveEvent(QDragMoveEvent* event) {
  // Refused outside any band, so the drag cursor shows where a drop would do nothing.
  if (IsField(event->mimeData()) && BandPointAt(event->position())) event->acceptProposedAction();
  else event->ignore();
}

void TemplateCanvas::dropEvent(QDropEvent* event) {
  const auto at = BandPointAt(event->position());
  if (!IsField(event->mimeData()) || !at) return event->ignore();
  // The dropped placeholder becomes a new text at the band-relative drop point.
  editor_.AddTextAt(at->first, at->second.x(), at->second.y(), S(event->mimeData()->text()));
  event->acceptProposedAction();
  if (onSelectionChanged) onSelectionChanged();
  Changed();
}

void TemplateCanvas::keyPressEvent(QKeyEvent* event) {
  // Arrow steps are in millimetres: 0.1, or 1 with Shift.
  const double step = event->modifiers() & Qt::ShiftModifier ? 1 : 0.1;
  double dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    // Other keys go to the base class, which leaves them to the parent widgets.
    default: return QWidget::keyPressEvent(event);
  }
  // With nothing selected the arrows are passed on as well, so the surrounding view can use them.
  if (editor_.SelectedObjects().empty()) return QWidget::keyPressEvent(event);
  editor_.MoveSelectedBy(dx, dy);
  Changed();
}

}  // namespace ked
