#include "platform/TextLines.h"

#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/TextFileEncoding.h"

namespace ked {

std::vector<TextLine> LocateLines(std::string_view text, LineEnds ends) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t stop =
        ends == LineEnds::AlsoLoneCr ? text.find_first_of("\r\n", begin) : text.find('\n', begin);
    TextLine line{begin, text.size(), text.size()};
    if (stop != std::string_view::npos) line.end = line.next = stop;
    if (stop != std::string_view::npos && text[stop] == '\r') {
      ++line.next;
      if (line.next < text.size() && text[line.next] == '\n') ++line.next;
    } else {
      if (stop != std::string_view::npos) ++line.next;
      if (line.end > begin && text[line.end - 1] == '\r') --line.end;
    }
    lines.push_back(line);
    begin = line.next;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text, LineEnds ends) {
  std::vector<std::string> lines;
  for (const TextLine& line : LocateLines(text, ends)) lines.emplace_back(line.In(text));
  return lines;
}

std::optional<std::vector<std::string>> ReadTextFileLines(const std::string& path) {
  const FileRead read = ReadTextFile(path, kReadFileBytesLimit);
  if (!read.read()) return std::nullopt;
  return SplitLines(Cp1252ToUtf8(read.bytes));
}

}  // namespace ked
