// The preview's fitted zooms: the largest whole percent at which a page's
// width (or height), with its gaps, holds in the view's.
#include "report/PreviewZoom.h"

#include <gtest/gtest.h>

namespace ked {
namespace {

constexpr double kAt96Dpi = 96 / 25.4;  // pixels a millimetre at 100 %
constexpr int kGap = 12;

// The page's width in pixels at a zoom, as the preview draws it.
int Drawn(double widthMm, int zoom) { return static_cast<int>(widthMm * (zoom / 100.0 * kAt96Dpi)); }

TEST(PreviewZoom, TheWidestZoomAtWhichThePageHolds) {
  const struct {
    const char* what;
    double widthMm;
    int view;
    int zoom;  // 100 * (view - 24) / (width x 96 / 25.4), rounded down, or more
               // where the page, drawn in whole pixels, still holds
  } cases[] = {
      {"A4 portrait, a page at 100 % and its gaps", 210, 794 + 2 * kGap, 100},
      {"A4 portrait, one pixel short of 100 %", 210, 792 + 2 * kGap, 99},
      {"A4 portrait in a laptop's preview", 210, 842, 103},
      {"A4 portrait, 801.6 pixels drawn as 801 in 801", 210, 801 + 2 * kGap, 101},
      {"A4 landscape in 1280 pixels less its window", 297, 1024, 89},
      {"A4 landscape on a wide screen", 297, 1900, 167},
  };
  for (const auto& c : cases) {
    const int zoom = FittingZoom(c.widthMm, kAt96Dpi, kGap, c.view);
    EXPECT_EQ(zoom, c.zoom) << c.what;
    EXPECT_LE(Drawn(c.widthMm, zoom) + 2 * kGap, c.view) << c.what;
    EXPECT_GT(Drawn(c.widthMm, zoom + 1) + 2 * kGap, c.view) << c.what;
  }
}

TEST(PreviewZoom, StaysWithinItsBoundsAndAnswersForAnEmptyReport) {
  const struct {
    const char* what;
    double widthMm;
    int view;
    int zoom;
  } cases[] = {
      {"a window narrower than its gaps", 210, 10, kLeastPreviewZoom},
      {"a strip of paper on a wide screen", 5, 3000, kMostPreviewZoom},
      {"no page", 0, 800, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(FittingZoom(c.widthMm, kAt96Dpi, kGap, c.view), c.zoom) << c.what;
}

}  // namespace
}  // namespace ked
