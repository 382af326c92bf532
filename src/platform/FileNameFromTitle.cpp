#include "platform/FileNameFromTitle.h"

#include <cstring>

namespace ked {

std::string FileNameFromTitle(const std::string& title, const std::string& fallback) {
  std::string name;
  name.reserve(title.size());
  for (char c : title) {
    const bool refused = static_cast<unsigned char>(c) < 0x20 || std::strchr("/\\:*?\"<>|", c);
    name += refused ? '-' : c;
  }
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
  const size_t start = name.find_first_not_of(' ');
  name.erase(0, start == std::string::npos ? name.size() : start);
  return name.empty() ? fallback : name;
}

}  // namespace ked
