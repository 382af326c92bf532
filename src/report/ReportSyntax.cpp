/*
 * Implements the line syntax that template and report files share. A tokenizer splits a line into
 * bare words and quoted strings. Numbers are read and written rounded to the micrometre. Object
 * lines (text, line, frame, picture) are read and written with their options. Readers stop at the
 * first fault and give a French message. Writers leave out most options at their default, unless
 * the original line spelled them out, so a line read and written back stays close to its source.
 * ParseObjectLine reads the coordinates, then hands an OptionReader over the remaining tokens to
 * the reader for that kind.
 */
#include "report/ReportSyntax.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "report/Base64.h"

namespace ked::report_syntax {

bool Tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error) {
  tokens.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // CR counts as a blank, so files with CR LF line ends tokenize like those with LF only.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    Token token;
    // A quote opens a string even in the middle of a word: ab"c" gives the bare "ab" and the
    // quoted "c".
    if (c == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          token.text += e == 'n' ? '\n' : e;
        } else {
          token.text += d;
        }
      }
      if (!closed) {
        error = "texte entre guillemets non fermé";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
             line[i] != '"')
        token.text += line[i++];
    }
    // "" gives a quoted token with empty text. Bare tokens are never empty.
    tokens.push_back(std::move(token));
  }
  return true;
}

namespace {
// Millimetres and points: no page, band, object or font comes near a kilometre
// (the designer stops at two metres). Beyond, a number is a fault of the file:
// the engine's sums of such numbers would not even write back.
constexpr double kLargestNumber = 1e6;
// Nor is a text set above a thousand points (35 cm; the designer stops at 200):
// shrinking a text that does not hold goes down half a point at a time, and
// from a million points that took minutes.
constexpr double kLargestFontSize = 1000;

double ToMicrometre(double value) {
  // Rounds to three decimals, so 12.3456 becomes 12.346. A tiny negative value rounds to -0, which
  // the next line turns into 0.
  value = std::round(value * 1000) / 1000;  // a micrometre is plenty on paper
  return value == 0 ? 0 : value;            // no "-0"
}
}  // namespace

std::optional<double> ParseNumber(const std::string& text) {
  double value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars does not take a leading '+', so it is skipped here. A lone "+" then fails on first
  // == last.
  if (first != last && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Text like "inf" or "nan" that from_chars reads is rejected by the finiteness check, and so is
  // anything above 1e6, such as "2e6".
  if (ec != std::errc() || ptr != last || first == last || !std::isfinite(value) ||
      std::abs(value) > kLargestNumber)
    return std::nullopt;
  // Read as FormatNumber writes it back, so that what is checked on reading
  // (a page wider than its margins, a font size above 0) holds once saved.
  return ToMicrometre(value);
}

std::string FormatNumber(double value) {
  value = ToMicrometre(value);
  char buffer[64];
  // Without a precision, to_chars writes the shortest form that reads back: 12.5 as "12.5", 3 as
  // "3".
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ptr);
}

std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Undoes the tokenizer's escapes: quotes and backslashes get a backslash, newlines become \n,
    // and CR is dropped, so the text reads back the same less its CRs.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c != '\r') {
      out += c;
    }
  }
  return out + "\"";
}

