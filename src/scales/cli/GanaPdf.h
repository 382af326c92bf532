#pragma once
// The printed forms of ked-cli gana: drawn by the report windows' engine, so
// they exist only where the windows are built (src/scales/cli/ui/GanaPdfCli.cpp
// installs them); the text output of the command is core.
#include <ostream>
#include <string>

#include "platform/LocaleFormat.h"
#include "scales/GanaSession.h"

namespace ked::cli {

// What the GaNa window hands its two templates: its session's values.
struct GanaPrintout {
  GanaSession session;
  LocaleFormat locale = LocaleFormat::French();
  bool cards = false;  // the table cards (ghanafm.frf), else the route sheets (ghanagk.frf)
};

using GanaPdfPrinter = int (*)(const GanaPrintout& printout, const std::string& pdfPath,
                               std::ostream& err);

}  // namespace ked::cli
