#include "platform/HelpFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/RuntimeConvert.h"
#include "platform/TextLines.h"

namespace ked {

std::optional<HelpPage> FindHelpPage(const std::string& content, int number) {
  std::vector<HelpPage> pages;
  for (const std::string& line : SplitLines(content)) {
    if (line.size() > 2 && line[0] == '[') {
      auto close = line.find(']');
      if (close != std::string::npos) {
        if (auto n = StrToInt(line.substr(1, close - 1))) {
          std::string title = line.substr(close + 1);
          while (!title.empty() && title.front() == ' ') title.erase(0, 1);
          pages.push_back({*n, title, ""});
          continue;
        }
      }
    }
    if (!pages.empty()) pages.back().body += line + "\n";
  }
  for (const HelpPage& p : pages)
    if (p.number == number) return p;
  if (!pages.empty()) return pages.front();
  return std::nullopt;
}

namespace {
constexpr std::array<std::string_view, 13> kAllowedTags = {
    "p", "h1", "h2", "h3", "b", "i", "u", "em", "strong", "ul", "ol", "li", "a"};

char Lower(char c) { return static_cast<char>(Cp1252ToLower(static_cast<unsigned char>(c))); }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCaseCp1252(text.substr(0, prefix.size()), prefix);
}

// The first occurrence of `needle` (lower case) in text from `from`, in any case.
std::size_t FindNoCase(std::string_view text, std::string_view needle, std::size_t from) {
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i)
    if (Lower(text[i]) == needle[0] && StartsWithNoCase(text.substr(i), needle)) return i;
  return std::string_view::npos;
}

// The address of an "a" tag's href, kept only for the web or mail.
std::string LinkAddress(std::string_view attributes) {
  const std::size_t at = FindNoCase(attributes, "href", 0);
  if (at == std::string_view::npos) return "";
  std::size_t i = at + 4;
  while (i < attributes.size() && attributes[i] == ' ') ++i;
  if (i >= attributes.size() || attributes[i] != '=') return "";
  ++i;
  while (i < attributes.size() && attributes[i] == ' ') ++i;
  std::string address;
  if (i < attributes.size() && (attributes[i] == '"' || attributes[i] == '\'')) {
    const char quote = attributes[i];
    const std::size_t end = attributes.find(quote, i + 1);
    address = std::string(attributes.substr(i + 1, end == std::string_view::npos ? end : end - i - 1));
  } else {
    const std::size_t end = attributes.find(' ', i);
    address = std::string(attributes.substr(i, end == std::string_view::npos ? end : end - i));
  }
  const bool web = StartsWithNoCase(address, "https://") || StartsWithNoCase(address, "http://") ||
                   StartsWithNoCase(address, "mailto:");
  if (!web || address.find_first_of("\"<>") != std::string::npos) return "";
  return address;
}
}  // namespace

std::string HelpPageHtml(const std::string& body) {
  const std::string_view text = body;
  std::string html;
  html.reserve(text.size());
  std::vector<std::string_view> open;  // the tags written and not yet closed
  auto closeDownTo = [&](std::size_t depth) {
    while (open.size() > depth) {
      html += "</" + std::string(open.back()) + ">";
      open.pop_back();
    }
  };
  // Past this point no '>' follows: every '<' there is plain text.
  std::size_t noTagFrom = std::string_view::npos;
  std::size_t nextClose = std::string_view::npos;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '<') {
      html += c;
      ++i;
      continue;
    }
    if (text.compare(i, 4, "<!--") == 0) {
      const std::size_t end = text.find("-->", i + 4);
      i = end == std::string_view::npos ? text.size() : end + 3;
      continue;
    }
    // The next '>' serves every '<' before it: found once, not once per '<'.
    if (i >= noTagFrom) nextClose = std::string_view::npos;
    else if (nextClose == std::string_view::npos || nextClose < i) nextClose = text.find('>', i);
    const std::size_t close = nextClose;
    if (close == std::string_view::npos) {
      noTagFrom = std::min(noTagFrom, i);
      html += "&lt;";
      ++i;
      continue;
    }
    std::size_t n = i + 1;
    const bool closing = n < close && text[n] == '/';
    if (closing) ++n;
    std::string name;
    while (n < close && std::isalnum(static_cast<unsigned char>(text[n]))) name += Lower(text[n++]);
    const std::string_view attributes = text.substr(n, close - n);
    i = close + 1;
    if (name.empty()) {  // "a < b" with a '>' further on: text, not a tag
      html += "&lt;";
      i = n;
      continue;
    }
    if (!closing && (name == "script" || name == "style")) {
      const std::size_t end = FindNoCase(text, "</" + name, i);
      const std::size_t after = end == std::string_view::npos ? end : text.find('>', end);
      i = after == std::string_view::npos ? text.size() : after + 1;
      continue;
    }
    if (name == "br") {
      html += "<br>";
      continue;
    }
    const auto allowed = std::find(kAllowedTags.begin(), kAllowedTags.end(), name);
    if (allowed == kAllowedTags.end()) continue;
    if (closing) {
      const auto found = std::find(open.rbegin(), open.rend(), *allowed);
      if (found != open.rend()) closeDownTo(static_cast<std::size_t>(open.rend() - found) - 1);
      continue;
    }
    if (open.size() >= kHelpNestingLimit) continue;
    if (name == "a") {
      const std::string address = LinkAddress(attributes);
      if (address.empty()) continue;
      html += "<a href=\"" + address + "\">";
    } else {
      html += "<" + name + ">";
    }
    open.push_back(*allowed);
  }
  closeDownTo(0);
  return html;
}

}  // namespace ked
