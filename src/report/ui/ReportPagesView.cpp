/*
 * Draws a report's pages in one column on a grey background, each white sheet with a shadow, at a
 * zoom percentage turned into pixels per millimetre from the screen's logical resolution. Every
 * position comes from summing page heights and gaps in TopAt, so the widget's fixed size, each
 * page's top and the painting agree. SetDocument and SetZoom resize through Relayout; SetHighlight
 * only repaints. A highlighted item is filled yellow under the page's own painting.
 */
#include "report/ui/ReportPagesView.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "report/ui/ReportPdf.h"

namespace ked {

ReportPagesView::ReportPagesView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(palette);
}

void ReportPagesView::SetDocument(const ReportDocument* document) {
  document_ = document;
  // The highlight's page and item indexes belonged to the previous document, so they are dropped.
  highlightPage_ = highlightItem_ = -1;
  Relayout();
}

void ReportPagesView::SetZoom(int percent) {
  zoom_ = percent;
  Relayout();
}

void ReportPagesView::SetHighlight(int page, int item) {
  highlightPage_ = page;
  highlightItem_ = item;
  update();
}

double ReportPagesView::PixelsPerMm() const { return PixelsPerMmAt(zoom_); }

double ReportPagesView::PixelsPerMmAt(int percent) const {
  // Example: 150 % on a 96 dpi screen gives 1.5 × 96 / 25.4 ≈ 5.67 pixels per millimetre.
  return percent / 100.0 * (logicalDpiX() / 25.4);
}

double ReportPagesView::WidestPageMm() const {
  double width = 0;
  if (document_)
    for (const ReportPage& page : document_->pages) width = std::max(width, page.widthMm);
  return width;
}

double ReportPagesView::TallestPageMm() const {
  double height = 0;
  if (document_)
    for (const ReportPage& page : document_->pages) height = std::max(height, page.heightMm);
  return height;
}

namespace {
// Starts with one gap and adds each earlier page's height plus a gap; an index past the end stops
// at the last page, so the page count yields the total height with its closing gap. Example: two
// 297 mm pages at 2 px/mm, page 2 → 12 + 606 + 606 = 1224.
int TopAt(const ReportDocument* document, int page, double pixelsPerMm) {
  double top = ReportPagesView::kGap;
  for (int i = 0; document && i < page && i < static_cast<int>(document->pages.size()); ++i)
    top += document->pages[i].heightMm * pixelsPerMm + ReportPagesView::kGap;
  return static_cast<int>(top);
}
}  // namespace

int ReportPagesView::PageTop(int page) const { return TopAt(document_, page, PixelsPerMm()); }

int ReportPagesView::HeightAt(int percent) const {
  return TopAt(document_, document_ ? static_cast<int>(document_->pages.size()) : 0,
               PixelsPerMmAt(percent));
}

void ReportPagesView::Relayout() {
  // Every page starts at the left gap, so narrower pages leave room on their right; the width
  // keeps a gap on each side of the widest.
  setFixedSize(static_cast<int>(WidestPageMm() * PixelsPerMm()) + 2 * kGap, HeightAt(zoom_));
  update();
}

void ReportPagesView::paintEvent(QPaintEvent* event) {
  if (!document_) return;
  QPainter painter(this);
  const double scale = PixelsPerMm();
  for (int i = 0; i < static_cast<int>(document_->pages.size()); ++i) {
    const ReportPage& page = document_->pages[i];
    const QRect paper(kGap, PageTop(i), static_cast<int>(page.widthMm * scale),
                      static_cast<int>(page.heightMm * scale));
    // Pages outside the region being repainted are skipped.
    if (!paper.intersects(event->rect())) continue;
    // The dark copy, offset 3 pixels down and right, is mostly covered by the white sheet, leaving
    // a shadow on two edges.
    painter.fillRect(paper.translated(3, 3), QColor(60, 60, 60));
    painter.fillRect(paper, Qt::white);
    painter.save();
    painter.translate(paper.topLeft());
    // Items reaching past the page's edge are cut at the sheet instead of painting onto the grey.
    painter.setClipRect(QRect(QPoint(0, 0), paper.size()));
    // The index is checked against this page's items, since the caller may pass any item number.
    if (i == highlightPage_ && highlightItem_ >= 0 &&
        highlightItem_ < static_cast<int>(page.items.size())) {
      const ReportItem& item = page.items[highlightItem_];
      painter.fillRect(QRectF(item.x * scale, item.y * scale, item.width * scale,
                              item.height * scale),
                       QColor(255, 240, 120));
    }
    PaintReportPage(painter, page, scale);
    painter.restore();
  }
}

}  // namespace ked
