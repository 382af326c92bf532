#include "report/PreviewZoom.h"

#include <algorithm>
#include <cmath>

namespace ked {

int FittingZoom(double lengthMm, double pixelsPerMmAt100, int gapPx, int viewPx) {
  const double pageAt100 = lengthMm * pixelsPerMmAt100;
  if (pageAt100 <= 0) return 100;
  const int room = viewPx - 2 * gapPx;
  // The view draws the page truncated to whole pixels, its scale computed as
  // here: from the nearest percent, the largest that holds once truncated.
  const auto holds = [&](int zoom) {
    return static_cast<int>(lengthMm * (zoom / 100.0 * pixelsPerMmAt100)) <= room;
  };
  int zoom = static_cast<int>(std::clamp(std::floor(room * 100.0 / pageAt100),
                                         double{kLeastPreviewZoom}, double{kMostPreviewZoom}));
  while (zoom < kMostPreviewZoom && holds(zoom + 1)) ++zoom;
  while (zoom > kLeastPreviewZoom && !holds(zoom)) --zoom;
  return zoom;
}

}  // namespace ked
