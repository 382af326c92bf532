#include "report/Base64.h"

namespace ked {

namespace {
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string EncodeBase64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    unsigned block = 0;
    for (size_t j = 0; j < 3; ++j)
      block = block << 8 | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    for (size_t j = 0; j < 4; ++j)
      out += j <= n ? kLetters[(block >> (18 - 6 * j)) & 63] : '=';
  }
  return out;
}

std::optional<std::string> DecodeBase64(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    unsigned block = 0;
    int padding = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      int v = ValueOf(c);
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        ++padding;
        v = 0;
      } else if (v < 0 || padding > 0) {
        return std::nullopt;
      }
      block = block << 6 | static_cast<unsigned>(v);
    }
    out += static_cast<char>(block >> 16 & 255);
    if (padding < 2) out += static_cast<char>(block >> 8 & 255);
    if (padding < 1) out += static_cast<char>(block & 255);
  }
  return out;
}

PictureFormat PictureFormatOf(const std::string& bytes) {
  if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) return PictureFormat::Png;
  if (bytes.rfind("\xFF\xD8\xFF", 0) == 0) return PictureFormat::Jpeg;
  return PictureFormat::None;
}

}  // namespace ked
