/*
 * Pairs each window class name, with or without one of its control names, with a help number; an
 * empty control name stands for the window as a whole. The list is built once, on the first call.
 */
#include "shell/HelpTopics.h"

#include "shell/CommandTable.h"

namespace ked {

const std::vector<HelpTopic>& WindowHelpTopics() {
  static const std::vector<HelpTopic> topics = {
      {"TUtilFMod", "", kHelpConfiguration},
      {"TUtilFMod", "PanelImprimes", 11},
      {"TUtilFMod", "PanelEnregistrement", 12},
      {"TPoulFPrg", "", kHelpPool},
      {"TPoulFPrg", "Button1", 21},  // the import of the team list
      {"TFUtil_Equilibre", "", kHelpBalancing},
      {"TFUtil_Equilibre", "Optimisation", 31},
      {"TOrga_FOrga", "", 40},
      {"TOrga_FOrga", "PanelHoraires", kHelpTimetable},
      {"TOrga_FOrga", "PanelPatton", kHelpPatton},
      {"TOrga_FOrga", "PanelRepartition", 43},
      {"TFMouvChoix", "", kHelpMovements},
      {"TUtil_FPV", "", kHelpVp},
      {"TUtilGhaF", "", kHelpGana},
      {"TApropos", "", 1},
  };
  return topics;
}

}  // namespace ked
