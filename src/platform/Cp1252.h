#pragma once
// The program's text files are Windows-1252 bytes; in memory every text is UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ked {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// The Windows-1252 byte of one character; '?' for a character it lacks.
char Cp1252Byte(char32_t c);
// The UTF-8 character at `at`, moving past it. An ill-formed sequence (a stray
// or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF)
// gives nothing and moves past its well-formed start, at least one byte.
std::optional<char32_t> NextUtf8Char(std::string_view text, std::size_t& at);
// Case folding of one Windows-1252 byte, as the platform compares names.
unsigned char Cp1252ToLower(unsigned char c);
bool EqualsNoCaseCp1252(std::string_view a, std::string_view b);

}  // namespace ked
