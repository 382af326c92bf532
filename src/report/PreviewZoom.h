#pragma once
// The preview's fitted zooms: "Largeur de page", the widest page filling the
// view's width (no horizontal scroll bar), and "Pleine page", the largest
// page whole in the view.

namespace ked {

inline constexpr int kLeastPreviewZoom = 10;  // a page still drawn in a tiny window
inline constexpr int kMostPreviewZoom = 800;  // past that a page is a few words wide

// The zoom in percent at which a page `lengthMm` long (its width, or its
// height), drawn at `pixelsPerMmAt100` pixels a millimetre at 100 %, with
// `gapPx` pixels on either side, holds in `viewPx` pixels: the largest whole
// percent that does, within [kLeastPreviewZoom, kMostPreviewZoom].
int FittingZoom(double lengthMm, double pixelsPerMmAt100, int gapPx, int viewPx);

}  // namespace ked
