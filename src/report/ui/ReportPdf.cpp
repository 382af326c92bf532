/*
 * Paints a built report's pages with Qt, turning the items' millimetre coordinates into device
 * pixels by a pixels-per-millimetre factor, so one page painter serves the screen, the printer and
 * the PDF. PaintReportDocument sizes and orients each device page from its report page before
 * painting it. RenderReportToPdf paints into a memory buffer at 300 dpi and writes the file only
 * if painting succeeded; BuildReportToPdf builds the report first. Fonts come from ReportQFont,
 * which the text measure also uses.
 */
#include "report/ui/ReportPdf.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include "platform/RuntimeConvert.h"
#include "platform/ui/QtText.h"

namespace ked {

namespace {

// One point is 25.4 / 72 ≈ 0.3528 mm.
constexpr double kMmPerPoint = 25.4 / 72;

QColor InkOf(const ReportItem& item) {
  // An empty colour means black; any other string is parsed by QColor.
  return item.color.empty() ? QColor(Qt::black) : QColor(Q(item.color));
}

Qt::Alignment AlignmentOf(const ReportItem& item) {
  Qt::Alignment h = item.align == ReportAlign::Center  ? Qt::AlignHCenter
                    : item.align == ReportAlign::Right ? Qt::AlignRight
                                                       : Qt::AlignLeft;
  Qt::Alignment v = item.valign == ReportVAlign::Middle   ? Qt::AlignVCenter
                    : item.valign == ReportVAlign::Bottom ? Qt::AlignBottom
                                                          : Qt::AlignTop;
  return h | v;
}

}  // namespace

QFont ReportQFont(const ReportFont& font, double pixelsPerMm, const QPaintDevice& device) {
  QFont f(Q(font.family));
  // Example: 10 pt at 300 dpi (11.81 px/mm) is 10 × 0.3528 × 11.81 ≈ 41.7 pixels; on a device
  // reporting 300 dpi, 41.7 × 72 / 300 gives back 10 points. Going through the device's own
  // resolution keeps the pixel height fixed whatever it reports; the 0.1 floor keeps zero or
  // negative sizes out of QFont.
  const double pixels = font.size * kMmPerPoint * pixelsPerMm;
  f.setPointSizeF(std::max(0.1, pixels * 72.0 / device.logicalDpiY()));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

namespace {

void PaintText(QPainter& painter, const ReportItem& item, const QRectF& box, double pixelsPerMm) {
  painter.save();
  painter.setClipRect(box);
  painter.setFont(ReportQFont(item.font, pixelsPerMm, *painter.device()));
  // Half a millimetre is taken off left and right only; top and bottom keep the full box.
  const double pad = 0.5 * pixelsPerMm;  // the text clears its frame
  const QRectF inner = box.adjusted(pad, 0, -pad, 0);
  int flags = static_cast<int>(AlignmentOf(item));
  if (item.wrap) flags |= Qt::TextWordWrap;
  painter.setPen(InkOf(item));
  painter.drawText(inner, flags, Q(item.text));
  painter.restore();
  // Frame lines are drawn after the restore, with the caller's pen (item colour and line width)
  // and without the text's clip.
  if (item.frame == FrameNone) return;
  if (item.frame & FrameLeft) painter.drawLine(box.topLeft(), box.bottomLeft());
  if (item.frame & FrameTop) painter.drawLine(box.topLeft(), box.topRight());
  if (item.frame & FrameRight) painter.drawLine(box.topRight(), box.bottomRight());
  if (item.frame & FrameBottom) painter.drawLine(box.bottomLeft(), box.bottomRight());
}

// The picture as large as its box allows, its proportions kept, centred.
void PaintPicture(QPainter& painter, const ReportItem& item, const QRectF& box) {
  QImage image;
  // Data that cannot be decoded paints nothing, leaving only the fill.
  if (!image.loadFromData(reinterpret_cast<const uchar*>(item.image.data()),
                          static_cast<int>(item.image.size())) ||
      image.isNull())
    return;
  // Example: a 400×200 image in a 100×100 box becomes 100×50, with 25 left above and below.
  QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
  const QRectF target(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  painter.restore();
}

}  // namespace

void PaintReportPage(QPainter& painter, const ReportPage& page, double pixelsPerMm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto& item : page.items) {
    QPen pen(InkOf(item));
    // A negative width counts as zero.
    pen.setWidthF(std::max(0.0, item.lineWidth) * pixelsPerMm);
    // Flat caps make a line end at its end points instead of running half its width past them.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF box(item.x * pixelsPerMm, item.y * pixelsPerMm, item.width * pixelsPerMm,
                     item.height * pixelsPerMm);
    // The fill goes under the content; normalized lets a box with a negative width or height still
    // fill. Lines are never filled.
    if (!item.fill.empty() && item.kind != ReportItem::Kind::Line)
      painter.fillRect(box.normalized(), QColor(Q(item.fill)));
    switch (item.kind) {
      case ReportItem::Kind::Text:
        PaintText(painter, item, box, pixelsPerMm);
        break;
      case ReportItem::Kind::Line:
        // A line runs from the box's top-left to its bottom-right corner, so a height of zero
        // makes it horizontal.
        if (item.lineWidth > 0) painter.drawLine(box.topLeft(), box.bottomRight());
        break;
      case ReportItem::Kind::Frame:
        if (item.lineWidth > 0) painter.drawRect(box);
        break;
      case ReportItem::Kind::Picture:
        PaintPicture(painter, item, box);
        break;
    }
  }
  painter.restore();
}

namespace {

QPageLayout LayoutOf(const ReportPage& page) {
  // A page wider than tall is landscape; QPageSize takes the portrait dimensions, so they are
  // swapped.
  const bool landscape = page.widthMm > page.heightMm;
  const QSizeF portrait = landscape ? QSizeF(page.heightMm, page.widthMm)
                                    : QSizeF(page.widthMm, page.heightMm);
  return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

bool PaintReportDocument(const ReportDocument& document, QPagedPaintDevice& device,
                         const std::function<bool(int page, int count)>& progress) {
  if (document.pages.empty()) return false;
  // The first page's layout must be set before the painter begins; the later ones are set before
  // each newPage.
  device.setPageLayout(LayoutOf(document.pages.front()));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const int count = static_cast<int>(document.pages.size());
  for (int i = 0; i < count; ++i) {
    // A false answer stops before this page; the pages already painted stay and the painter is
    // still ended.
    if (progress && !progress(i, count)) break;
    const ReportPage& page = document.pages[i];
    if (i > 0) {
      device.setPageLayout(LayoutOf(page));
      device.newPage();
    }
    // The device's resolution, less the margins the printer cannot print on.
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF printable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    painter.save();
    // The painter's origin is the printable area's corner; moving back by the margins puts the
    // report's origin at the paper's edge, and anything in the margins is not printed.
    painter.translate(paper.topLeft() - printable.topLeft());
    // Device dots per inch divided by 25.4 gives pixels per millimetre, e.g. 300 / 25.4 ≈ 11.81
    // for the PDF writer.
    PaintReportPage(painter, page, device.logicalDpiX() / 25.4);
    painter.restore();
  }
  return painter.end();
}

FileResult RenderReportToPdf(const ReportDocument& document, const std::string& pdfPath) {
  // Painted in memory, then written whole: a full disk is never "saved".
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  bool painted = false;
  {
    // The writer lives only in this block, so it is destroyed before the buffer's bytes are read.
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    writer.setTitle(Q(document.title));
    writer.setCreator("Util_Ked");
    painted = PaintReportDocument(document, writer, nullptr);
  }
  // Painting fails on a document without pages or when the painter cannot begin on the writer.
  if (!painted) return FileResult::Failure(CannotSaveMessage(pdfPath, "le document est vide"));
  return WriteWholeFile(pdfPath,
                        std::string_view(pdf.data().constData(), static_cast<size_t>(pdf.size())));
}

bool BuildReportToPdf(TfrReport& report, const std::string& pdfPath, std::string& error,
                      std::vector<CutText>* cutTexts) {
  ReportDocument document;
  if (!report.Build(document, error)) return false;
  // The cut texts are handed over before the file is written, so the caller gets them even when
  // writing fails.
  if (cutTexts) *cutTexts = document.cutTexts;
  const FileResult written = RenderReportToPdf(document, pdfPath);
  if (written) return true;
  error = written.message;
  return false;
}

}  // namespace ked
