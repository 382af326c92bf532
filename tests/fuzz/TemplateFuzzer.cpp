// Report templates (".frf"), which a committee adapts and passes on: a
// template read writes back to a text that reads as the same template (and
// writes the same again), the designer's rewrite of an unchanged template
// gives back its text, and the template builds with the designer's sample
// values, its texts measured, within the engine's limits, into a report that
// reads back as it was saved. A refused template names a line of the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "ReportCheck.h"
#include "report/ReportLayout.h"
#include "report/ReportTemplate.h"
#include "report/SampleReport.h"
#include "report/TemplateRewrite.h"

namespace {
using namespace ked;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool measured = [] {
    SetReportTextMeasure(std::make_shared<fuzz::MonospacedMeasure>());
    return true;
  }();
  (void)measured;
  const std::string text = fuzz::Bytes(data, size);
  TemplateParseError error;
  const auto model = ParseTemplate(text, error);
  if (!model) {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    KED_FUZZ_CHECK(error.line >= 1 && error.line <= lines + 1 && !error.message.empty(),
                   "refus sans sa ligne : " + std::to_string(error.line) + " " + error.message);
    return 0;
  }

  const std::string written = WriteTemplate(*model);
  const auto again = ParseTemplate(written, error);
  KED_FUZZ_CHECK(again, "le modèle écrit ne se relit pas, ligne " + std::to_string(error.line) + " : " +
                            error.message + "\n" + written);
  KED_FUZZ_CHECK(WriteTemplate(*again) == written, "le modèle relu ne s'écrit plus pareil");
  KED_FUZZ_CHECK(again->pages.size() == model->pages.size(), "le modèle relu n'a plus autant de pages");
  for (std::size_t p = 0; p < model->pages.size(); ++p) {
    const auto& bands = model->pages[p].bands;
    const auto& bandsAgain = again->pages[p].bands;
    KED_FUZZ_CHECK(bandsAgain.size() == bands.size(), "une page relue n'a plus autant de bandes");
    for (std::size_t b = 0; b < bands.size(); ++b)
      KED_FUZZ_CHECK(bandsAgain[b].name == bands[b].name && bandsAgain[b].kind == bands[b].kind &&
                         bandsAgain[b].dataset == bands[b].dataset &&
                         bandsAgain[b].visibleIf == bands[b].visibleIf &&
                         bandsAgain[b].objects.size() == bands[b].objects.size(),
                     "la bande « " + bands[b].name + " » ne se relit pas pareille");
  }

  const std::string rewritten = RewriteTemplate(text, *model);
  const auto reread = ParseTemplate(rewritten, error);
  KED_FUZZ_CHECK(reread && WithoutSourceLines(*reread) == WithoutSourceLines(*model),
                 "la réécriture du modèle inchangé ne se relit pas pareille");

  ReportDocument document;
  std::string failure;
  if (BuildSampleReport(*model, "modele.frf", document, failure)) {
    KED_FUZZ_CHECK(document.pages.size() <= kMaxReportPages, "plus de pages que la limite");
    KED_FUZZ_CHECK(document.laidBytes <= kMaxReportBytes, "plus de mémoire que la limite");
    fuzz::CheckReportRoundTrip(document);
  } else {
    KED_FUZZ_CHECK(!failure.empty(), "construction refusée sans message");
  }
  return 0;
}
