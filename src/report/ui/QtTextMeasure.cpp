/*
 * Gives the report engine the width of a line and the height of a line, in millimetres, measured
 * on a 1×1 image set to 300 dots per inch with the same font builder the painting uses, so a
 * measured text takes the room it will take when painted. MakeQtTextMeasure creates one;
 * InstallQtTextMeasure hands it to the engine.
 */
#include "report/ui/QtTextMeasure.h"

#include <QFontMetricsF>
#include <QImage>

#include "platform/ui/QtText.h"
#include "report/ui/ReportPdf.h"

namespace ked {

namespace {

constexpr double kDotsPerInch = 300;
constexpr double kPixelsPerMm = kDotsPerInch / 25.4;

class QtTextMeasure : public ReportTextMeasure {
 public:
  QtTextMeasure() : device_(1, 1, QImage::Format_RGB32) {
    // 300 / 25.4 ≈ 11.811 pixels per millimetre, so 11811.02 dots per metre, rounded to 11811 by
    // the added half.
    const int dotsPerMetre = static_cast<int>(kPixelsPerMm * 1000 + 0.5);
    device_.setDotsPerMeterX(dotsPerMetre);
    device_.setDotsPerMeterY(dotsPerMetre);
  }

  double WidthMm(const std::string& line, const ReportFont& font) const override {
    return Metrics(font).horizontalAdvance(Q(line)) / kPixelsPerMm;
  }

  double LineHeightMm(const ReportFont& font) const override {
    return Metrics(font).lineSpacing() / kPixelsPerMm;
  }

 private:
  QFontMetricsF Metrics(const ReportFont& font) const {
    return QFontMetricsF(ReportQFont(font, kPixelsPerMm, device_), &device_);
  }

  QImage device_;
};

}  // namespace

std::shared_ptr<const ReportTextMeasure> MakeQtTextMeasure() {
  return std::make_shared<QtTextMeasure>();
}

void InstallQtTextMeasure() { SetReportTextMeasure(MakeQtTextMeasure()); }

}  // namespace ked
