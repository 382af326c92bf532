/*
 * Turns a built ReportDocument into ".frp" text and back. The text holds a header line, the title
 * and template path, then each page's size followed by its items. Each item uses the template
 * object-line syntax. Parsing stops at the first bad line and records its number (counted from 1)
 * and a French message in the caller's error. Loading reads the whole file under a size limit,
 * then parses it.
 */
#include "report/ReportFile.h"

#include <sstream>

#include "platform/FileIO.h"
#include "report/ReportSyntax.h"

namespace ked {

using namespace report_syntax;

namespace {
constexpr const char* kHeader = "KEDFRP 1";
}

std::string WriteReportFile(const ReportDocument& document) {
  std::string out = std::string(kHeader) + "\n";
  out += "title " + Quote(document.title) + "\n";
  out += "template " + Quote(document.templatePath) + "\n";
  for (const auto& page : document.pages) {
    out += "page " + FormatNumber(page.widthMm) + " " + FormatNumber(page.heightMm) + "\n";
    for (const auto& item : page.items) {
      // Each item is wrapped in an otherwise default TemplateObject, so no format, fit rule or
      // condition is ever written for it.
      TemplateObject object;
      object.item = item;
      out += "  " + WriteObjectLine(object) + "\n";
    }
  }
  return out;
}

std::optional<ReportDocument> ParseReportFile(const std::string& text, TemplateParseError& error) {
  ReportDocument document;
  std::istringstream lines(text);
  std::string line, message;
  std::vector<Token> t;
  int number = 0;
  bool haveHeader = false;
  // Returns nullopt, so each failure is a single return; error.line is the line being read at the
  // time.
  auto fail = [&](const std::string& why) {
    error.line = number;
    error.message = why;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (!Tokenize(line, t, message)) return fail(message);
    if (t.empty()) continue;
    if (!haveHeader) {
      // The header is compared token by token, so any run of spaces or tabs between its two words
      // is accepted.
      if (t.size() != 2 || t[0].text + " " + t[1].text != kHeader)
        return fail(std::string("en-tête « ") + kHeader + " » attendu");
      haveHeader = true;
    } else if (t[0].text == "title" && t.size() == 2 && t[1].quoted) {
      document.title = t[1].text;
    } else if (t[0].text == "template" && t.size() == 2 && t[1].quoted) {
      document.templatePath = t[1].text;
    } else if (t[0].text == "page") {
      auto width = t.size() == 3 ? ParseNumber(t[1].text) : std::nullopt;
      auto height = t.size() == 3 ? ParseNumber(t[2].text) : std::nullopt;
      if (!width || !height || *width <= 0 || *height <= 0) return fail("taille de page incorrecte");
      ReportPage page;
      page.widthMm = *width;
      page.heightMm = *height;
      document.pages.push_back(std::move(page));
    } else {
      TemplateObject object;
      bool ok = false;
      // ParseObjectLine returns false for a first word it does not know, and clears ok for a known
      // kind with bad arguments. Each case gets its own message.
      if (!ParseObjectLine(t, object, ok, message)) return fail("ligne inconnue « " + t[0].text + " »");
      if (!ok) return fail(message);
      // Each item goes onto the last page read, so an item before any page line is an error.
      if (document.pages.empty()) return fail("objet avant la première page");
      document.pages.back().items.push_back(std::move(object.item));
    }
  }
  if (!haveHeader) {
    number = number ? number : 1;
    return fail(std::string("en-tête « ") + kHeader + " » attendu");
  }
  return document;
}

FileResult SaveReportFile(const std::string& path, const ReportDocument& document) {
  return WriteWholeFile(path, WriteReportFile(document));
}

std::optional<ReportDocument> LoadReportFile(const std::string& path, TemplateParseError& error) {
  FileRead read = ReadWholeFile(path, kReportFileLimit);
  if (!read.read()) {
    error.line = 0;
    error.message = read.status == FileRead::Status::TooLarge
                        ? "fichier trop volumineux (plus de " +
                              std::to_string(kReportFileLimit / kMegabyte) + " Mo)"
                        : "fichier manquant ou illisible";
    return std::nullopt;
  }
  return ParseReportFile(read.bytes, error);
}

}  // namespace ked
