/*
 * Fills a ReportDocument from one template page. Bands emitted by a build are laid out one below
 * the other. Each page starts with its page headers from the top margin and ends with its footers
 * above the bottom margin. A new page opens when a body band overflows or a break was asked. Each
 * band is laid out afresh when emitted: variables go through the value lookup, texts are fitted by
 * the installed measure, and a text that grows pushes or stretches what lies below it. The page
 * count and the bytes laid out are capped by throwing ReportBuildAborted.
 */
#include "report/ReportLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/LocaleFormat.h"
#include "report/ReportSyntax.h"
#include "report/ReportTextFit.h"

namespace ked {

namespace {

std::string PlainDouble(double value) {
  // Values that are not finite are spelled out in capitals instead of going through to_chars.
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  char buffer[64];
  // 15 significant digits in general notation, so 0.1 prints as "0.1" rather than its longer
  // round-trip form.
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                 std::chars_format::general, 15);
  return std::string(buffer, ptr);
}

std::string Formatted(double value, const std::string& format) {
  LocaleFormat locale;
  // The format's second character is the decimal separator and each later character adds a
  // decimal: "0,00" gives two decimals with a comma, and "0" gives none.
  locale.decimalSeparator = format.size() > 1 ? std::string(1, format[1]) : ".";
  int decimals = format.size() > 2 ? static_cast<int>(format.size()) - 2 : 0;
  return FormatFixed(value, decimals, false, locale);
}

std::string NormalizedBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // CR LF and a lone CR both become LF, so line breaks from the value callback all take one
    // form.
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// "14:00:00" as "14:00": the seconds of a time given as text, dropped.
std::string WithoutSeconds(const std::string& text) {
  // True only for a non-empty range made entirely of ASCII digits.
  auto digits = [&](size_t from, size_t to) {
    return from < to && std::all_of(text.begin() + from, text.begin() + to,
                                    [](char c) { return c >= '0' && c <= '9'; });
  };
  const size_t first = text.find(':');
  const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
  // Only the form digits:digits:digits is cut. "14:00", "9h30" and "1:2:3:4" come back unchanged.
  if (second == std::string::npos || !digits(0, first) || !digits(first + 1, second) ||
      !digits(second + 1, text.size()))
    return text;
  return text.substr(0, second);
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  // This four-iterator std::equal also fails when the lengths differ. Only ASCII letters fold, and
  // every other byte must match exactly.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

std::string ValueText(const ReportValue& value, const std::string& format) {
  // A string ignores number formats. Only the time format applies to it, after its line breaks are
  // normalized.
  if (auto* s = std::get_if<std::string>(&value))
    return format == report_syntax::kTimeFormat ? WithoutSeconds(NormalizedBreaks(*s))
                                                : NormalizedBreaks(*s);
  const bool numeric = report_syntax::IsNumberFormat(format);
  if (auto* i = std::get_if<long long>(&value))
    return numeric ? Formatted(static_cast<double>(*i), format) : std::to_string(*i);
  // Without a number format, integers print in full and doubles with up to 15 significant digits.
  // Infinities and NaN never take a format.
  if (auto* d = std::get_if<double>(&value))
    return numeric && std::isfinite(*d) ? Formatted(*d, format) : PlainDouble(*d);
  // An unanswered value (monostate) reaches the last line and prints as empty.
  if (auto* b = std::get_if<bool>(&value)) return *b ? "Vrai" : "Faux";
  return "";
}

bool IsTrueValue(const ReportValue& value) {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  if (auto* i = std::get_if<long long>(&value)) return *i != 0;
  // NaN counts as false, even though NaN != 0 holds.
  if (auto* d = std::get_if<double>(&value)) return *d != 0 && !std::isnan(*d);
  if (auto* s = std::get_if<std::string>(&value)) return !s->empty();
  return false;
}

std::string ExpandVariables(const std::string& text, const std::string& format,
                            const std::function<ReportValue(const std::string&)>& valueOf) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find('[', pos);
    // The closing ']' is searched for after the '['. A '[' inside is not special, so "[a[b]" asks
    // for the name "a[b".
    size_t close = open == std::string::npos ? open : text.find(']', open + 1);
    // When no '[' is left, or the last one never closes, the rest is copied as it is: "x [y"
    // prints "x [y".
    if (close == std::string::npos) {
      out.append(text, pos, std::string::npos);
      break;
    }
    out.append(text, pos, open - pos);
    const std::string inside = text.substr(open + 1, close - open - 1);
    const size_t ask = inside.find('?');
    if (ask == std::string::npos) {
      out += ValueText(valueOf(inside), format);
    } else {
      // Only the first '|' after '?' splits, so "[V?a|b|c]" prints "a" or "b|c". The lookup is
      // called once, for the name before '?'.
      const size_t bar = inside.find('|', ask + 1);
      if (IsTrueValue(valueOf(inside.substr(0, ask))))
        out.append(inside, ask + 1, bar == std::string::npos ? std::string::npos : bar - ask - 1);
      else if (bar != std::string::npos)
        out.append(inside, bar + 1, std::string::npos);
    }
    // The lookup is called again for every bracket, so a name used twice is looked up twice.
    pos = close + 1;
  }
  return out;
}

