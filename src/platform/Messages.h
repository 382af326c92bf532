#pragma once
#include <string>

namespace ked {

// "le fichier -> " + full path + " <- est manquant", shown in a plain message box.
inline std::string MissingFileMessage(const std::string& fullPath) {
  return "le fichier -> " + fullPath + " <- est manquant";
}

// When no program of the desktop opens a file: the director may open it himself.
inline std::string NoProgramMessage(const std::string& fullPath) {
  return "Aucun programme de l'ordinateur n'ouvre le fichier -> " + fullPath +
         " <-\nOuvrez-le vous-même depuis son dossier.";
}

}  // namespace ked
