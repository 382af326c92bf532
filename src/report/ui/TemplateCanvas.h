#pragma once
// The designer's drawing of a template page: the bands one under the other
// below their captions, their objects as they print, the selection with the
// current object's resize handle, millimetre rulers along the top and the left.
// The mouse selects (Ctrl adds), moves, resizes objects and drags a band's
// lower edge; a double click on a band places a new text there; Ctrl+wheel
// zooms; the arrow keys nudge the selection (0.1 mm, Shift: 1 mm).
#include <QWidget>
#include <functional>

#include "report/TemplateEditor.h"

namespace ked {

class TemplateCanvas : public QWidget {
  Q_OBJECT
 public:
  TemplateCanvas(TemplateEditor& editor, QWidget* parent = nullptr);

  static constexpr double kPixelsPerMm = 3.78;  // about 96 dpi, life size
  static constexpr double kHandleMm = 2;        // the resize handle at the bottom-right corner
  static constexpr double kRulerPx = 18;        // breadth of the rulers

  // Called after the mouse or the keys changed the selection or the template.
  std::function<void()> onSelectionChanged;
  std::function<void()> onObjectChanged;
  // A right click: the band under it (or -1), the point in the band (mm), where to open a menu.
  std::function<void(int band, double xMm, double yMm, QPoint globalPos)> onContextMenu;

  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);  // 1 is life size, kept between 0.25 and 4
  void Relayout();
  QPointF PointOf(double xMm, double yMm) const;  // canvas point of a canvas position in mm
  double Scale() const { return kPixelsPerMm * zoom_; }
  // The band under a canvas point and the point's position in it, in mm.
  std::optional<std::pair<int, QPointF>> BandPointAt(QPointF point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A field of the designer's list ("[Titre]") dropped on a band becomes a text there.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  enum class Drag { None, Move, Resize, BandEdge };
  double MmX(QPointF point) const { return (point.x() - kRulerPx) / Scale(); }
  double MmY(QPointF point) const { return (point.y() - kRulerPx) / Scale(); }
  void PaintRulers(QPainter& painter);
  void Changed();

  TemplateEditor& editor_;
  double zoom_ = 1;
  Drag drag_ = Drag::None;
  int dragBand_ = -1;
  double grabX_ = 0, grabY_ = 0;  // mouse position in mm at the press
  double startX_ = 0, startY_ = 0, startW_ = 0, startH_ = 0;
};

}  // namespace ked
