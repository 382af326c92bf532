/*
 * Checks the line splitters and the readers built on them. SplitLines gives each line's text,
 * while LocateLines gives each line's begin, end and next offsets. By default a line ends only at
 * LF or CRLF; with LineEnds::AlsoLoneCr a lone CR ends one too. A randomized test holds both
 * splitters to the earlier ones kept in the before namespace. ReadTextFileLines must read
 * one-byte, UTF-8 and UTF-16 files to the same UTF-8 lines, and FindHelpPage picks a help page by
 * its number.
 */
#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/FileIO.h"
#include "platform/HelpFile.h"
#include "support/TempDir.h"

namespace ked {
namespace {

TEST(SplitLines, EndsOfLineAndTheLastLine) {
  using V = std::vector<std::string>;
  // Empty text gives no lines, not one empty line.
  EXPECT_EQ(SplitLines(""), V{});
  EXPECT_EQ(SplitLines("a\r\nb\nc"), (V{"a", "b", "c"}));
  // A line end that closes the text adds no empty line after it, so this text gives two lines, not
  // three.
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (V{"a", ""}));
  EXPECT_EQ(SplitLines("a\rb\n"), (V{"a\rb"}));  // a lone CR stays in its line
}

TEST(SplitLines, ALoneCrEndsALineWhereTheTextMayComeFromAnySystem) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V lines;
  };
  // "\n\r" gives two empty lines, and in "a\r\r\n" the first CR ends "a" while the CRLF ends one
  // empty line.
  const Case cases[] = {{"", {}},
                        {"a\rb\nc", {"a", "b", "c"}},
                        {"a\r\nb\r", {"a", "b"}},
                        {"\n\r", {"", ""}},
                        {"a\n\r\nb", {"a", "", "b"}},
                        {"a\r\r\n", {"a", ""}}};
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text, LineEnds::AlsoLoneCr), c.lines) << c.text;
}

TEST(LocateLines, WhereEachLineAndItsEndLie) {
  using V = std::vector<TextLine>;
  // Each triple is {begin, end, next}: end stops before the line end and next is where the
  // following line begins. "ab\r\n" gives {0, 2, 4}, and the unended "d" gives end == next == 8.
  EXPECT_EQ(LocateLines("ab\r\nc\n\nd"), (V{{0, 2, 4}, {4, 5, 6}, {6, 6, 7}, {7, 8, 8}}));
  // A CR that closes the text is dropped like the CR of a CRLF, as the old splitter removed a
  // trailing CR from its last piece.
  EXPECT_EQ(LocateLines("a\r"), (V{{0, 1, 2}}));  // a CR that ends the text
  EXPECT_EQ(LocateLines("a\rb", LineEnds::AlsoLoneCr), (V{{0, 1, 2}, {2, 3, 3}}));
  EXPECT_EQ(LocateLines("a\rb"), (V{{0, 3, 3}}));
}

// The splitters this one replaced, to hold it to the same lines.
namespace before {
// Cuts at each LF and removes one CR from the end of each piece. The loop stops at the end of the
// text, so a final LF adds no empty piece.
std::vector<std::string> LfOrCrLf(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}
// A CR, an LF or a CRLF each end one line, and the text after the last end becomes a line only if
// it is not empty.
std::vector<std::string> AlsoLoneCr(std::string_view bytes) {
  std::vector<std::string> lines;
  size_t start = 0, i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      lines.emplace_back(bytes.substr(start, i - start));
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}
}  // namespace before

TEST(LocateLines, TilesTheTextAndSplitsAsBefore) {
  // A fixed seed makes every run try the same texts, so a failure repeats.
  std::mt19937 random(25);
  for (int i = 0; i < 20000; ++i) {
    // Texts of 0 to 11 characters drawn from 'a', 'b', CR and LF meet most ways CR and LF can
    // follow each other.
    std::string text(random() % 12, ' ');
    for (char& c : text) c = "ab\r\n"[random() % 4];
    for (LineEnds ends : {LineEnds::LfOrCrLf, LineEnds::AlsoLoneCr}) {
      size_t at = 0;
      for (const TextLine& line : LocateLines(text, ends)) {
        // The lines must tile the text: each begins at the previous line's next, and the last next
        // is the text's size.
        EXPECT_EQ(line.begin, at) << text;
        EXPECT_LE(line.end, line.next);
        EXPECT_EQ(line.In(text).find('\n'), std::string_view::npos) << text;
        if (ends == LineEnds::AlsoLoneCr) {
          EXPECT_EQ(line.In(text).find('\r'), std::string_view::npos) << text;
        }
        at = line.next;
      }
      EXPECT_EQ(at, text.size()) << text;
    }
    EXPECT_EQ(SplitLines(text), before::LfOrCrLf(text)) << text;
    EXPECT_EQ(SplitLines(text, LineEnds::AlsoLoneCr), before::AlsoLoneCr(text)) << text;
  }
}

TEST(ReadTextFileLines, ReadsTheFileAsUtf8WhateverItsEncoding) {
  test::TempDir dir;
  // Builds UTF-16LE text behind the FF FE mark, with each code unit written low byte first.
  std::string utf16 = "\xFF\xFE";
  for (char16_t unit : std::u16string_view(u"**1;24;\r\nMitchell \u00E9largi\r\n"))
    utf16 += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  const std::vector<std::string> lines{"**1;24;", "Mitchell élargi"};
  // The same two lines come in a one-byte encoding with é as 0xE9, in UTF-8 behind a BOM, and in
  // UTF-16. Each must read to the same UTF-8 lines, with no empty line after the final CRLF.
  for (const std::string& bytes : {std::string("**1;24;\r\nMitchell \xE9largi\r\n"),
                                   std::string("\xEF\xBB\xBF**1;24;\r\nMitchell \xC3\xA9largi\r\n"),
                                   utf16}) {
    WriteFileBytes(dir.File("m.txt"), bytes);
    EXPECT_EQ(ReadTextFileLines(dir.File("m.txt")), lines) << bytes;
  }
  // A missing file gives nullopt, which stays distinct from a file with no lines.
  EXPECT_EQ(ReadTextFileLines(dir.File("absent.txt")), std::nullopt);
}

TEST(FindHelpPage, PagesByHelpNumber) {
  // A title is a line starting "[number]", with or without a space after it. "[x] pas un titre"
  // has no number, so it stays in page 4's body.
  const std::string help = "[1] Accueil\r\n<p>un</p>\r\n[4]Rapport\r\n<p>quatre</p>\r\n[x] pas un titre\r\n";
  auto four = FindHelpPage(help, 4);
  ASSERT_TRUE(four);
  EXPECT_EQ(four->title, "Rapport");
  // The body's lines come back ended by LF alone.
  EXPECT_EQ(four->body, "<p>quatre</p>\n[x] pas un titre\n");
  EXPECT_EQ(FindHelpPage(help, 9)->number, 1);  // unknown number: the first page
  // Empty text has no page at all, so there is no first page to fall back on.
  EXPECT_EQ(FindHelpPage("", 1), std::nullopt);
}

TEST(FindHelpPage, TheInstalledHelpHasAPageForEveryHelpNumber) {
  auto content = ReadFileBytes(std::string(KED_TEST_BIN_DIR) + "/Util_Ked.hlp");
  ASSERT_TRUE(content);
  // For 2 to 8 a fallback would answer 1, so each number must have its own page.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(FindHelpPage(*content, n)->number, n);
}

}  // namespace
}  // namespace ked
