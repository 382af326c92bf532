// Texts measured against their boxes: the fitting rules of the template format
// (shrink, wrap, clip), the texts the engine reports as cut, and the rules read
// from and written to template lines.
#include "report/ReportTextFit.h"

#include <gtest/gtest.h>

#include "report/ReportEngine.h"
#include "report/ReportLayout.h"
#include "report/ReportSyntax.h"
#include "report/ReportTemplate.h"
#include "support/TempDir.h"
#include "platform/FileIO.h"

namespace ked {
namespace {

// A monospaced font: each character (not byte) 0.2 mm wide per point, lines
// 0.4 mm apart per point.
class FakeMeasure : public ReportTextMeasure {
 public:
  static constexpr double kCharPerPoint = 0.2, kLinePerPoint = 0.4;
  double WidthMm(const std::string& line, const ReportFont& font) const override {
    size_t chars = 0;
    for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
    return chars * kCharPerPoint * font.size;
  }
  double LineHeightMm(const ReportFont& font) const override { return kLinePerPoint * font.size; }
};

// Installs the fake measure for one test, and takes it away after.
class MeasuredTest : public ::testing::Test {
 protected:
  void SetUp() override { SetReportTextMeasure(std::make_shared<FakeMeasure>()); }
  void TearDown() override { SetReportTextMeasure(nullptr); }
  FakeMeasure measure;
};

const std::string kLongName = "Bridge Club d'Orléans CHÂTEAU Équipe Château-Bénézit de la Loire";

ReportItem TextBox(const std::string& text, double width, double height, double size, bool wrap) {
  ReportItem item;
  item.text = text;
  item.width = width;
  item.height = height;
  item.font.size = size;
  item.wrap = wrap;
  return item;
}

// Whether the item, as laid out, shows all its text inside its box.
bool ShowsWhole(const ReportItem& item, const ReportTextMeasure& measure) {
  const auto lines = TextLines(item.text, item.font, item.wrap, item.width - 2 * kTextPaddingMm, measure);
  for (const auto& line : lines)
    if (measure.WidthMm(line, item.font) > item.width - 2 * kTextPaddingMm + 1e-6) return false;
  return lines.size() * measure.LineHeightMm(item.font) <= item.height + 1e-6;
}

struct FitCase {
  const char* what;
  TextFitRule rule;
  double width, height, size;
  bool wrap;
  bool holds;
};

TEST_F(MeasuredTest, EachRuleFitsALongNameOrSaysItCannot) {
  const FitCase cases[] = {
      {"no rule, too long: cut", {}, 69, 7, 9, false, false},
      {"no rule, short box wide enough", {}, 150, 7, 9, false, true},
      {"shrink on one line", {TextFit::Shrink, 4}, 69, 7, 9, false, true},
      {"shrink stopped by its minimum", {TextFit::Shrink, 8}, 69, 7, 9, false, false},
      {"shrink with wrapping, two lines", {TextFit::Shrink, 6}, 69, 7, 9, true, true},
      {"wrap grows the box", {TextFit::Wrap}, 40, 4, 9, false, true},
      {"clip cuts", {TextFit::Clip}, 69, 7, 9, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReportItem item = TextBox(kLongName, c.width, c.height, c.size, c.wrap);
    const bool holds = FitText(item, c.rule, measure);
    EXPECT_EQ(holds, c.holds);
    EXPECT_EQ(ShowsWhole(item, measure), c.holds);
    EXPECT_EQ(item.width, c.width);  // never wider than its box
    if (c.rule.kind == TextFit::Shrink) {
      EXPECT_GE(item.font.size, c.rule.minSize);
      EXPECT_LE(item.font.size, c.size);
      if (holds) {  // the largest size that holds: half a point more does not
        ReportItem larger = TextBox(kLongName, c.width, c.height, item.font.size + 0.5, c.wrap);
        EXPECT_FALSE(FitText(larger, {}, measure));
      }
    } else {
      EXPECT_EQ(item.font.size, c.size);
    }
    if (c.rule.kind == TextFit::Wrap) EXPECT_GT(item.height, c.height);
    else EXPECT_EQ(item.height, c.height);
  }
}

TEST_F(MeasuredTest, WrappingWritesTheLinesOutAndKeepsWordsWhole) {
  ReportItem item = TextBox(kLongName, 40, 30, 9, true);
  ASSERT_TRUE(FitText(item, {}, measure));
  EXPECT_FALSE(item.wrap);  // printed on the lines measured
  std::string joined;
  for (char c : item.text) joined += c == '\n' ? ' ' : c;
  EXPECT_EQ(joined, kLongName);
  EXPECT_NE(item.text.find('\n'), std::string::npos);
  // A word wider than the line stays whole, and is cut.
  ReportItem word = TextBox("Château-Bénézit-de-la-Loire", 20, 30, 9, true);
  EXPECT_FALSE(FitText(word, {TextFit::Wrap}, measure));
  EXPECT_EQ(word.text, "Château-Bénézit-de-la-Loire");
}

// The engine on a template: a wrapped text grows its band, the texts that do
// not hold are listed with their page and line, wanted cuts are not.
constexpr const char* kFitTemplate = R"(KEDFRF 1
page 100 100 margins 10 10 10 10
band masterdata Ligne dataset frUserDataset1 height 10
  text 0 0 40 5 fit wrap "[Nom]"
  text 40 0 40 5 frame all "[Nom]"
  text 0 5 80 5 fit clip "[Nom]"
  line 0 10 80 10
  frame 0 0 80 10
)";

class FitEngineTest : public MeasuredTest {
 protected:
  void SetUp() override {
    MeasuredTest::SetUp();
    path = dir.File("fit.frf");
    ASSERT_TRUE(WriteFileBytes(path, kFitTemplate));
    ASSERT_TRUE(report.OpenTemplate(path));
    rows.RangeEnd = TfrUserDataset::reCount;
    report.AddDataset(rows);
    report.OnGetValue = [this](const std::string& name, ReportValue& value) {
      if (name == "Nom") value = names.at(rows.RecNo());
    };
  }
  ReportDocument Build() {
    rows.RangeEndCount = static_cast<int>(names.size());
    ReportDocument document;
    std::string error;
    EXPECT_TRUE(report.Build(document, error)) << error;
    return document;
  }

