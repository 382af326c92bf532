/*
 * Reads and writes the line-based template text. ParseTemplate walks the text line by line and
 * requires the header before anything else. It then routes each statement by its first word to
 * ParsePage, ParseBand or the object parser, adding pages to the report, bands to the last page
 * and objects to the last band, so statements must follow that nesting order. WriteTemplate emits
 * the same order back through the Write*Line functions. Loading and saving wrap this in whole-file
 * reads and writes capped at kTemplateFileLimit.
 */
#include "report/ReportTemplate.h"

#include <sstream>

#include "platform/FileIO.h"
#include "report/ReportSyntax.h"

namespace ked {

using namespace report_syntax;

namespace {

// Together these form the header line, exactly two tokens; ParseTemplate rejects any other version
// and WriteTemplate always writes this one.
constexpr const char* kMagic = "KEDFRF";
constexpr int kVersion = 1;

struct BandKindName {
  BandKind kind;
  const char* keyword;
};
// Read both ways: ParseBand maps a keyword to its kind and BandKindKeyword maps a kind back, so
// each kind has one keyword and a band line round-trips.
constexpr BandKindName kBandKinds[] = {
    {BandKind::PageHeader, "pageheader"}, {BandKind::Title, "title"},
    {BandKind::MasterData, "masterdata"}, {BandKind::DetailData, "detaildata"},
    {BandKind::Summary, "summary"},       {BandKind::PageFooter, "pagefooter"},
    {BandKind::Child, "child"},
};

// Portrait sizes; landscape is obtained by swapping width and height, both when reading a page
// line and when writing one.
const std::vector<PaperSize> kPapers = {
    {"A3", 297, 420}, {"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4},
    {"Legal", 215.9, 355.6},
};

// What the tokenizer reads as one word: no blank, no quote.
bool IsWord(const std::string& text) {
  return text.find_first_of(" \t\r\"") == std::string::npos;
}

// Reads "page A4 portrait margins 15 15 15 15" or "page 210 297 margins ...".
bool ParsePage(const std::vector<Token>& t, TemplatePage& page, std::string& error) {
  // Index 0 is the word "page". The lambda both checks and advances i, setting a French message
  // that names the value expected.
  size_t i = 1;
  auto number = [&](double& v, const char* what) {
    if (i >= t.size() || t[i].quoted || !(ParseNumber(t[i].text))) {
      error = std::string("nombre attendu pour ") + what;
      return false;
    }
    v = *ParseNumber(t[i++].text);
    return true;
  };
  // A number first means explicit width and height; otherwise a paper name is expected. Example:
  // "page A4 landscape" sets 210 by 297, then the swap gives 297 by 210.
  if (i < t.size() && ParseNumber(t[i].text)) {
    if (!number(page.widthMm, "la largeur de page") || !number(page.heightMm, "la hauteur de page"))
      return false;
  } else if (i < t.size()) {
    const PaperSize* paper = nullptr;
    for (const auto& p : kPapers)
      if (t[i].text == p.name) paper = &p;
    if (!paper) return error = "format de page inconnu « " + t[i].text + " »", false;
    ++i;
    page.widthMm = paper->width;
    page.heightMm = paper->height;
    // The orientation word is optional; without it the portrait size stands.
    if (i < t.size() && (t[i].text == "portrait" || t[i].text == "landscape")) {
      if (t[i].text == "landscape") std::swap(page.widthMm, page.heightMm);
      ++i;
    }
  } else {
    return error = "format de page attendu", false;
  }
  // Runs after both branches, so an explicit "page 0 297" is refused as well.
  if (page.widthMm <= 0 || page.heightMm <= 0) return error = "taille de page incorrecte", false;
  // Without "margins" the page keeps its defaults. Each "margins" overwrites all four values and
  // is checked again. Example on A4: left 100 and right 110 give 210, not below the width 210, so
  // the line is refused.
  while (i < t.size()) {
    if (t[i].text != "margins") return error = "option inconnue « " + t[i].text + " »", false;
    ++i;
    if (!number(page.marginLeft, "la marge gauche") || !number(page.marginTop, "la marge haute") ||
        !number(page.marginRight, "la marge droite") || !number(page.marginBottom, "la marge basse"))
      return false;
    if (page.marginLeft < 0 || page.marginTop < 0 || page.marginRight < 0 || page.marginBottom < 0 ||
        page.marginLeft + page.marginRight >= page.widthMm ||
        page.marginTop + page.marginBottom >= page.heightMm)
      return error = "marges incorrectes", false;
  }
  return true;
}

// Reads "band <kind> <name> [dataset <component>] height <mm> [if [not] <variable>]".
bool ParseBand(const std::vector<Token>& t, TemplateBand& band, std::string& error) {
  // Kind and name are required; the kind must be a bare word, while the name may be quoted if it
  // is a single word.
  if (t.size() < 3 || t[1].quoted) return error = "bande : type et nom attendus", false;
  bool known = false;
  for (const auto& k : kBandKinds)
    if (t[1].text == k.keyword) band.kind = k.kind, known = true;
  if (!known) return error = "type de bande inconnu « " + t[1].text + " »", false;
  band.name = t[2].text;
  if (band.name.empty()) return error = "nom de bande vide", false;
  // Names are written without quotes: one between quotes is taken only when
  // it reads back as the same single word.
  if (!IsWord(band.name)) return error = "nom de bande en un mot attendu « " + band.name + " »", false;
  bool haveHeight = false;
  size_t i = 3;
  // Options come in any order and a repeated one overwrites. "if" consumes a variable number of
  // tokens through ParseVisibleIf; the others take exactly one value, hence i += 2.
  while (i < t.size()) {
    if (!t[i].quoted && t[i].text == "if") {
      ++i;
      if (!ParseVisibleIf(t, i, band.visibleIf, error)) return false;
      continue;
    }
    if (i + 1 >= t.size()) return error = "valeur attendue après « " + t[i].text + " »", false;
    if (t[i].text == "dataset") {
      band.dataset = t[i + 1].text;
      if (!band.dataset.empty() && !IsWord(band.dataset))
        return error = "jeu de données en un mot attendu « " + band.dataset + " »", false;
    } else if (t[i].text == "height") {
      auto h = ParseNumber(t[i + 1].text);
      if (!h || *h <= 0) return error = "hauteur de bande incorrecte « " + t[i + 1].text + " »", false;
      band.heightMm = *h;
      haveHeight = true;
    } else {
      return error = "option inconnue « " + t[i].text + " »", false;
    }
    i += 2;
  }
  // The height must be written even though TemplateBand starts at 10.
  if (!haveHeight) return error = "hauteur de bande attendue (height)", false;
  return true;
}

}  // namespace

const std::vector<PaperSize>& PaperSizes() { return kPapers; }

// Only the fields the page statement writes are compared: bands and sourceLine are ignored, and
// values are compared exactly.
bool SamePageLine(const TemplatePage& a, const TemplatePage& b) {
  return a.widthMm == b.widthMm && a.heightMm == b.heightMm && a.marginLeft == b.marginLeft &&
         a.marginTop == b.marginTop && a.marginRight == b.marginRight &&
         a.marginBottom == b.marginBottom;
}

// Objects and sourceLine are left out, as the band's own line does not hold them.
bool SameBandLine(const TemplateBand& a, const TemplateBand& b) {
  return a.kind == b.kind && a.name == b.name && a.dataset == b.dataset &&
         a.heightMm == b.heightMm && a.visibleIf == b.visibleIf;
}

// Covers the whole object except sourceLine.
bool SameObjectLine(const TemplateObject& a, const TemplateObject& b) {
  return a.item == b.item && a.format == b.format && a.fit == b.fit && a.visibleIf == b.visibleIf;
}

// Works on a copy and zeroes every sourceLine, so == then compares content alone.
ReportTemplate WithoutSourceLines(ReportTemplate model) {
  for (TemplatePage& page : model.pages) {
    page.sourceLine = 0;
    for (TemplateBand& band : page.bands) {
      band.sourceLine = 0;
      for (TemplateObject& object : band.objects) object.sourceLine = 0;
    }
  }
  return model;
}

// The numeric size is kept unless a paper matches in either orientation. Example: 297 by 210
// becomes "A4 landscape". Margins are always written, even at their defaults.
std::string WritePageLine(const TemplatePage& page) {
  std::string size = FormatNumber(page.widthMm) + " " + FormatNumber(page.heightMm);
  for (const auto& p : kPapers) {
    if (page.widthMm == p.width && page.heightMm == p.height) size = std::string(p.name) + " portrait";
    if (page.widthMm == p.height && page.heightMm == p.width) size = std::string(p.name) + " landscape";
  }
  return "page " + size + " margins " + FormatNumber(page.marginLeft) + " " +
         FormatNumber(page.marginTop) + " " + FormatNumber(page.marginRight) + " " +
         FormatNumber(page.marginBottom);
}

// The name and dataset are written bare, which is why ParseBand accepts only single words for
// them.
std::string WriteBandLine(const TemplateBand& band) {
  std::string out = "band " + std::string(BandKindKeyword(band.kind)) + " " + band.name;
  if (!band.dataset.empty()) out += " dataset " + band.dataset;
  return out + " height " + FormatNumber(band.heightMm) + WriteVisibleIf(band.visibleIf);
}

const char* BandKindKeyword(BandKind kind) {
  for (const auto& k : kBandKinds)
    if (k.kind == kind) return k.keyword;
  // Reached only for a value outside the table.
  return "child";
}

std::optional<ReportTemplate> ParseTemplate(const std::string& text, TemplateParseError& error) {
  ReportTemplate report;
  std::istringstream lines(text);
  std::string line;
  // Counts every physical line, blanks and comments included, so error.line points at the
  // offending line.
  int number = 0;
  bool haveHeader = false;
  auto fail = [&](const std::string& message) {
    error.line = number;
    error.message = message;
    return std::nullopt;
  };
  std::vector<Token> t;
  std::string message;
  while (std::getline(lines, line)) {
    ++number;
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // UTF-8 mark
    if (!Tokenize(line, t, message)) return fail(message);
    // Blank lines and lines whose unquoted first word starts with '#' are skipped; a quoted first
    // word is not a comment.
    if (t.empty() || (!t[0].quoted && t[0].text[0] == '#')) continue;
    // A quoted first word becomes empty, so it matches no keyword and ends up on the object path.
    const std::string& word = t[0].quoted ? std::string() : t[0].text;
    // The first statement must be the header; comments and blank lines may come before it.
    if (!haveHeader) {
      if (word != kMagic) return fail("en-tête « KEDFRF 1 » attendu");
      if (t.size() != 2 || t[1].text != std::to_string(kVersion))
        return fail("version de modèle non prise en charge");
      haveHeader = true;
      continue;
    }
    if (word == "title") {
      if (t.size() != 2 || !t[1].quoted) return fail("title : texte entre guillemets attendu");
      // A repeated title replaces the previous one.
      report.title = t[1].text;
    } else if (word == "page") {
      TemplatePage page;
      page.sourceLine = number;
      if (!ParsePage(t, page, message)) return fail(message);
      report.pages.push_back(std::move(page));
    } else if (word == "band") {
      if (report.pages.empty()) return fail("bande avant la ligne « page »");
      TemplateBand band;
      band.sourceLine = number;
      if (!ParseBand(t, band, message)) return fail(message);
      report.pages.back().bands.push_back(std::move(band));
    } else {
      TemplateObject object;
      object.sourceLine = number;
      bool ok = false;
      // A false return means the first word names no object kind; a true return with ok false
      // means a malformed object line.
      if (!ParseObjectLine(t, object, ok, message))
        return fail("ligne inconnue « " + (t[0].quoted ? t[0].text : word) + " »");
      if (!ok) return fail(message);
      // Placement is checked after parsing, so a syntax fault in the line is reported first.
      if (report.pages.empty() || report.pages.back().bands.empty())
        return fail("objet hors d'une bande");
      report.pages.back().bands.back().objects.push_back(std::move(object));
    }
  }
  if (!haveHeader) {
    number = number ? number : 1;
    return fail("en-tête « KEDFRF 1 » attendu");
  }
  if (report.pages.empty()) return fail("aucune page (ligne « page » attendue)");
  return report;
}

std::string WriteTemplate(const ReportTemplate& report) {
  // Comments and the original spacing are not kept. A blank line precedes each band, objects are
  // indented by two spaces, and an empty title is omitted.
  std::string out = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
  if (!report.title.empty()) out += "title " + Quote(report.title) + "\n";
  for (const auto& page : report.pages) {
    out += WritePageLine(page) + "\n";
    for (const auto& band : page.bands) {
      out += "\n" + WriteBandLine(band) + "\n";
      for (const auto& object : band.objects) out += "  " + WriteObjectLine(object) + "\n";
    }
  }
  return out;
}

std::string TemplateErrorMessage(const std::string& path, const TemplateParseError& error) {
  // A line of 0 or below marks a file-level fault, so no line is named.
  if (error.line <= 0) return "Modèle d'état " + path + " : " + error.message;
  return "Modèle d'état " + path + ", ligne " + std::to_string(error.line) + " : " + error.message;
}

std::optional<ReportTemplate> LoadTemplateFile(const std::string& path, TemplateParseError& error) {
  // A template is a few kilobytes; a larger file is none.
  FileRead read = ReadWholeFile(path, kTemplateFileLimit);
  if (!read.read()) {
    error.line = 0;
    error.message = read.status == FileRead::Status::TooLarge
                        ? "fichier trop volumineux (plus de " +
                              std::to_string(kTemplateFileLimit / kMegabyte) + " Mo)"
                    : FileExists(path) ? "lecture impossible"
                                       : "fichier manquant";
    return std::nullopt;
  }
  return ParseTemplate(read.bytes, error);
}

FileResult SaveTemplateFile(const std::string& path, const ReportTemplate& report) {
  // Goes through SaveTemplateText so the size limit applies to both ways of saving.
  return SaveTemplateText(path, WriteTemplate(report));
}

FileResult SaveTemplateText(const std::string& path, const std::string& text) {
  // What printing would refuse to read is not written either: the old file stays.
  if (text.size() > kTemplateFileLimit)
    return FileResult::Failure(CannotSaveMessage(
        path, "le modèle dépasserait " + std::to_string(kTemplateFileLimit / kMegabyte) +
                  " Mo, la taille que l'impression accepte (retirez ou réduisez des images)"));
  return WriteWholeFile(path, text);
}

}  // namespace ked