ReportBuildPage::ReportBuildPage(const TemplatePage& page, ReportDocument& out,
                                 ValueLookup valueOf)
    : page_(page), out_(out), valueOf_(std::move(valueOf)) {}

// The first matching band wins, so a later band with the same name is never emitted.
const TemplateBand* ReportBuildPage::FindBand(const std::string& name) const {
  for (const auto& band : page_.bands)
    if (SameNameIgnoringCase(band.name, name)) return &band;
  return nullptr;
}

double ReportBuildPage::BodyBottom() const {
  // Every page footer's template height is taken off, whether or not it shows, matching ClosePage.
  // For example, 297 mm height, a 10 mm margin and footers of 15 and 5 mm give 267.
  double bottom = page_.heightMm - page_.marginBottom;
  for (const auto& band : page_.bands)
    if (band.kind == BandKind::PageFooter) bottom -= band.heightMm;
  return bottom;
}

void ReportBuildPage::OpenPage() {
  // The check comes before the page is added, so at most kMaxReportPages pages are made and the
  // next request throws.
  if (out_.pages.size() >= kMaxReportPages)
    throw ReportBuildAborted("l'état dépasse " + std::to_string(kMaxReportPages) +
                             " pages (un jeu de données sans fin ?)");
  ReportPage page;
  page.widthMm = page_.widthMm;
  page.heightMm = page_.heightMm;
  out_.pages.push_back(std::move(page));
  // The callback runs once the page is in out_, so the count it gets includes the new page.
  if (onPageStarted) onPageStarted(static_cast<int>(out_.pages.size()));
  // opened_ stays set for the rest of this template page, so Finish adds no empty page after real
  // output.
  open_ = opened_ = true;
  hasBody_ = false;
  breakPending_ = false;
  cursorY_ = page_.marginTop;
  // Visible headers stack from the top margin in template order, and each moves the cursor by its
  // laid height, which is more than its template height when a text grows.
  for (const auto& band : page_.bands) {
    if (band.kind != BandKind::PageHeader || !Visible(band.visibleIf)) continue;
    LaidBand laid = LayOut(band);
    Place(laid, cursorY_);
    cursorY_ += laid.height;
  }
}

void ReportBuildPage::ClosePage() {
  double y = BodyBottom();
  for (const auto& band : page_.bands) {
    if (band.kind != BandKind::PageFooter) continue;
    // Footers stack downward from BodyBottom in template order. A footer is placed as laid, but
    // the next one starts below its template height.
    if (Visible(band.visibleIf)) Place(LayOut(band), y);
    y += band.heightMm;  // a footer keeps its room at the foot of the page
  }
  open_ = false;
}

void ReportBuildPage::Emit(const TemplateBand& band) {
  // A hidden band opens no page, so no page starts without something visible to put on it.
  if (!Visible(band.visibleIf)) return;
  if (!open_) OpenPage();
  LaidBand laid = LayOut(band);
  // An overflow breaks only when the page already holds a body band, so the first body band of a
  // page is always placed there. The 1e-9 lets a band that exactly fills the room stay.
  if (breakPending_ || (hasBody_ && cursorY_ + laid.height > BodyBottom() + 1e-9)) {
    // A band taller than a whole page goes on a fresh page and is cut at its foot.
    ClosePage();
    OpenPage();
    // The band's values may differ on the new page, so it is laid out again.
    laid = LayOut(band);  // again, for the new page's [PAGE#]
  }
  Place(laid, cursorY_);
  cursorY_ += laid.height;
  hasBody_ = true;
}

void ReportBuildPage::BreakPage() {
  // A break asked on a closed page, or on one holding only headers, does nothing. OpenPage clears
  // any pending break.
  if (open_ && hasBody_) breakPending_ = true;
}

void ReportBuildPage::Finish() {
  // A template page that emitted nothing still yields one page with its headers and footers.
  if (!opened_) OpenPage();
  if (open_) ClosePage();
}

namespace {

// The top and bottom of an object's box (a line's height may be negative).
double TopOf(const ReportItem& item) { return item.y + std::min(0.0, item.height); }
double BottomOf(const ReportItem& item) { return item.y + std::max(0.0, item.height); }

}  // namespace

