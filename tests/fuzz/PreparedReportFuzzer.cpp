// Prepared reports (".frp"), which the preview opens from wherever the director
// saved or received them: a report read writes back to a text that reads as
// the same report and writes the same again; the file reads as its text; a
// refused report names a line of the file; nothing is written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ReportCheck.h"
#include "platform/FileIO.h"
#include "report/ReportFile.h"

namespace {
using namespace ked;
using ked::fuzz::Sandbox;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Bytes(data, size);
  TemplateParseError error;
  const auto document = ParseReportFile(text, error);
  if (document) {
    for (const ReportPage& page : document->pages)
      KED_FUZZ_CHECK(page.widthMm > 0 && page.heightMm > 0, "page de taille nulle ou négative");
    fuzz::CheckReportRoundTrip(*document);
  } else {
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    KED_FUZZ_CHECK(error.line >= 1 && error.line <= lines + 1 && !error.message.empty(),
                   "refus sans sa ligne : " + std::to_string(error.line) + " " + error.message);
  }

  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string file = sandbox.File("etat.frp");
  KED_FUZZ_CHECK(WriteFileBytes(file, text), "état non écrit dans le bac à sable");
  TemplateParseError fileError;
  const auto loaded = LoadReportFile(file, fileError);
  KED_FUZZ_CHECK(loaded.has_value() == document.has_value() &&
                     (!loaded || WriteReportFile(*loaded) == WriteReportFile(*document)) &&
                     fileError.line == error.line,
                 "le fichier ne se lit pas comme son texte");
  KED_FUZZ_CHECK(fuzz::FolderContents(sandbox.path()).size() == 1 && fuzz::FileBytes(file) == text,
                 "la lecture a écrit");
  return 0;
}
