#pragma once
// The program's help file "Util_Ked.hlp": pages headed "[N] Title", N being
// the help number the controls bear, each followed by its text (simple HTML).
#include <cstddef>
#include <optional>
#include <string>

namespace ked {

struct HelpPage {
  int number = 0;
  std::string title;
  std::string body;
};

// The page of that number; the first page when none bears it.
std::optional<HelpPage> FindHelpPage(const std::string& content, int number);

// The help file is a few kilobytes; a larger one is refused before parsing.
inline constexpr std::size_t kHelpFileBytesLimit = 2u * 1024 * 1024;
// Lists and emphasis inside one another, no deeper than this.
inline constexpr std::size_t kHelpNestingLimit = 12;

// A page's text as the help window may show it, in time linear in its length:
// only the help's own tags (p, h1-h3, b, i, u, em, strong, br, ul, ol, li, and
// a with a web or mail address) without any other attribute, nested no deeper
// than kHelpNestingLimit, every tag closed. Any other tag is left out with its
// text kept (script and style with their content), so nothing is loaded from a
// file or the network and no deep table reaches the viewer.
std::string HelpPageHtml(const std::string& body);

// The help number of a window of the program, or of a control of that window,
// by their names (the objectName); `control` is empty for the window itself.
struct HelpTopic {
  std::string window;
  std::string control;
  int number = 0;
};

}  // namespace ked
