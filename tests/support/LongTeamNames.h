#pragma once
// A federation export of eight teams whose club, captain and team name make
// up to 70 characters, the longest the pool's printouts must hold whole.
#include <string>

#include "platform/Cp1252.h"

namespace ked::test {

inline std::string LongNamesTeamList() {
  const char* const teams[][3] = {
      {"Bridge Club d'Orléans", "CHÂTEAU-BÉNÉZIT", "Équipe Château-Bénézit de Loire"},
      {"Cercle de Bridge de Saint-Étienne-du-Rouvray", "LEFÈVRE-DUQUESNOY", "Équipe"},
      {"Association Bridge Châlons-en-Champagne", "MÜLLER-ÉCHEVERRÍA", "Équipe Géant"},
      {"Bridge Club du Pays de Fontainebleau-Avon", "GRÉGOIRE-ŒUVRARD", "Les Espoirs"},
  };
  std::string file =
      "Fichier exporté du site de la fédération\r\n#INTITULE\r\n"
      "PAS;2026;B;12;Interclubs Division Nationale 2;Poule B;A\r\n\r\n#INSCRITS_GROUPE\r\n";
  for (int i = 1; i <= 8; ++i) {
    const auto& team = teams[i % 4];
    file += std::to_string(i) + ";" + std::to_string(1200 + i) + ";" + std::to_string(400 - i) +
            ";" + std::to_string(380 + i) + ";" + std::to_string(10100 + i) + ";L00" +
            std::to_string(i) + ";2026;" + team[0] + ";" + team[1] + ";" + team[2] + "\r\n";
  }
  return Utf8ToCp1252(file + "#FIN\r\n");
}

}  // namespace ked::test
