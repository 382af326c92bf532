// Saving a template over the text it came from: unchanged templates come back
// byte for byte, an edit changes its own lines and nothing else (comments,
// spacing, line ends kept), and whatever is written reads back as the model.
#include "report/TemplateRewrite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "platform/FileIO.h"
#include "report/ReportTestTemplates.h"

namespace ked {
namespace {

std::vector<std::string> InstalledTemplates() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KED_SOURCE_DIR) + "/install"))
    if (entry.path().extension() == ".frf") paths.push_back(entry.path().string());
  // The directory is listed in no set order, so sorting fixes the order of the templates; the
  // random test draws from one seeded generator across all of them, so its edits depend on this
  // order.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// A template that fails to parse is reported with its error line, message and full text, and an
// empty template is still returned so the calling test runs on.
ReportTemplate Parse(const std::string& text) {
  TemplateParseError error;
  auto model = ParseTemplate(text, error);
  EXPECT_TRUE(model) << error.line << ": " << error.message << "\n" << text;
  return model.value_or(ReportTemplate{});
}

// Splits on '\n' only, so a CRLF file keeps its '\r' at the end of each line. The '<=' makes a
// trailing line end give a last empty line: "a\nb\n" gives {"a", "b", ""}, "a" gives {"a"}, and ""
// gives {""}.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

TEST(TemplateRewrite, EveryInstalledTemplateComesBackByteForByte) {
  const auto paths = InstalledTemplates();
  // Requiring at least eleven files stops a wrong or empty install folder from passing with
  // nothing checked.
  ASSERT_GE(paths.size(), 11u);
  for (const auto& path : paths) {
    const std::string text = *ReadFileBytes(path);
    EXPECT_EQ(RewriteTemplate(text, Parse(text)), text) << path;
  }
}

TEST(TemplateRewrite, UnusualSpellingsComeBackByteForByte) {
  const std::string cases[] = {
      "KEDFRF 1\r\npage A4\r\nband child B height 10\r\n  text 0 0 5 5 \"a\"\r\n",  // CRLF
      "\xEF\xBB\xBFKEDFRF 1\npage A4\nband child B height 10\n",                     // UTF-8 mark
      "KEDFRF 1\npage A4\nband child B height 10\n  text 0 0 5 5 \"a\"",               // no last line end
      "# before\n\nKEDFRF   1\n  # indented\ntitle \"T\"\npage  210 297\n\n\nband child B height 10.50\n"
      "\ttext 0.0 0 5 5 font \"DejaVu Sans\" 10 \"a\"   \n# after band\n\n# end\n\n",
      "KEDFRF 1\npage A4\nband child B height 10\ntitle \"Après\"\n  line 0 0 5 0\n",  // title anywhere
  };
  // Each case is parsed, and its unchanged model is rewritten over the same text. The result must
  // match to the byte: CRLF, byte-order mark, no final line end, comments, tabs, trailing spaces,
  // "10.50" and a title placed after a band.
  for (const auto& text : cases) EXPECT_EQ(RewriteTemplate(text, Parse(text)), text) << text;
}

TEST(TemplateRewrite, AnEditChangesItsOwnLineOnly) {
  const std::string text = *ReadFileBytes(std::string(KED_SOURCE_DIR) + "/install/commis.frf");
  ReportTemplate model = Parse(text);
  // The indices depend on the layout of commis.frf; the ASSERT on the next line stops the test if
  // that file is reordered.
  TemplateObject& moved = model.pages[0].bands[1].objects[1];  // text 0 7 30 6 valign bottom "Compétition :"
  ASSERT_EQ(moved.item.text, "Compétition :");
  moved.item.x = 2.5;
  const std::string written = RewriteTemplate(text, model);
  const auto before = Lines(text), after = Lines(written);
  // An equal line count shows the edit replaced its line in place rather than adding or removing
  // lines.
  ASSERT_EQ(before.size(), after.size());
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    ++changed;
    EXPECT_EQ(after[i], "  text 2.5 7 30 6 valign bottom \"Compétition :\"");  // no font added
  }
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(WithoutSourceLines(Parse(written)), WithoutSourceLines(model));
}

TEST(TemplateRewrite, ExplicitOptionsOfAnEditedLineStay) {
  const std::string text =
      "KEDFRF 1\npage A4\nband child B height 10\n"
      "  text 0 0 5 5 font \"DejaVu Sans\" 10 \"a\"\n  frame 0 0 5 5 width 0.2\n  line 0 0 5 0\n";
  ReportTemplate model = Parse(text);
  // Every object moves to y = 1. For the line both y values become 1, so its second end moves with
  // it, and the font and width options written in the text are kept.
  for (auto& object : model.pages[0].bands[0].objects) object.item.y = 1;
  EXPECT_EQ(RewriteTemplate(text, model),
            "KEDFRF 1\npage A4\nband child B height 10\n"
            "  text 0 1 5 5 font \"DejaVu Sans\" 10 \"a\"\n  frame 0 1 5 5 width 0.2\n  line 0 1 5 1\n");
}

