#pragma once
// Base64 (RFC 4648, with padding): how a template keeps a picture's bytes on
// one line of text.
#include <optional>
#include <string>

namespace ked {

std::string EncodeBase64(const std::string& bytes);
// Nothing when the text is not base64 (a wrong letter, a wrong length).
std::optional<std::string> DecodeBase64(const std::string& text);

// The kinds of picture a template holds.
enum class PictureFormat { None, Png, Jpeg };
PictureFormat PictureFormatOf(const std::string& bytes);

}  // namespace ked
