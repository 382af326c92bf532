#pragma once
// The printed forms of ked-cli gana: drawn by the report windows' engine, so
// they exist only where the windows are built (src/scales/cli/ui/GanaPdfCli.cpp
// installs them); the text output of the command is core.
#include <array>
#include <ostream>
#include <string>

#include "scales/GanaTimes.h"

namespace ked::cli {

// What the GaNa window hands its two templates.
struct GanaPrintout {
  std::array<std::string, 3> teams, tables;
  GanaSchedule schedule;
  std::string start;  // "14:00:00"
  int boards = 14;
  bool halfTime = false;
  bool cards = false;  // the table cards (ghanafm.frf), else the route sheets (ghanagk.frf)
};

using GanaPdfPrinter = int (*)(const GanaPrintout& printout, const std::string& pdfPath,
                               std::ostream& err);

}  // namespace ked::cli
