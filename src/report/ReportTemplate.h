#pragma once
// The report template of a ".frf" file: pages, bands and objects, read from and
// written to the line-based text format of docs/report-templates.md.
#include <optional>
#include <string>
#include <vector>

#include "platform/WholeFile.h"

#include "report/ReportDocument.h"
#include "report/ReportTextFit.h"

namespace ked {

enum class BandKind { PageHeader, Title, MasterData, DetailData, Summary, PageFooter, Child };

const char* BandKindKeyword(BandKind kind);  // "pageheader", "title", ...

// Shows a band or an object only when a variable's value is true ("if Name"), or
// false ("if not Name"); see IsTrueValue (ReportLayout.h).
struct VisibleIf {
  std::string variable;  // empty: always shown
  bool negated = false;
  bool operator==(const VisibleIf&) const = default;
};

// An object of a band, positioned from the band's top-left corner (inside the
// page margins), in millimetres. A text's content may hold [Variable] names.
struct TemplateObject {
  ReportItem item;
  std::string format;  // texts: the format of values, "0", "0.00", "0,0", "hh:mm"; empty: plain
  TextFitRule fit;     // texts: what is done when the text does not hold in its box
  VisibleIf visibleIf;
  // The file's line this was read from (1 for the first), 0 for one made since:
  // saving writes the line back as it was while the object is unchanged.
  int sourceLine = 0;
  bool operator==(const TemplateObject&) const = default;
};

struct TemplateBand {
  BandKind kind = BandKind::Child;
  std::string name;
  std::string dataset;  // component name of the dataset it repeats over; empty: none
  double heightMm = 10;
  VisibleIf visibleIf;  // hidden, a band takes no room (page footers keep theirs)
  std::vector<TemplateObject> objects;
  int sourceLine = 0;  // as for objects
  bool operator==(const TemplateBand&) const = default;
};

struct TemplatePage {
  double widthMm = 210, heightMm = 297;
  double marginLeft = 15, marginTop = 15, marginRight = 15, marginBottom = 15;
  std::vector<TemplateBand> bands;
  int sourceLine = 0;  // as for objects
  bool operator==(const TemplatePage&) const = default;
};

struct ReportTemplate {
  std::string title;  // shown in the preview's caption
  std::vector<TemplatePage> pages;
  bool operator==(const ReportTemplate&) const = default;
};

// The same statement line, whatever line it was read from: a band or a page
// without its content, an object as a whole.
bool SamePageLine(const TemplatePage& a, const TemplatePage& b);
bool SameBandLine(const TemplateBand& a, const TemplateBand& b);
bool SameObjectLine(const TemplateObject& a, const TemplateObject& b);

// The template as its content alone, without the lines its parts were read
// from: two readings of the same content compare equal.
ReportTemplate WithoutSourceLines(ReportTemplate model);

// The statement lines, without indentation or line end.
std::string WritePageLine(const TemplatePage& page);
std::string WriteBandLine(const TemplateBand& band);

// The paper names of the format, portrait sizes in millimetres.
struct PaperSize {
  const char* name;
  double width, height;
};
const std::vector<PaperSize>& PaperSizes();

struct TemplateParseError {
  int line = 0;  // 1 for the first line of the file
  std::string message;
};

// Parses the text of a template; a fault gives the line and what is wrong.
std::optional<ReportTemplate> ParseTemplate(const std::string& text, TemplateParseError& error);
// The text of a template, in the form ParseTemplate reads back.
std::string WriteTemplate(const ReportTemplate& report);

// "Modèle d'état <file>, ligne <n> : <message>"
std::string TemplateErrorMessage(const std::string& path, const TemplateParseError& error);

// Reads a template file; nothing when the file is missing or malformed, the
// reason being in error (line 0 for a missing or unreadable file).
inline constexpr std::size_t kTemplateFileLimit = 16 * kMegabyte;
std::optional<ReportTemplate> LoadTemplateFile(const std::string& path, TemplateParseError& error);
// Written whole (platform/WholeFile.h): the file holds the old text or the new
// one, never a mixture; the French message naming the file on failure. A text
// over kTemplateFileLimit, which printing would refuse, is not written.
FileResult SaveTemplateFile(const std::string& path, const ReportTemplate& report);
FileResult SaveTemplateText(const std::string& path, const std::string& text);

}  // namespace ked
