#include "balancing/ui/BalancingReportFields.h"

#include <string>

namespace ked {

std::vector<ReportField> BalancingReportFields() {
  std::vector<ReportField> fields = {{"NbTables", "10"}, {"NbTours", "9"}, {"NbSeances", "1"},
                                     {"Serpent", "Serpentin Optimisé"}, {"Moyen", "105,50"},
                                     {"Ecart", "3,25"}};
  // Per pair: its number E, then the sums S, SS, SSS and the missed ranks M.
  for (const char* prefix : {"E", "S", "SS", "SSS", "M"})
    for (int pair = 1; pair <= 17; ++pair)
      fields.push_back({prefix + std::to_string(pair), std::to_string(pair)});
  return fields;
}

}  // namespace ked
