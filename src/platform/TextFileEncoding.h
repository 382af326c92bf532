#pragma once
// Text files as a PC writes them: Notepad saves UTF-8 (with or without its
// mark) or UTF-16 with its mark, older programs and the federation's site
// Windows-1252. The program works on Windows-1252 bytes; this is the one place
// where a text file read from the disk becomes those, whatever it was saved in.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/WholeFile.h"

namespace ked {

enum class TextEncoding { Cp1252, Utf8, Utf16Le, Utf16Be };

// UTF-16 is known by its byte order mark alone, UTF-8 by its mark or, without
// it, by holding non-ASCII characters that are all well-formed UTF-8 (a
// Windows-1252 text with accents practically never is). Anything else is
// Windows-1252: plain ASCII reads the same either way.
TextEncoding DetectTextEncoding(std::string_view bytes);

// The text as Windows-1252 bytes, without its byte order mark. A character that
// Windows-1252 lacks becomes '?', as do an ill-formed UTF-8 sequence, a lone
// UTF-16 surrogate and the odd last byte of a UTF-16 text.
std::string TextToCp1252(std::string_view bytes);

// Reads a text file whole, as ReadWholeFile does (same failures and messages),
// and gives its text as Windows-1252 bytes.
FileRead ReadTextFile(const std::string& path, std::size_t maxBytes);

}  // namespace ked