  test::TempDir dir;
  std::string path;
  TfrReport report;
  TfrUserDataset rows{"frUserDataset1"};
  std::vector<std::string> names;
};

TEST_F(FitEngineTest, AWrappedTextGrowsItsBandAndReportsTheOthersCut) {
  names = {"Court", kLongName, "Court"};
  const ReportDocument document = Build();
  ASSERT_EQ(document.pages.size(), 1u);
  const auto& items = document.pages[0].items;
  ASSERT_EQ(items.size(), 15u);
  // Row 1: as written.
  EXPECT_EQ(items[0].height, 5);
  EXPECT_EQ(items[4].height, 10);
  // Row 2 at 20 mm: the wrapped name is taller, the cell beside it stretches,
  // the line under it moves down, the frame around it grows.
  const ReportItem& wrapped = items[5];
  const double grown = wrapped.height - 5;
  EXPECT_GT(grown, 0);
  EXPECT_EQ(wrapped.y, 20);
  EXPECT_EQ(items[6].height, 5 + grown);
  EXPECT_EQ(items[7].y, 25 + grown);
  EXPECT_EQ(items[8].y, 30 + grown);
  EXPECT_EQ(items[9].height, 10 + grown);
  // Row 3 below the grown band.
  EXPECT_EQ(items[10].y, 30 + grown);
  // The framed cell of row 2 is too narrow and has no rule: reported, with its
  // template line; the clipped one is not.
  ASSERT_EQ(document.cutTexts.size(), 1u);
  EXPECT_EQ(document.cutTexts[0].page, 1);
  EXPECT_EQ(document.cutTexts[0].sourceLine, 5);
  EXPECT_NE(CutTextsWarning(document.cutTexts).find("(page 1)"), std::string::npos);
}

TEST_F(FitEngineTest, WithoutAMeasureTextsPrintAsWrittenAndNothingIsReported) {
  SetReportTextMeasure(nullptr);
  names = {kLongName};
  const ReportDocument document = Build();
  EXPECT_TRUE(document.cutTexts.empty());
  EXPECT_EQ(document.pages.at(0).items.at(0).height, 5);
  EXPECT_EQ(document.pages.at(0).items.at(0).text, kLongName);
}

TEST(TextFitSyntax, RulesReadAndWriteBackAndOlderLinesHaveNone) {
  struct Case {
    const char* line;
    TextFitRule fit;
  };
  const Case cases[] = {
      {R"(text 0 0 10 5 "a")", {}},
      {R"(text 0 0 10 5 fit shrink "a")", {TextFit::Shrink, 6}},
      {R"(text 0 0 10 5 fit shrink 4.5 "a")", {TextFit::Shrink, 4.5}},
      {R"(text 0 0 10 5 fit wrap "a")", {TextFit::Wrap}},
      {R"(text 0 0 10 5 fit clip "a")", {TextFit::Clip}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<report_syntax::Token> tokens;
    std::string error;
    ASSERT_TRUE(report_syntax::Tokenize(c.line, tokens, error));
    TemplateObject object;
    bool ok = false;
    ASSERT_TRUE(report_syntax::ParseObjectLine(tokens, object, ok, error));
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(object.fit, c.fit);
    EXPECT_EQ(report_syntax::WriteObjectLine(object), c.line);
  }
  for (const char* bad : {R"(text 0 0 10 5 fit "a")", R"(text 0 0 10 5 fit squeeze "a")",
                          R"(text 0 0 10 5 fit shrink 0 "a")"}) {
    SCOPED_TRACE(bad);
    std::vector<report_syntax::Token> tokens;
    std::string error;
    ASSERT_TRUE(report_syntax::Tokenize(bad, tokens, error));
    TemplateObject object;
    bool ok = true;
    ASSERT_TRUE(report_syntax::ParseObjectLine(tokens, object, ok, error));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
  }
}

TEST(TimeFormat, SecondsAreDroppedFromTimesAndOtherTextsStayAsTheyAre) {
  struct Case {
    ReportValue value;
    const char* text;
  };
  const Case cases[] = {
      {std::string("14:00:00"), "14:00"},
      {std::string("19:46:30"), "19:46"},
      {std::string("03:12:00"), "03:12"},
      {std::string("14:00"), "14:00"},
      {std::string("Pause 12:30:00"), "Pause 12:30:00"},
      {std::string(""), ""},
      {7LL, "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueText(c.value, "hh:mm"), c.text);
}

}  // namespace
}  // namespace ked
