#pragma once
// Drawing a built report: one painting function for the PDF file, the printer
// and the preview.
#include <functional>
#include <string>
#include <vector>

#include "platform/WholeFile.h"
#include "report/ReportDocument.h"
#include "report/ReportEngine.h"

class QFont;
class QPaintDevice;
class QPainter;
class QPagedPaintDevice;

namespace ked {

// A font whose height on this device is the template's points at this scale
// (pixels per millimetre): the one texts are painted and measured with.
QFont ReportQFont(const ReportFont& font, double pixelsPerMm, const QPaintDevice& device);

// Paints one page, the painter's coordinates being device pixels at the given
// resolution (pixels per millimetre), the page's top-left corner at the origin.
void PaintReportPage(QPainter& painter, const ReportPage& page, double pixelsPerMm);

// Paints every page onto a paged device (printer or PDF writer), a new device
// page per report page, each sized and oriented as the report's page. The
// progress callback, before each page, stops the painting by answering false.
bool PaintReportDocument(const ReportDocument& document, QPagedPaintDevice& device,
                         const std::function<bool(int page, int count)>& progress = nullptr);

// Writes the report as a PDF file through QPdfWriter (needs a QGuiApplication):
// painted in memory, then written whole; the French message naming the file
// on failure.
FileResult RenderReportToPdf(const ReportDocument& document, const std::string& pdfPath);

// Builds the report and writes it as a PDF file; false with the French message
// of the fault (the template's, or the file that cannot be written). The texts
// the report cuts, when asked for.
bool BuildReportToPdf(TfrReport& report, const std::string& pdfPath, std::string& error,
                      std::vector<CutText>* cutTexts = nullptr);

}  // namespace ked