bool IsValidColor(const std::string& text) {
  // Only the # followed by six hex digits form passes, in either case, for example "#1a2B3c".
  if (text.size() != 7 || text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

bool IsValidValueFormat(const std::string& format) {
  return format == kTimeFormat || IsNumberFormat(format);
}

bool IsNumberFormat(const std::string& format) {
  // Valid forms are "0" alone, or "0", then '.' or ',', then one or more '0'. "0.00" passes, while
  // "0,", "00" and "#.00" do not.
  if (format.empty() || format[0] != '0') return false;
  if (format.size() == 1) return true;
  if (format[1] != '.' && format[1] != ',') return false;
  if (format.size() == 2) return false;
  for (size_t i = 2; i < format.size(); ++i)
    if (format[i] != '0') return false;
  return true;
}

bool ParseVisibleIf(const std::vector<Token>& tokens, size_t& pos, VisibleIf& condition,
                    std::string& error) {
  condition = {};
  // Only a bare "not" negates. A condition of just "not" consumes it and then fails for want of a
  // name.
  if (pos < tokens.size() && !tokens[pos].quoted && tokens[pos].text == "not") {
    condition.negated = true;
    ++pos;
  }
  if (pos >= tokens.size() || tokens[pos].quoted || tokens[pos].text.empty()) {
    error = "nom de variable attendu après « if »";
    return false;
  }
  // A condition is one token, and the option loop resumes after it.
  condition.variable = tokens[pos++].text;
  return true;
}

std::string WriteVisibleIf(const VisibleIf& condition) {
  if (condition.variable.empty()) return "";
  // Written in the form it is read: " if not Name".
  return std::string(" if ") + (condition.negated ? "not " : "") + condition.variable;
}

namespace {

// Reads the options that follow the coordinates of an object.
class OptionReader {
 public:
  // pos_ is the next unread token. Peek and Take do no bounds check, so callers test AtEnd first.
  OptionReader(const std::vector<Token>& tokens, size_t start) : tokens_(tokens), pos_(start) {}

  bool AtEnd() const { return pos_ >= tokens_.size(); }
  const Token& Peek() const { return tokens_[pos_]; }
  const Token& Take() { return tokens_[pos_++]; }

  bool Condition(VisibleIf& condition, std::string& error) {
    return ParseVisibleIf(tokens_, pos_, condition, error);
  }

  bool Number(double& value, const char* what, std::string& error) {
    if (AtEnd() || Peek().quoted) {
      error = std::string("nombre attendu pour ") + what;
      return false;
    }
    // The token is consumed only once it reads as a number, so the message can name it.
    auto number = ParseNumber(Peek().text);
    if (!number) {
      error = "nombre incorrect « " + Peek().text + " » pour " + what;
      return false;
    }
    ++pos_;
    value = *number;
    return true;
  }

  bool Word(std::string& value, const char* what, std::string& error) {
    if (AtEnd() || Peek().quoted) {
      error = std::string("mot attendu après ") + what;
      return false;
    }
    value = Take().text;
    return true;
  }

  bool Quoted(std::string& value, const char* what, std::string& error) {
    if (AtEnd() || !Peek().quoted) {
      error = std::string("texte entre guillemets attendu après ") + what;
      return false;
    }
    value = Take().text;
    return true;
  }

 private:
  const std::vector<Token>& tokens_;
  size_t pos_;
};

bool ReadFrameSides(const std::string& word, unsigned& sides) {
  // The comma expression assigns first, then yields true.
  if (word == "all") return sides = FrameAll, true;
  if (word == "none") return sides = FrameNone, true;
  sides = FrameNone;
  // Letters combine in any order, repeats allowed: "tb" is top and bottom. Any other letter, upper
  // case included, fails.
  for (char c : word) {
    switch (c) {
      case 'l': sides |= FrameLeft; break;
      case 't': sides |= FrameTop; break;
      case 'r': sides |= FrameRight; break;
      case 'b': sides |= FrameBottom; break;
      default: return false;
    }
  }
  return !word.empty();
}

std::string FrameSidesWord(unsigned sides) {
  // Sides are written in the fixed order l, t, r, b, so "bl" read back is written as "lb".
  if (sides == FrameAll) return "all";
  std::string word;
  if (sides & FrameLeft) word += 'l';
  if (sides & FrameTop) word += 't';
  if (sides & FrameRight) word += 'r';
  if (sides & FrameBottom) word += 'b';
  return word.empty() ? "none" : word;
}

// "color #rrggbb", "fill #rrggbb".
bool ReadColor(OptionReader& reader, const std::string& option, std::string& color,
               std::string& error) {
  // The option's own name goes into the message, so it says "color" or "fill".
  if (!reader.Word(color, option.c_str(), error)) return false;
  if (!IsValidColor(color)) return error = "couleur inconnue « " + color + " » (#rrvvbb attendu)", false;
  return true;
}

// "fit shrink [<minimum size>]", "fit wrap", "fit clip".
bool ReadFit(OptionReader& reader, TextFitRule& fit, std::string& error) {
  std::string word;
  if (!reader.Word(word, "fit", error)) return false;
  // The rule is reset first, so a second "fit" replaces the first one, minimum included.
  fit = {};
  if (word == "wrap") return fit.kind = TextFit::Wrap, true;
  if (word == "clip") return fit.kind = TextFit::Clip, true;
  if (word != "shrink") return error = "ajustement inconnu « " + word + " » (shrink, wrap ou clip)", false;
  fit.kind = TextFit::Shrink;
  // The minimum is taken only when the next bare token reads as a number. In "fit shrink bold" the
  // default minimum stays and "bold" is read as the next option.
  if (!reader.AtEnd() && !reader.Peek().quoted && ParseNumber(reader.Peek().text)) {
    if (!reader.Number(fit.minSize, "la taille minimale", error)) return false;
    if (fit.minSize <= 0) return error = "taille minimale incorrecte", false;
  }
  return true;
}

std::string FitWords(const TextFitRule& fit) {
  switch (fit.kind) {
    case TextFit::Shrink:
      // The minimum is written only when it differs from the default, so "fit shrink" plus the
      // default minimum comes back as plain "fit shrink".
      return fit.minSize == TextFitRule{}.minSize ? " fit shrink"
                                                  : " fit shrink " + FormatNumber(fit.minSize);
    case TextFit::Wrap: return " fit wrap";
    case TextFit::Clip: return " fit clip";
    // Without a fit rule nothing is written.
    case TextFit::None: break;
  }
  return "";
}

bool ReadLineWidth(OptionReader& reader, ReportItem& item, std::string& error) {
  if (!reader.Number(item.lineWidth, "width", error)) return false;
  // Zero is accepted, only a negative width is refused.
  if (item.lineWidth < 0) {
    error = "épaisseur négative";
    return false;
  }
  return true;
}

bool ReadTextOptions(OptionReader& reader, TemplateObject& object, std::string& error) {
  ReportItem& item = object.item;
  bool haveContent = false;
  while (!reader.AtEnd()) {
    if (reader.Peek().quoted) {
      // The text may stand anywhere among the options, but only once. An empty "" counts as
      // content.
      if (haveContent) {
        error = "un seul texte par objet";
        return false;
      }
      item.text = reader.Take().text;
      haveContent = true;
      continue;
    }
    std::string option = reader.Take().text;
    std::string word;
    if (option == "font") {
      // Family and size always come together. The size must be above 0 and at most
      // kLargestFontSize. A later "font" replaces an earlier one.
      if (!reader.Quoted(item.font.family, "font", error) ||
          !reader.Number(item.font.size, "la taille de police", error))
        return false;
      if (item.font.size <= 0 || item.font.size > kLargestFontSize) {
        error = "taille de police incorrecte";
        return false;
      }
    } else if (option == "bold") {
      item.font.bold = true;
    } else if (option == "italic") {
      item.font.italic = true;
    } else if (option == "underline") {
      item.font.underline = true;
    } else if (option == "align") {
      if (!reader.Word(word, "align", error)) return false;
      if (word == "left") item.align = ReportAlign::Left;
      else if (word == "center") item.align = ReportAlign::Center;
      else if (word == "right") item.align = ReportAlign::Right;
      else return error = "alignement inconnu « " + word + " »", false;
    } else if (option == "valign") {
      if (!reader.Word(word, "valign", error)) return false;
      if (word == "top") item.valign = ReportVAlign::Top;
      else if (word == "middle") item.valign = ReportVAlign::Middle;
      else if (word == "bottom") item.valign = ReportVAlign::Bottom;
      else return error = "alignement vertical inconnu « " + word + " »", false;
    } else if (option == "frame") {
      if (!reader.Word(word, "frame", error)) return false;
      if (!ReadFrameSides(word, item.frame))
        return error = "côtés de cadre inconnus « " + word + " »", false;
    } else if (option == "width") {
      if (!ReadLineWidth(reader, item, error)) return false;
    } else if (option == "format") {
      // The format is stored on the object, not the item. ValueText applies it when the band is
      // emitted.
      if (!reader.Quoted(object.format, "format", error)) return false;
      if (!IsValidValueFormat(object.format))
        return error = "format inconnu « " + object.format + " »", false;
    } else if (option == "fit") {
      if (!ReadFit(reader, object.fit, error)) return false;
    } else if (option == "nowrap") {
      item.wrap = false;
    } else if (option == "color") {
      if (!ReadColor(reader, option, item.color, error)) return false;
    } else if (option == "fill") {
      if (!ReadColor(reader, option, item.fill, error)) return false;
    } else if (option == "if") {
      if (!reader.Condition(object.visibleIf, error)) return false;
    } else {
      error = "option inconnue « " + option + " »";
      return false;
    }
  }
  if (!haveContent) {
    error = "texte entre guillemets attendu";
    return false;
  }
  return true;
}

// "picture ... [if ...] "<base64 of a PNG or JPEG file>"".
bool ReadPictureOptions(OptionReader& reader, TemplateObject& object, std::string& error) {
  bool haveImage = false;
  while (!reader.AtEnd()) {
    const Token& option = reader.Take();
    // Pictures accept only their image and a condition.
    if (option.quoted) {
      auto bytes = DecodeBase64(option.text);
      // Bad base64 and bytes that are neither PNG nor JPEG give the same message. This check runs
      // before the one for a second image.
      if (!bytes || PictureFormatOf(*bytes) == PictureFormat::None)
        return error = "image PNG ou JPEG attendue", false;
      if (haveImage) return error = "une seule image par objet", false;
      object.item.image = std::move(*bytes);
      haveImage = true;
    } else if (option.text == "if") {
      if (!reader.Condition(object.visibleIf, error)) return false;
    } else {
      return error = "option inconnue « " + option.text + " »", false;
    }
  }
  if (!haveImage) return error = "image attendue entre guillemets", false;
  return true;
}

bool ReadLineOptions(OptionReader& reader, TemplateObject& object, std::string& error) {
  while (!reader.AtEnd()) {
    const Token& option = reader.Take();
    if (!option.quoted && option.text == "width") {
      if (!ReadLineWidth(reader, object.item, error)) return false;
    } else if (!option.quoted && option.text == "color") {
      if (!ReadColor(reader, option.text, object.item.color, error)) return false;
    } else if (!option.quoted && option.text == "fill" && object.item.kind == ReportItem::Kind::Frame) {
      if (!ReadColor(reader, option.text, object.item.fill, error)) return false;
    } else if (!option.quoted && option.text == "if") {
      if (!reader.Condition(object.visibleIf, error)) return false;
    } else {
      error = "option inconnue « " + option.text + " »";
      return false;
    }
  }
  return true;
}

}  // namespace

bool ParseObjectLine(const std::vector<Token>& tokens, TemplateObject& object, bool& ok,
                     std::string& error) {
  // false means the line is not an object line at all. true with ok cleared means it is one but
  // faulty, with the reason in error.
  if (tokens.empty() || tokens[0].quoted) return false;
  const std::string& kind = tokens[0].text;
  ReportItem& item = object.item;
  if (kind == "text") item.kind = ReportItem::Kind::Text;
  else if (kind == "line") item.kind = ReportItem::Kind::Line;
  else if (kind == "frame") item.kind = ReportItem::Kind::Frame;
  else if (kind == "picture") item.kind = ReportItem::Kind::Picture;
  else return false;

  OptionReader reader(tokens, 1);
  double a = 0, b = 0, c = 0, d = 0;
  ok = reader.Number(a, "x", error) && reader.Number(b, "y", error) &&
       reader.Number(c, item.kind == ReportItem::Kind::Line ? "x2" : "la largeur", error) &&
       reader.Number(d, item.kind == ReportItem::Kind::Line ? "y2" : "la hauteur", error);
  // error has already been set by the Number call that failed.
  if (!ok) return true;
  item.x = a;
  item.y = b;
  if (item.kind == ReportItem::Kind::Line) {
    item.width = c - a;
    item.height = d - b;
  } else {
    // Texts, frames and pictures may have a zero size but not a negative one.
    if (c < 0 || d < 0) {
      ok = false;
      error = "largeur ou hauteur négative";
      return true;
    }
    item.width = c;
    item.height = d;
  }
  switch (item.kind) {
    case ReportItem::Kind::Text: ok = ReadTextOptions(reader, object, error); break;
    case ReportItem::Kind::Picture: ok = ReadPictureOptions(reader, object, error); break;
    default: ok = ReadLineOptions(reader, object, error); break;
  }
  return true;
}

ObjectLineStyle StyleOfObjectLine(const std::vector<Token>& tokens) {
  ObjectLineStyle style;
  // Records whether the source line spelled out font or width, so writing it back keeps them even
  // at their default values.
  style.lineWidth = false;
  for (const Token& token : tokens) {
    if (token.quoted) continue;
    // Any bare token counts, wherever it stands on the line.
    if (token.text == "font") style.font = true;
    if (token.text == "width") style.lineWidth = true;
  }
  return style;
}

std::string WriteObjectLine(const TemplateObject& object, const ObjectLineStyle& style) {
  const ReportItem& item = object.item;
  const ReportItem defaults;
  auto colors = [&] {
    std::string out;
    if (!item.color.empty()) out += " color " + item.color;
    if (!item.fill.empty()) out += " fill " + item.fill;
    return out;
  };
  auto width = [&](double w) {
    // For lines and frames, the width is written when it differs from the default or the source
    // line had one.
    return w != defaults.lineWidth || style.lineWidth ? " width " + FormatNumber(w) : std::string();
  };
  auto n = [](double v) { return " " + FormatNumber(v); };
  std::string line;
  switch (item.kind) {
    case ReportItem::Kind::Line:
      return "line" + n(item.x) + n(item.y) + n(item.x + item.width) + n(item.y + item.height) +
             width(item.lineWidth) + colors() + WriteVisibleIf(object.visibleIf);
    case ReportItem::Kind::Frame:
      return "frame" + n(item.x) + n(item.y) + n(item.width) + n(item.height) +
             width(item.lineWidth) + colors() + WriteVisibleIf(object.visibleIf);
    case ReportItem::Kind::Picture:
      return "picture" + n(item.x) + n(item.y) + n(item.width) + n(item.height) +
             WriteVisibleIf(object.visibleIf) + " \"" + EncodeBase64(item.image) + "\"";
    case ReportItem::Kind::Text:
      break;
  }
  line = "text" + n(item.x) + n(item.y) + n(item.width) + n(item.height);
  // Family and size are written together whenever either differs from the default or the source
  // line had a font. Bold, italic and underline are written whenever they are set.
  if (style.font || item.font.family != defaults.font.family || item.font.size != defaults.font.size)
    line += " font " + Quote(item.font.family) + n(item.font.size);
  if (item.font.bold) line += " bold";
  if (item.font.italic) line += " italic";
  if (item.font.underline) line += " underline";
  // Left and top alignment are never written, so reading back gives the item's default alignment.
  if (item.align == ReportAlign::Center) line += " align center";
  if (item.align == ReportAlign::Right) line += " align right";
  if (item.valign == ReportVAlign::Middle) line += " valign middle";
  if (item.valign == ReportVAlign::Bottom) line += " valign bottom";
  if (item.frame != FrameNone) {
    line += " frame " + FrameSidesWord(item.frame);
    // On a text, the width is written only with a frame and only when it differs from the default;
    // style.lineWidth is not consulted here.
    if (item.lineWidth != defaults.lineWidth) line += " width" + n(item.lineWidth);
  }
  if (!object.format.empty()) line += " format " + Quote(object.format);
  if (!item.wrap) line += " nowrap";
  line += FitWords(object.fit);
  line += colors();
  line += WriteVisibleIf(object.visibleIf);
  // The quoted text always ends the line. The reader accepts it anywhere among the options.
  return line + " " + Quote(item.text);
}

}  // namespace ked::report_syntax
