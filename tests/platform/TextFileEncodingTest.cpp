#include "platform/TextFileEncoding.h"

#include <gtest/gtest.h>

#include "platform/FileIO.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// UTF-16 bytes of a text, in either order, with or without their mark.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}
std::string Le(std::u16string_view text) { return Utf16(text, false); }
std::string Be(std::u16string_view text) { return Utf16(text, true); }

const std::string kBom = "\xEF\xBB\xBF";

TEST(TextToCp1252, EveryEncodingAPcWrites) {
  struct Case {
    const char* what;
    std::string bytes;
    TextEncoding encoding;
    std::string cp1252;
  };
  const Case cases[] = {
      {"empty", "", TextEncoding::Cp1252, ""},
      {"ASCII", "#FIN\r\n", TextEncoding::Cp1252, "#FIN\r\n"},
      {"Windows-1252", "Orl\xE9" "ans;P\xC9RIER", TextEncoding::Cp1252, "Orl\xE9" "ans;P\xC9RIER"},
      {"UTF-8 without mark", "Orl\xC3\xA9" "ans", TextEncoding::Utf8, "Orl\xE9" "ans"},
      {"UTF-8 with mark", kBom + "Orl\xC3\xA9" "ans", TextEncoding::Utf8, "Orl\xE9" "ans"},
      {"UTF-8 mark, ASCII", kBom + "#INTITULE\r\n", TextEncoding::Utf8, "#INTITULE\r\n"},
      {"UTF-8 mark alone", kBom, TextEncoding::Utf8, ""},
      {"UTF-8 of 1252's upper half", "\xE2\x82\xAC \xC5\x93 \xE2\x80\x93 \xE2\x80\x99 \xE2\x80\xA6",
       TextEncoding::Utf8, "\x80 \x9C \x96 \x92 \x85"},
      {"UTF-8 beyond 1252", "\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x82\xA1", TextEncoding::Utf8,
       "?\xF3" "d? ?"},
      {"UTF-8 mark, then ill-formed", kBom + "a\xE9" "b", TextEncoding::Utf8, "a?b"},
      // Windows-1252 that is not UTF-8, though parts of it look like it.
      {"1252 with a UTF-8 pair", "Caf\xC3\xA9 \xE9t\xE9", TextEncoding::Cp1252,
       "Caf\xC3\xA9 \xE9t\xE9"},
      {"1252 overlong form", "\xC0\xAB" "a", TextEncoding::Cp1252, "\xC0\xAB" "a"},
      {"1252 encoded surrogate", "\xED\xA0\x80", TextEncoding::Cp1252, "\xED\xA0\x80"},
      {"1252 beyond U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Cp1252, "\xF4\x90\x80\x80"},
      {"1252 cut UTF-8 at the end", "Orl\xC3", TextEncoding::Cp1252, "Orl\xC3"},
      {"1252 lone continuation", "\xA9t\xE9", TextEncoding::Cp1252, "\xA9t\xE9"},
      {"1252 y-umlaut alone", "\xFF", TextEncoding::Cp1252, "\xFF"},
      {"UTF-16LE", Le(u"Orl\u00E9ans\r\n"), TextEncoding::Utf16Le, "Orl\xE9" "ans\r\n"},
      {"UTF-16BE", Be(u"Orl\u00E9ans\r\n"), TextEncoding::Utf16Be, "Orl\xE9" "ans\r\n"},
      {"UTF-16LE mark alone", Le(u""), TextEncoding::Utf16Le, ""},
      {"UTF-16LE euro and beyond", Le(u"\u20AC\u0141\U0001F0A1!"), TextEncoding::Utf16Le,
       "\x80?" "?!"},
      {"UTF-16BE lone surrogates", Be(u"a\xD800" u"b\xDC00"), TextEncoding::Utf16Be, "a?b?"},
      {"UTF-16LE high surrogate last", Le(u"a\xD800"), TextEncoding::Utf16Le, "a?"},
      {"UTF-16LE odd length", Le(u"ab") + "c", TextEncoding::Utf16Le, "ab?"},
      {"UTF-16BE odd length", Be(u"ab") + std::string(1, '\0'), TextEncoding::Utf16Be, "ab?"},
      {"UTF-16LE with NUL", Le(u"a") + std::string("\0\0", 2), TextEncoding::Utf16Le,
       std::string("a\0", 2)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding) << c.what;
    EXPECT_EQ(TextToCp1252(c.bytes), c.cp1252) << c.what;
  }
}

// The file's text in the program's bytes, and the failures of a whole read.
TEST(ReadTextFile, DecodesWhatItReads) {
  test::TempDir dir;
  ASSERT_TRUE(WriteFileBytes(dir.File("liste.txt"), Be(u"\u00C9quipe")));
  const FileRead read = ReadTextFile(dir.File("liste.txt"), 1024);
  ASSERT_TRUE(read.read());
  EXPECT_EQ(read.bytes, "\xC9quipe");

  const FileRead missing = ReadTextFile(dir.File("absent.txt"), 1024);
  EXPECT_TRUE(missing.missing());
  EXPECT_NE(missing.message.find(dir.File("absent.txt")), std::string::npos);
  const FileRead large = ReadTextFile(dir.File("liste.txt"), 4);
  EXPECT_EQ(large.status, FileRead::Status::TooLarge);
}

}  // namespace
}  // namespace ked
