/*
 * Fits a report text into its box using one measurer installed for the whole process. TextLines
 * splits text at hard line breaks and, when asked, wraps each line greedily. FitText checks those
 * lines against the box's inner width (width less padding on both sides) and its height. When the
 * text does not hold, it shrinks the font in half-point steps or grows the box, then stores the
 * lines it measured. CutTextsWarning builds the French warning for texts that still do not hold.
 */
#include "report/ReportTextFit.h"

#include <algorithm>
#include <cmath>

namespace ked {

namespace {

// Absorbs rounding, so a text measuring exactly the box width still counts as holding.
constexpr double kTolerance = 1e-6;
constexpr double kShrinkStep = 0.5;  // points

// Function-local static: one measurer shared by every caller, null until SetReportTextMeasure is
// called.
std::shared_ptr<const ReportTextMeasure>& Installed() {
  static std::shared_ptr<const ReportTextMeasure> measure;
  return measure;
}

// Always yields at least one line; "a\n" gives "a" and an empty line, which still counts toward
// the height.
std::vector<std::string> HardLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

// Greedy, as the painter wraps: as many words on a line as it holds; a word
// wider than the line stays whole on a line of its own.
void WrapLine(const std::string& line, const ReportFont& font, double widthMm,
              const ReportTextMeasure& measure, std::vector<std::string>& out) {
  std::string current;
  size_t pos = 0;
  // The <= lets the last word, after the final space, be handled; an empty line yields one empty
  // line. Example: if "ab cd" is too wide, "ab" is emitted and "cd" starts the next line.
  while (pos <= line.size()) {
    size_t space = line.find(' ', pos);
    if (space == std::string::npos) space = line.size();
    const std::string word = line.substr(pos, space - pos);
    const std::string candidate = current.empty() ? word : current + " " + word;
    // A line's first word is placed even when too wide on its own.
    if (!current.empty() && measure.WidthMm(candidate, font) > widthMm + kTolerance) {
      out.push_back(current);
      current = word;
    } else {
      current = candidate;
    }
    pos = space + 1;
  }
  out.push_back(current);
}

double InnerWidth(const ReportItem& item) { return item.width - 2 * kTextPaddingMm; }

bool Holds(const std::vector<std::string>& lines, const ReportItem& item, double heightMm,
           const ReportTextMeasure& measure) {
  for (const auto& line : lines)
    if (measure.WidthMm(line, item.font) > InnerWidth(item) + kTolerance) return false;
  // The height needed is the number of lines times the font's line height.
  return lines.size() * measure.LineHeightMm(item.font) <= heightMm + kTolerance;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
  return out;
}

}  // namespace

void SetReportTextMeasure(std::shared_ptr<const ReportTextMeasure> measure) {
  Installed() = std::move(measure);
}

const ReportTextMeasure* InstalledTextMeasure() { return Installed().get(); }

std::vector<std::string> TextLines(const std::string& text, const ReportFont& font, bool wrap,
                                   double widthMm, const ReportTextMeasure& measure) {
  std::vector<std::string> lines = HardLines(text);
  if (!wrap) return lines;
  std::vector<std::string> wrapped;
  for (const auto& line : lines) WrapLine(line, font, widthMm, measure, wrapped);
  return wrapped;
}

bool FitText(ReportItem& item, const TextFitRule& rule, const ReportTextMeasure& measure) {
  if (item.text.empty()) return true;
  const bool wraps = item.wrap || rule.kind == TextFit::Wrap;
  auto linesAt = [&](const ReportFont& font) {
    return TextLines(item.text, font, wraps, InnerWidth(item), measure);
  };
  std::vector<std::string> lines = linesAt(item.font);
  bool holds = Holds(lines, item, item.height, measure);
  if (!holds && rule.kind == TextFit::Shrink) {
    ReportFont font = item.font;
    // The floor never exceeds the starting size. Example: size 10 and minSize 7 try 9.5, 9 and so
    // on down to 7; with minSize 12 the loop does not run.
    const double floor = std::min(rule.minSize, item.font.size);
    while (!holds && font.size > floor + kTolerance) {
      font.size = std::max(floor, font.size - kShrinkStep);
      // Holds reads the font from the item, so it is given a copy carrying the smaller font.
      ReportItem smaller = item;
      smaller.font = font;
      lines = linesAt(font);
      holds = Holds(lines, smaller, item.height, measure);
    }
    item.font = font;  // the smallest allowed when even that is too large
  } else if (!holds && rule.kind == TextFit::Wrap) {
    // The box only grows. Holds runs again because a word wider than the box can still fail on
    // width.
    item.height = std::max(item.height, lines.size() * measure.LineHeightMm(item.font));
    holds = Holds(lines, item, item.height, measure);
  }
  // The text is replaced so printing breaks at the same places the measurement did.
  if (wraps) {  // printed on the lines measured, not wrapped again by the painter
    item.text = Joined(lines);
    item.wrap = false;
  }
  return holds;
}

std::string CutTextsWarning(const std::vector<CutText>& cuts) {
  if (cuts.empty()) return "";
  // At most three texts are named, newlines become spaces, and "..." marks the rest.
  constexpr size_t kNamed = 3;
  std::string out = cuts.size() == 1 ? "Attention : un texte ne tient pas dans son cadre et sera coupé :"
                                     : "Attention : " + std::to_string(cuts.size()) +
                                           " textes ne tiennent pas dans leur cadre et seront coupés :";
  for (size_t i = 0; i < cuts.size() && i < kNamed; ++i) {
    std::string text = cuts[i].text;
    for (char& c : text)
      if (c == '\n') c = ' ';
    out += std::string(i ? "," : "") + " « " + text + " » (page " + std::to_string(cuts[i].page) + ")";
  }
  if (cuts.size() > kNamed) out += "...";
  return out;
}

}  // namespace ked
