#include "platform/TextFileEncoding.h"

#include <optional>

#include "platform/Cp1252.h"

namespace ked {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

bool IsUtf8WithNonAscii(std::string_view bytes) {
  bool nonAscii = false;
  for (size_t at = 0; at < bytes.size();) {
    const std::optional<char32_t> c = NextUtf8Char(bytes, at);
    if (!c) return false;
    nonAscii = nonAscii || *c >= 0x80;
  }
  return nonAscii;
}

std::string Utf16ToCp1252(std::string_view bytes, bool bigEndian) {
  auto unit = [&](size_t at) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  const auto isHigh = [](char32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  const auto isLow = [](char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  std::string out;
  out.reserve(bytes.size() / 2 + 1);
  size_t at = 0;
  for (; at + 1 < bytes.size(); at += 2) {
    const char32_t u = unit(at);
    if (isHigh(u) && at + 3 < bytes.size() && isLow(unit(at + 2))) {
      out += '?';  // beyond U+FFFF: none is in Windows-1252
      at += 2;
    } else {
      out += isHigh(u) || isLow(u) ? '?' : Cp1252Byte(u);
    }
  }
  if (at < bytes.size()) out += '?';  // a last byte without its pair
  return out;
}

}  // namespace

TextEncoding DetectTextEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return TextEncoding::Utf8;
  if (bytes.starts_with(kUtf16LeMark)) return TextEncoding::Utf16Le;
  if (bytes.starts_with(kUtf16BeMark)) return TextEncoding::Utf16Be;
  return IsUtf8WithNonAscii(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp1252;
}

std::string TextToCp1252(std::string_view bytes) {
  switch (DetectTextEncoding(bytes)) {
    case TextEncoding::Utf8:
      if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
      return Utf8ToCp1252(bytes);
    case TextEncoding::Utf16Le:
      return Utf16ToCp1252(bytes.substr(kUtf16LeMark.size()), false);
    case TextEncoding::Utf16Be:
      return Utf16ToCp1252(bytes.substr(kUtf16BeMark.size()), true);
    case TextEncoding::Cp1252:
      break;
  }
  return std::string(bytes);
}

FileRead ReadTextFile(const std::string& path, std::size_t maxBytes) {
  FileRead read = ReadWholeFile(path, maxBytes);
  if (read.read()) read.bytes = TextToCp1252(read.bytes);
  return read;
}

}  // namespace ked
