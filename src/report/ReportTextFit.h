#pragma once
// Whether a text holds in its box, measured with the font it prints in, and
// what a text's fitting rule does when it does not: shrink its font, wrap and
// grow its band, or accept the cut.
#include <memory>
#include <string>
#include <vector>

#include "report/ReportDocument.h"

namespace ked {

// How a text that does not hold in its box is made to hold.
enum class TextFit {
  None,    // as templates always printed: cut at the box, and the cut reported
  Shrink,  // the font gets smaller, down to a minimum size
  Wrap,    // the text wraps at its words and the box (and its band) grow
  Clip,    // cut at the box, wanted: nothing reported
};

struct TextFitRule {
  TextFit kind = TextFit::None;
  double minSize = 6;  // points, for Shrink
  bool operator==(const TextFitRule&) const = default;
};

// The size of texts as they print; the windows' side gives it (the core
// knows no font), tests give a fake one.
class ReportTextMeasure {
 public:
  virtual ~ReportTextMeasure() = default;
  // The width of one line of UTF-8 text, in millimetres.
  virtual double WidthMm(const std::string& line, const ReportFont& font) const = 0;
  // The distance from one line to the next, in millimetres.
  virtual double LineHeightMm(const ReportFont& font) const = 0;
};

// The measure the engine lays texts out with; none by default (texts are then
// printed as written, unmeasured).
void SetReportTextMeasure(std::shared_ptr<const ReportTextMeasure> measure);
const ReportTextMeasure* InstalledTextMeasure();

// The room a text has inside its box: the painter keeps it off the frame.
inline constexpr double kTextPaddingMm = 0.5;

// The lines a text prints on at its font: its own line breaks, and, when it
// wraps, breaks at the spaces that keep each line within widthMm.
std::vector<std::string> TextLines(const std::string& text, const ReportFont& font, bool wrap,
                                   double widthMm, const ReportTextMeasure& measure);

// Applies the rule to a laid-out text: a wrapping text gets its line breaks
// written out (so that it prints as measured), Shrink lowers its font size,
// Wrap raises its height. True when the whole text then holds in the box.
bool FitText(ReportItem& item, const TextFitRule& rule, const ReportTextMeasure& measure);

// The preview's warning about the texts a report cuts, empty when none:
// how many, and the first ones with their page.
std::string CutTextsWarning(const std::vector<CutText>& cuts);

}  // namespace ked
