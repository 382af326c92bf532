#pragma once
// A built report: its pages laid out, ready to be previewed, printed or saved.
// Positions and sizes are in millimetres from the page's top-left corner.
#include <cstddef>
#include <string>
#include <vector>

namespace ked {

struct ReportFont {
  std::string family = "DejaVu Sans";
  double size = 10;  // points
  bool bold = false, italic = false, underline = false;
  bool operator==(const ReportFont&) const = default;
};

enum class ReportAlign { Left, Center, Right };
enum class ReportVAlign { Top, Middle, Bottom };

// Sides of a text's frame, combinable.
enum ReportFrameSide : unsigned {
  FrameNone = 0,
  FrameLeft = 1u << 0,
  FrameTop = 1u << 1,
  FrameRight = 1u << 2,
  FrameBottom = 1u << 3,
  FrameAll = FrameLeft | FrameTop | FrameRight | FrameBottom,
};

struct ReportItem {
  enum class Kind { Text, Line, Frame, Picture };
  Kind kind = Kind::Text;
  // Texts and frames: the box. Lines: from (x, y) to (x + width, y + height).
  double x = 0, y = 0, width = 0, height = 0;
  std::string text;  // texts: variables already substituted, line breaks as "\n"
  ReportFont font;
  ReportAlign align = ReportAlign::Left;
  ReportVAlign valign = ReportVAlign::Top;
  unsigned frame = FrameNone;  // texts: the sides drawn around the box
  double lineWidth = 0.2;      // lines, frames and text frames, in millimetres
  bool wrap = true;            // texts: words wrap inside the box
  std::string image;           // pictures: the bytes of a PNG or JPEG file
  // "#rrggbb"; empty: black ink, no fill. Texts: the text and its frame; lines
  // and frames: the stroke. Fill: the box's background (texts and frames).
  std::string color, fill;
  bool operator==(const ReportItem&) const = default;
};

struct ReportPage {
  double widthMm = 210, heightMm = 297;
  std::vector<ReportItem> items;
};

// A text that does not hold in its box (and is not meant to be cut): what it
// prints, where, and the template's line it comes from.
struct CutText {
  int page = 0;        // from 1
  int sourceLine = 0;  // the template's line of the text object
  std::string text;
  bool operator==(const CutText&) const = default;
};

struct ReportDocument {
  std::string templatePath;
  std::string title;
  std::vector<ReportPage> pages;
  std::vector<CutText> cutTexts;  // empty unless the engine could measure texts
  // What the laid pages hold in memory, as the engine counts it while it builds.
  std::size_t laidBytes = 0;
};

}  // namespace ked
