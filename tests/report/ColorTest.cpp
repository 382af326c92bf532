// Colours of texts, lines and frames: read, written back, refused when they do
// not read, and absent from templates that have none.
#include <gtest/gtest.h>

#include "report/ReportSyntax.h"
#include "report/ReportTemplate.h"

namespace ked {
namespace {

// Each case parses a template holding one object, checks its colour and fill, and writes the
// object back unchanged. An empty expected string means no colour was given. Hex digits keep their
// case.
TEST(ReportColors, ReadAndWrittenBack) {
  const struct {
    std::string line, color, fill;
  } cases[] = {
      {"text 0 0 10 5 color #c00000 fill #FFFF00 \"x\"", "#c00000", "#FFFF00"},
      {"line 0 0 10 0 width 0.3 color #0000ff", "#0000ff", ""},
      {"frame 0 0 10 5 width 0.2 color #008000 fill #eeeeee", "#008000", "#eeeeee"},
      {"text 0 0 10 5 \"sans couleur\"", "", ""},
  };
  for (const auto& c : cases) {
    TemplateParseError error;
    // The object line is the fourth line of the text. It comes after the header, the page and the
    // band it belongs to.
    auto model = ParseTemplate("KEDFRF 1\npage A4\nband child B height 10\n" + c.line + "\n", error);
    ASSERT_TRUE(model) << c.line << ": " << error.message;
    const TemplateObject& object = model->pages[0].bands[0].objects.at(0);
    EXPECT_EQ(object.item.color, c.color) << c.line;
    EXPECT_EQ(object.item.fill, c.fill) << c.line;
    EXPECT_EQ(report_syntax::WriteObjectLine(object), c.line);
  }
}

TEST(ReportColors, WhatDoesNotReadIsAFaultOfItsLine) {
  for (const char* line : {"text 0 0 10 5 color rouge \"x\"", "text 0 0 10 5 fill #12345 \"x\"",
                           "line 0 0 10 0 fill #ffffff", "frame 0 0 5 5 color"}) {
    TemplateParseError error;
    EXPECT_FALSE(ParseTemplate(std::string("KEDFRF 1\npage A4\nband child B height 10\n") + line, error))
        << line;
    EXPECT_EQ(error.line, 4) << line;
  }
}

}  // namespace
}  // namespace ked
