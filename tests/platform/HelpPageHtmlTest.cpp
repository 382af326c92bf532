// What the help window is given to show: the help's own tags, nothing that
// loads a resource, no depth that would exhaust the viewer, in linear time.
#include <gtest/gtest.h>

#include <string>

#include "platform/FileIO.h"
#include "platform/HelpFile.h"

namespace ked {
namespace {

// Builds long inputs for the filter: piece repeated `times` times, with the memory reserved up
// front.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(HelpPageHtml, KeepsTheHelpsTagsAndLeavesOutTheRest) {
  struct Case {
    const char* body;
    const char* shown;
  } cases[] = {
      {"<p>Le <b>serpentin</b> et <i>l'optimisation</i>.</p>", "<p>Le <b>serpentin</b> et <i>l'optimisation</i>.</p>"},
      {"<H2 class=\"x\" style=\"color:red\">Titre</H2>", "<h2>Titre</h2>"},
      {"un<br/>deux<BR>trois", "un<br>deux<br>trois"},
      {"<ul><li>a</li><li>b</li></ul>", "<ul><li>a</li><li>b</li></ul>"},
      {"<img src=\"file:///dev/zero\">texte", "texte"},
      {"<table><tr><td>case</td></tr></table>", "case"},
      {"<script>alert(1)</script>après", "après"},
      {"<STYLE>p{}</style>après", "après"},
      {"<script>sans fin", ""},
      {"<!-- note -->vu<!-- sans fin", "vu"},
      {"<a href=\"https://www.ffbridge.fr\">site</a>", "<a href=\"https://www.ffbridge.fr\">site</a>"},
      {"<a href='mailto:arbitre@comite.fr' onclick=\"x()\">écrire</a>", "<a href=\"mailto:arbitre@comite.fr\">écrire</a>"},
      {"<a href=\"file:///etc/passwd\">lien</a>", "lien"},
      {"<a href=\"Util_Ked.exe\">lien</a>", "lien"},
      {"<a href=\"https://x\" >a</a></a>", "<a href=\"https://x\">a</a>"},
      {"<b>ouvert", "<b>ouvert</b>"},
      {"</i>fermé seul", "fermé seul"},
      {"<b><i>croisés</b></i>", "<b><i>croisés</i></b>"},
      {"3 < 5 et 6 > 2", "3 &lt; 5 et 6 > 2"},
      {"a <", "a &lt;"},
      {"&eacute;t&eacute; &amp; hiver", "&eacute;t&eacute; &amp; hiver"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpPageHtml(c.body), c.shown) << c.body;
}

TEST(HelpPageHtml, NestingStopsAtItsLimitAndEveryTagIsClosed) {
  // 5000 nested pairs make 10000 open tags, far more than the nesting limit allows.
  const std::string deep = Repeat("<ul><li>", 5000) + "fond" + Repeat("</li></ul>", 5000);
  const std::string shown = HelpPageHtml(deep);
  std::size_t opened = 0, closed = 0;
  for (std::size_t at = shown.find("<ul>"); at != std::string::npos; at = shown.find("<ul>", at + 1)) ++opened;
  for (std::size_t at = shown.find("</ul>"); at != std::string::npos; at = shown.find("</ul>", at + 1)) ++closed;
  // Each kept level takes a <ul> and an <li>, so only half the limit's worth of <ul> tags
  // survives, and every one of them is closed.
  EXPECT_EQ(opened, kHelpNestingLimit / 2);
  EXPECT_EQ(closed, opened);
  EXPECT_NE(shown.find("fond"), std::string::npos);

  // Table tags are dropped however deep they go, leaving only the text.
  const std::string tables = HelpPageHtml(Repeat("<table><tr><td>", 5000) + "x");
  EXPECT_EQ(tables, "x");
}

// Inputs that would make a naive filter quadratic: each of 400,000 characters
// rescanning the rest would take minutes; these must end at once (ctest's
// timeout is the judge, not a clock here).
TEST(HelpPageHtml, HostilePagesAreFilteredInLinearTime) {
  const int n = 400000;
  // Each lone "<" becomes "&lt;", 4 characters for 1.
  EXPECT_EQ(HelpPageHtml(Repeat("<", n)), Repeat("&lt;", n));
  // A single ">" at the end does not turn the 400,000 "<" into a tag: every one is escaped and the
  // ">" is kept, giving 4n + 1 characters.
  EXPECT_EQ(HelpPageHtml(Repeat("<", n) + ">").size(), static_cast<std::size_t>(4 * n + 1));
  // Comments that are never closed drop everything after them, whatever they contain.
  EXPECT_EQ(HelpPageHtml(Repeat("<!--", n)), "");
  EXPECT_EQ(HelpPageHtml("<script>" + Repeat("<scrip", n)), "");
  // Only kHelpNestingLimit of the <b> tags are kept, each closed at the end: 3 + 4 = 7 characters
  // per kept tag.
  EXPECT_EQ(HelpPageHtml(Repeat("<b>", n)).size(), kHelpNestingLimit * 7);
}

TEST(HelpPageHtml, TheInstalledHelpIsShownUnchanged) {
  auto content = ReadFileBytes(std::string(KED_TEST_BIN_DIR) + "/Util_Ked.hlp");
  ASSERT_TRUE(content);
  // Pages 1 to 8 of the installed help use only tags the filter keeps, so each must come out byte
  // for byte as it went in.
  for (int n = 1; n <= 8; ++n) {
    const auto page = FindHelpPage(*content, n);
    ASSERT_TRUE(page);
    EXPECT_EQ(HelpPageHtml(page->body), page->body) << "page " << n;
  }
}

}  // namespace
}  // namespace ked
