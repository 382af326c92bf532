/*
 * Rewrites a template's text by walking the edited model in order and, for each page, band and
 * object, finding the original line its element was read from. Unchanged lines are copied as they
 * were, changed ones are rewritten in that line's indentation, and new elements are written fresh.
 * Lines that are not statements travel with the statement after them, so a removed statement takes
 * its leading comments and blank lines with it. Titles get separate handling: only the last title
 * line carries the model's title, and titles written after the first page follow the statement
 * they came after.
 */
#include "report/TemplateRewrite.h"

#include <map>
#include <set>
#include <vector>

#include "report/ReportSyntax.h"

namespace ked {

using namespace report_syntax;

namespace {

struct SourceLine {
  std::string text;  // without its line end
  std::string eol;   // "\n", "\r\n", or nothing for a last line without one
  std::vector<Token> tokens;
  bool statement = false;
};

std::vector<SourceLine> SplitLines(const std::string& text) {
  std::vector<SourceLine> lines;
  size_t start = 0;
  while (start < text.size()) {
    // Splits on '\n' only; a '\r' before it moves into eol, so "a\r\nb" gives "a" ending "\r\n"
    // and "b" with no end.
    size_t end = text.find('\n', start);
    SourceLine line;
    if (end == std::string::npos) {
      line.text = text.substr(start);
      start = text.size();
    } else {
      line.text = text.substr(start, end - start);
      line.eol = "\n";
      if (!line.text.empty() && line.text.back() == '\r') {
        line.text.pop_back();
        line.eol = "\r\n";
      }
      start = end + 1;
    }
    std::string bare = line.text, error;
    // On the first line, these three leading bytes are dropped only from the copy that is
    // tokenized; text keeps them, so they are written back.
    if (lines.empty() && bare.rfind("\xEF\xBB\xBF", 0) == 0) bare.erase(0, 3);
    // A statement is a line that tokenizes to at least one token whose first is not an unquoted
    // word starting with '#'. Blank, comment and untokenizable lines are never statements and are
    // only copied.
    if (Tokenize(bare, line.tokens, error))
      line.statement = !line.tokens.empty() &&
                       !(!line.tokens[0].quoted && line.tokens[0].text[0] == '#');
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string Indentation(const std::string& line) {
  return line.substr(0, line.find_first_not_of(" \t"));
}

bool IsTitle(const SourceLine& line) {
  return line.statement && !line.tokens[0].quoted && line.tokens[0].text == "title";
}

// Lines go out one after the other; a line that had no line end (the last of a
// file) gets one when another follows it.
class LineWriter {
 public:
  explicit LineWriter(std::string eol) : eol_(std::move(eol)) {}
  void Put(const std::string& text, const std::string& eol) {
    // The previous line had no end (it was the file's last), so the default end is added before
    // another line follows.
    if (!out_.empty() && out_.back() != '\n') out_ += eol_;
    out_ += text;
    out_ += eol;
  }
  void Put(const std::string& text) { Put(text, eol_); }
  bool Empty() const { return out_.empty(); }
  std::string Take() { return std::move(out_); }

 private:
  std::string eol_;
  std::string out_;
};

class Rewriter {
 public:
  Rewriter(const std::string& original, const ReportTemplate& before, const ReportTemplate& model)
      : lines_(SplitLines(original)), before_(before), model_(model),
        out_(lines_.empty() || lines_[0].eol.empty() ? "\n" : lines_[0].eol) {
    int previous = -1;
    // For a statement i, leadStart_[i] is the line after the previous statement, so lines
    // leadStart_[i]..i-1 go out just before it; statements at 2 and 5 give leadStart_[5] = 3.
    leadStart_.resize(lines_.size());
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
      if (!lines_[i].statement) continue;
      leadStart_[i] = previous + 1;
      previous = i;
      if (IsTitle(lines_[i])) lastTitle_ = i;
    }
    lastStatement_ = previous;
    for (const auto& page : before_.pages) {
      // Keys are 0-based line indices, while sourceLine counts from 1.
      pages_[page.sourceLine - 1] = &page;
      for (const auto& band : page.bands) {
        bands_[band.sourceLine - 1] = &band;
        for (const auto& object : band.objects) objects_[object.sourceLine - 1] = &object;
      }
    }
    firstPage_ = before_.pages.empty() ? static_cast<int>(lines_.size())
                                       : before_.pages[0].sourceLine - 1;
    // Title lines after the first page stay after the statement they followed.
    int anchor = -1;
    for (int i = 0; i < static_cast<int>(lines_.size()); ++i) {
      if (!lines_[i].statement) continue;
      // anchor is the last statement that is not a title; every title after the first page line is
      // attached to it.
      if (i > firstPage_ && IsTitle(lines_[i])) anchored_[anchor].push_back(i);
      else anchor = i;
    }
  }

  std::string Run() {
    for (int i = 0; i < firstPage_ && i < static_cast<int>(lines_.size()); ++i)
      if (lines_[i].statement) IsTitle(lines_[i]) ? PutTitle(i) : PutVerbatim(i);
    // When the text had no title line, a new title goes before the first page.
    if (lastTitle_ < 0 && !model_.title.empty()) out_.Put("title " + Quote(model_.title));
    for (const auto& page : model_.pages) {
      const int p = Known(pages_, page.sourceLine);
      if (p >= 0) {
        SamePageLine(page, *pages_[p]) ? PutVerbatim(p) : PutChanged(p, WritePageLine(page));
        PutAnchored(p);
      } else {
        if (!out_.Empty()) out_.Put("");
        out_.Put(WritePageLine(page));
      }
      for (const auto& band : page.bands) PutBand(band);
    }
    // Titles whose anchor statement was removed were never written, so they go here, near the end.
    for (const auto& [anchor, titles] : anchored_)
      if (!anchorsDone_.count(anchor))
        for (int t : titles) PutTitle(t);
    // Lines after the last statement are always written last, unchanged.
    for (int i = lastStatement_ + 1; i < static_cast<int>(lines_.size()); ++i)
      out_.Put(lines_[i].text, lines_[i].eol);
    return out_.Take();
  }

 private:
  // The index of the line an element was read from, when it is one of this kind
  // and not already written (a pasted copy carries the line of its original).
  template <class T>
  int Known(const std::map<int, const T*>& read, int sourceLine) {
    const int i = sourceLine - 1;
    // used_ lets each original line be claimed once; a second element carrying the same sourceLine
    // gets -1 and is written as new.
    if (sourceLine <= 0 || !read.count(i) || !used_.insert(i).second) return -1;
    return i;
  }

  void PutLeading(int i) {
    for (int j = leadStart_[i]; j < i; ++j) out_.Put(lines_[j].text, lines_[j].eol);
  }
  void PutVerbatim(int i) {
    PutLeading(i);
    out_.Put(lines_[i].text, lines_[i].eol);
  }
  void PutChanged(int i, const std::string& statement) {
    PutLeading(i);
    out_.Put(Indentation(lines_[i].text) + statement, lines_[i].eol);
  }
  void PutTitle(int i) {
    // Only the last title line carries the model's title; earlier title lines, and an unchanged
    // title, are copied.
    if (i != lastTitle_ || model_.title == before_.title) return PutVerbatim(i);
    // A cleared title drops its line but keeps the lines that led up to it.
    if (model_.title.empty()) return PutLeading(i);
    PutChanged(i, "title " + Quote(model_.title));
  }
  void PutAnchored(int i) {
    anchorsDone_.insert(i);
    auto found = anchored_.find(i);
    if (found != anchored_.end())
      for (int t : found->second) PutTitle(t);
  }

  void PutBand(const TemplateBand& band) {
    const int b = Known(bands_, band.sourceLine);
    std::string indent = "  ";
    if (b >= 0) {
      SameBandLine(band, *bands_[b]) ? PutVerbatim(b) : PutChanged(b, WriteBandLine(band));
      PutAnchored(b);
      if (!bands_[b]->objects.empty())
        indent = Indentation(lines_[bands_[b]->objects[0].sourceLine - 1].text);
    } else {
      out_.Put("");
      out_.Put(WriteBandLine(band));
    }
    for (const auto& object : band.objects) {
      const int o = Known(objects_, object.sourceLine);
      if (o < 0) {
        out_.Put(indent + WriteObjectLine(object));
        continue;
      }
      if (SameObjectLine(object, *objects_[o])) PutVerbatim(o);
      else PutChanged(o, WriteObjectLine(object, StyleOfObjectLine(lines_[o].tokens)));
      PutAnchored(o);
    }
  }

  std::vector<SourceLine> lines_;
  const ReportTemplate& before_;
  const ReportTemplate& model_;
  LineWriter out_;
  std::vector<int> leadStart_;
  int lastStatement_ = -1, lastTitle_ = -1, firstPage_ = 0;
  std::map<int, const TemplatePage*> pages_;
  std::map<int, const TemplateBand*> bands_;
  std::map<int, const TemplateObject*> objects_;
  std::map<int, std::vector<int>> anchored_;
  std::set<int> anchorsDone_, used_;
};

}  // namespace

std::string RewriteTemplate(const std::string& original, const ReportTemplate& model) {
  TemplateParseError error;
  // An empty original, or one that does not parse, makes the whole template be written from
  // scratch.
  auto before = original.empty() ? std::nullopt : ParseTemplate(original, error);
  if (!before) return WriteTemplate(model);
  return Rewriter(original, *before, model).Run();
}

}  // namespace ked
