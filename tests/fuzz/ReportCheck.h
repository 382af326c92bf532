#pragma once
// What the template and prepared-report fuzzers both check: a monospaced
// measure for the engine's texts, and a prepared report that reads back as
// it was written.
#include <string>

#include "FuzzSupport.h"
#include "report/ReportDocument.h"
#include "report/ReportFile.h"
#include "report/ReportTextFit.h"

namespace ked::fuzz {

// Each character 0.2 mm wide per point, lines 0.4 mm apart per point, as the
// engine's tests measure.
class MonospacedMeasure : public ReportTextMeasure {
 public:
  double WidthMm(const std::string& line, const ReportFont& font) const override {
    std::size_t chars = 0;
    for (unsigned char c : line) chars += (c & 0xC0) != 0x80;
    return static_cast<double>(chars) * 0.2 * font.size;
  }
  double LineHeightMm(const ReportFont& font) const override { return 0.4 * font.size; }
};

// A text as the format writes it: a CR, never written, is left out.
inline std::string WithoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

// A prepared report written, read again and written again gives the same
// text, as many pages and items.
inline void CheckReportRoundTrip(const ReportDocument& document) {
  const std::string written = WriteReportFile(document);
  TemplateParseError error;
  const auto read = ParseReportFile(written, error);
  KED_FUZZ_CHECK(read, "un état écrit ne se relit pas, ligne " + std::to_string(error.line) + " : " +
                           error.message);
  KED_FUZZ_CHECK(read->pages.size() == document.pages.size(), "l'état relu n'a plus autant de pages");
  for (std::size_t p = 0; p < read->pages.size(); ++p)
    KED_FUZZ_CHECK(read->pages[p].items.size() == document.pages[p].items.size(),
                   "une page relue n'a plus autant d'objets");
  KED_FUZZ_CHECK(read->title == WithoutCr(document.title) &&
                     read->templatePath == WithoutCr(document.templatePath),
                 "titre ou modèle de l'état changé à la relecture");
  KED_FUZZ_CHECK(WriteReportFile(*read) == written, "l'état relu ne s'écrit plus pareil");
}

}  // namespace ked::fuzz
