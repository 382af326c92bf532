#include "shell/HelpTopics.h"

namespace ked {

const std::vector<HelpTopic>& WindowHelpTopics() {
  static const std::vector<HelpTopic> topics = {
      {"TUtilFMod", "", 10},
      {"TUtilFMod", "PanelImprimes", 11},
      {"TUtilFMod", "PanelEnregistrement", 12},
      {"TPoulFPrg", "", 20},
      {"TPoulFPrg", "Button1", 21},  // the import of the team list
      {"TFUtil_Equilibre", "", 30},
      {"TFUtil_Equilibre", "Optimisation", 31},
      {"TOrga_FOrga", "", 40},
      {"TOrga_FOrga", "PanelHoraires", 41},
      {"TOrga_FOrga", "PanelPatton", 42},
      {"TOrga_FOrga", "PanelRepartition", 43},
      {"TFMouvChoix", "", 50},
      {"TUtil_FPV", "", 60},
      {"TUtilGhaF", "", 70},
      {"TApropos", "", 1},
  };
  return topics;
}

}  // namespace ked