// Each text is measured against its box and fitted by its rule; a text that
// grows makes room: what lies below it moves down, what reaches across its
// foot (its row's other cells, a surrounding frame) stretches, the band grows.
ReportBuildPage::LaidBand ReportBuildPage::LayOut(const TemplateBand& band) const {
  LaidBand laid;
  laid.height = band.heightMm;
  const ReportTextMeasure* measure = InstalledTextMeasure();
  struct Growth {
    size_t index;
    double foot, delta;
  };
  std::vector<Growth> growths;
  std::vector<const ReportItem*> written;  // each laid item as the template has it
  for (const auto& object : band.objects) {
    if (!Visible(object.visibleIf)) continue;
    ReportItem item = object.item;
    // Only x gets the left margin. y stays relative to the band, and Place adds the band's top.
    item.x += page_.marginLeft;
    if (item.kind == ReportItem::Kind::Text) {
      item.text = ExpandVariables(item.text, object.format, valueOf_);
      if (measure) {
        // Texts are fitted only when a measure is installed. Without one, no text grows and no cut
        // is recorded.
        const bool holds = FitText(item, object.fit, *measure);
        // An overflowing text under the Clip rule is not reported. Other rules record the expanded
        // text with its template line, page 0 until Place sets it.
        if (!holds && object.fit.kind != TextFit::Clip)
          laid.cuts.push_back({0, object.sourceLine, item.text});
        // Each growth keeps the template foot and the height added. A 5 mm text at y 10 that wraps
        // to 9 mm gives foot 15 and delta 4.
        if (item.height > object.item.height + 1e-9)
          growths.push_back({laid.items.size(), BottomOf(object.item),
                             item.height - object.item.height});
      }
    }
    laid.items.push_back(std::move(item));
    written.push_back(&object.item);
  }
  for (size_t i = 0; i < laid.items.size(); ++i) {
    double shift = 0, stretch = 0;
    for (const auto& growth : growths) {
      // A text never moves or stretches for its own growth.
      if (growth.index == i) continue;
      // Positions are compared as the template has them, so growths do not compound. An object
      // starting at or below a foot moves down and one crossing it stretches, each by the largest
      // delta that applies. With foot 15 and delta 4, an item at y 15 moves to 19, and a frame
      // from y 8 to 16 grows by 4.
      if (TopOf(*written[i]) >= growth.foot - 1e-9) shift = std::max(shift, growth.delta);
      else if (BottomOf(*written[i]) >= growth.foot - 1e-9) stretch = std::max(stretch, growth.delta);
    }
    ReportItem& item = laid.items[i];
    item.y += shift;
    if (item.height >= 0) {
      item.height += stretch;
    } else {  // a line drawn upwards: its lower end moves
      item.y += stretch;
      // Taking the same amount off the height keeps the upper end, y + height, where it was.
      item.height -= stretch;
    }
  }
  // The band grows by the largest single delta. Two texts that each grow by 4 mm make it 4 mm
  // taller, not 8.
  for (const auto& growth : growths) laid.height = std::max(laid.height, band.heightMm + growth.delta);
  return laid;
}

void ReportBuildPage::Place(const LaidBand& laid, double top) {
  auto& page = out_.pages.back();
  for (ReportItem item : laid.items) {
    // laidBytes counts across the whole document, including every repeated picture. The item that
    // crosses the limit throws before it is placed.
    out_.laidBytes += sizeof(ReportItem) + item.text.size() + item.image.size();
    if (out_.laidBytes > kMaxReportBytes)
      throw ReportBuildAborted("l'état dépasse " + std::to_string(kMaxReportBytes / (1024 * 1024)) +
                               " Mo en mémoire (trop d'objets ou d'images répétés à chaque ligne)");
    item.y += top;
    page.items.push_back(std::move(item));
  }
  for (CutText cut : laid.cuts) {
    // Each cut records the number of the page it lands on, counting from 1.
    cut.page = static_cast<int>(out_.pages.size());
    out_.cutTexts.push_back(std::move(cut));
  }
}

bool ReportBuildPage::Visible(const VisibleIf& condition) const {
  if (condition.variable.empty()) return true;
  // negated flips the answer: "if not X" shows the object when X is false or unanswered.
  return IsTrueValue(valueOf_(condition.variable)) != condition.negated;
}

void StartNextPage(ReportBuildPage& page) { page.BreakPage(); }

void EmitBand(ReportBuildPage& page, const std::string& bandName) {
  // Any band found by name is placed as body at the cursor, whatever its kind, and counts as
  // content for page breaks.
  if (const TemplateBand* band = page.FindBand(bandName)) page.Emit(*band);
}

}  // namespace ked
