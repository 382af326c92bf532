// The help file "Util_Ked.hlp" (replaceable in the program's folder) and the
// filter its pages go through before the help window shows them: what the
// viewer gets holds the help's own tags alone, without an attribute but a
// link's web or mail address, nested no deeper than the limit, every tag
// closed in order, and is left as it is when filtered again.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/HelpFile.h"

namespace {
using namespace ked;

constexpr std::array<std::string_view, 13> kTags = {"p", "h1", "h2", "h3", "b", "i", "u",
                                                    "em", "strong", "ul", "ol", "li", "a"};

bool IsLinkAddress(std::string_view address) {
  std::string lower(address.substr(0, 8));
  for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const bool web = lower.starts_with("https://") || lower.starts_with("http://") ||
                   lower.starts_with("mailto:");
  return web && address.find_first_of("\"<>") == std::string_view::npos;
}

void CheckShown(const std::string& html) {
  std::vector<std::string_view> open;
  for (std::size_t i = html.find('<'); i != std::string::npos; i = html.find('<', i)) {
    const std::size_t close = html.find('>', i);
    KED_FUZZ_CHECK(close != std::string::npos, "« < » seul dans la page montrée");
    const std::string_view tag = std::string_view(html).substr(i + 1, close - i - 1);
    i = close + 1;
    if (tag == "br") continue;
    if (tag.starts_with("/")) {
      KED_FUZZ_CHECK(!open.empty() && open.back() == tag.substr(1), "balise fermée hors d'ordre : " + std::string(tag));
      open.pop_back();
      continue;
    }
    std::string_view name = tag;
    if (tag.starts_with("a ")) {
      KED_FUZZ_CHECK(tag.starts_with("a href=\"") && tag.ends_with("\"") && tag.size() >= 9 &&
                         IsLinkAddress(tag.substr(8, tag.size() - 9)),
                     "lien autre qu'une adresse web ou de courrier : " + std::string(tag));
      name = "a";
    }
    KED_FUZZ_CHECK(std::find(kTags.begin(), kTags.end(), name) != kTags.end(),
                   "balise ou attribut interdit : " + std::string(tag));
    open.push_back(name == "a" ? std::string_view("a") : *std::find(kTags.begin(), kTags.end(), name));
    KED_FUZZ_CHECK(open.size() <= kHelpNestingLimit, "imbrication au-delà de la limite");
  }
  KED_FUZZ_CHECK(open.empty(), "balise laissée ouverte");
  KED_FUZZ_CHECK(HelpPageHtml(html) == html, "la page montrée change quand on la filtre encore");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Bytes(data, size);
  CheckShown(HelpPageHtml(text));
  if (const auto page = FindHelpPage(text, 1)) {
    KED_FUZZ_CHECK(page->body.size() <= text.size() + text.size() / 2 + 1, "page plus longue que le fichier");
    CheckShown(HelpPageHtml(page->body));
  }
  return 0;
}
