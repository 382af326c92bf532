#pragma once
// The lines of a text: the one splitter of the program's text files (help,
// catalogue, team lists, ini files, the balancing memory). A line ends at LF or
// CR LF; a last line without its end counts, without a CR that ends the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ked {

// Which ends of line a text knows.
enum class LineEnds {
  LfOrCrLf,    // a lone CR stays in its line
  AlsoLoneCr,  // CR, LF or CR LF, as a text from any system may come
};

// Where one line lies in its text: its bytes from `begin` to `end`, without the
// end of line; the following line starts at `next`.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  size_t next = 0;
  std::string_view In(std::string_view text) const { return text.substr(begin, end - begin); }
  bool operator==(const TextLine&) const = default;
};

std::vector<TextLine> LocateLines(std::string_view text, LineEnds ends = LineEnds::LfOrCrLf);
std::vector<std::string> SplitLines(std::string_view text, LineEnds ends = LineEnds::LfOrCrLf);

// The lines of a text file in any encoding a PC writes (TextFileEncoding.h),
// as UTF-8; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path);

}  // namespace ked