TEST(TemplateRewrite, CommentsFollowTheirStatement) {
  const std::string text =
      "KEDFRF 1\npage A4\n\n# first\nband child A height 10\n  text 0 0 5 5 \"a\"\n"
      "\n# second\nband child B height 10\n  # the b\n  text 0 0 5 5 \"b\"\n# end\n";
  ReportTemplate model = Parse(text);
  auto& bands = model.pages[0].bands;
  // Each band takes the blank line and comments just above it when it moves; "# end", after the
  // last statement, stays last.
  std::swap(bands[0], bands[1]);
  EXPECT_EQ(RewriteTemplate(text, model),
            "KEDFRF 1\npage A4\n\n# second\nband child B height 10\n  # the b\n  text 0 0 5 5 \"b\"\n"
            "\n# first\nband child A height 10\n  text 0 0 5 5 \"a\"\n# end\n");
  // After the swap bands[0] is B, so "# second" and "# the b" are dropped with it.
  bands.erase(bands.begin());  // B goes with its comments
  bands[0].objects.push_back(bands[0].objects[0]);  // a copy: a new line, not the comments again
  bands[0].objects.back().item.text = "c";
  EXPECT_EQ(RewriteTemplate(text, model),
            "KEDFRF 1\npage A4\n\n# first\nband child A height 10\n  text 0 0 5 5 \"a\"\n"
            "  text 0 0 5 5 \"c\"\n# end\n");
}

TEST(TemplateRewrite, NewStatementsAndTheTitle) {
  const std::string text = "KEDFRF 1\npage A4\nband child A height 10\n  text 0 0 5 5 \"a\"";
  ReportTemplate model = Parse(text);
  model.title = "Nouveau";
  TemplateObject line;
  line.item.kind = ReportItem::Kind::Line;
  line.item.width = 5;
  // The text has no final line end, so one is added before the new line; the new line is written
  // with "width 0.2". The new band follows after a blank line, and the new title is placed after
  // the header line.
  model.pages[0].bands[0].objects.push_back(line);  // after a last line without a line end
  TemplateBand band;
  band.name = "Pied";
  band.kind = BandKind::PageFooter;
  band.heightMm = 8;
  model.pages[0].bands.push_back(band);
  EXPECT_EQ(RewriteTemplate(text, model),
            "KEDFRF 1\ntitle \"Nouveau\"\npage A4\nband child A height 10\n  text 0 0 5 5 \"a\"\n"
            "  line 0 0 5 0 width 0.2\n\nband pagefooter Pied height 8\n");
  const std::string titled = "KEDFRF 1\n# t\ntitle \"Ancien\"\npage A4\n";
  model = Parse(titled);
  model.title = "Neuf";
  // The title line is rewritten in place, and the "# t" comment above it is kept; clearing the
  // title removes only that line.
  EXPECT_EQ(RewriteTemplate(titled, model), "KEDFRF 1\n# t\ntitle \"Neuf\"\npage A4\n");
  model.title.clear();
  EXPECT_EQ(RewriteTemplate(titled, model), "KEDFRF 1\n# t\npage A4\n");
}

// Seeded random edits of every installed template: what is written reads back
// as the edited model, and every object left alone keeps its line as it was.
TEST(TemplateRewrite, RandomEditsReadBackAndKeepUntouchedLines) {
  // With the fixed seed every run makes the same edits, so a failing round can be replayed.
  std::mt19937 draw(2412);
  for (const auto& path : InstalledTemplates()) {
    const std::string text = *ReadFileBytes(path);
    const auto original = Lines(text);
    for (int round = 0; round < 20; ++round) {
      ReportTemplate model = Parse(text);
      auto& bands = model.pages[0].bands;
      // The "!bands.empty()" test here and the "count" tests below keep '%' from taking a zero
      // divisor.
      for (int edit = 0; edit < 4 && !bands.empty(); ++edit) {
        TemplateBand& band = bands[draw() % bands.size()];
        const size_t count = band.objects.size();
        switch (draw() % 7) {
          case 0: if (count) band.objects[draw() % count].item.x += 1; break;
          case 1:
            if (count) {
              ReportItem& item = band.objects[draw() % count].item;
              // The new text holds quotes, so the quoting of text values is exercised; items that
              // are not texts are left unchanged.
              if (item.kind == ReportItem::Kind::Text) item.text = "Nouveau \"texte\"";
            }
            break;
          case 2: if (count) band.objects.erase(band.objects.begin() + draw() % count); break;
          case 3: if (count) band.objects.push_back(band.objects[draw() % count]); break;
          case 4: band.heightMm += 2; break;
          case 5: std::swap(bands.front(), bands.back()); break;
          case 6: model.pages[0].marginLeft = 12; break;
        }
      }
      const std::string written = RewriteTemplate(text, model);
      // ASSERT ends the test at the first round that does not read back, printing the template and
      // the text written.
      ASSERT_EQ(WithoutSourceLines(Parse(written)), WithoutSourceLines(model))
          << path << " round " << round << "\n" << written;
      const auto lines = Lines(written);
      // The objects of the original text carry 1-based source lines. An object that still compares
      // equal to one in the edited model (moved, copied or left alone, but not changed) must find
      // its original line somewhere in the output.
      for (const auto& band : Parse(text).pages[0].bands)
        for (const auto& object : band.objects) {
          bool kept = false;
          for (const auto& b : model.pages[0].bands)
            for (const auto& o : b.objects) kept = kept || o == object;
          if (kept)
            EXPECT_NE(std::find(lines.begin(), lines.end(), original[object.sourceLine - 1]), lines.end())
                << path << ": " << original[object.sourceLine - 1];
        }
    }
  }
}

}  // namespace
}  // namespace ked
