#include "backup/ArchiveMessages.h"

namespace ked::backup {
namespace {

std::string Damaged(const std::string& archivePath, const std::string& what) {
  return "L'archive " + archivePath + " est endommagée : " + what + ".";
}

// "l'entrée « appel.doc »", or any entry when the damage names none.
std::string Entry(const std::string& entry) {
  return entry.empty() ? std::string("une entrée") : "l'entrée « " + entry + " »";
}

}  // namespace

std::string RestoreFailureMessage(const WalkOutcome& outcome, const std::string& archivePath) {
  if (!outcome.writeMessage.empty()) return outcome.writeMessage;
  switch (outcome.error) {
    case BackupError::None:
      return "";
    case BackupError::CannotReadArchive:
      return "Impossible de lire l'archive " + archivePath +
             " : fichier illisible, ou en-tête incomplet ou endommagé.";
    case BackupError::CannotReadFile:
    case BackupError::InvalidArchiveType:
      return Damaged(archivePath, Entry(outcome.entry) + " est illisible ou incomplète");
    case BackupError::CompressionError:
      return Damaged(archivePath, "les données compressées de " + Entry(outcome.entry) +
                                      " ne peuvent pas être décompressées");
    case BackupError::MissingVolume:
      return "L'archive " + archivePath + " se poursuit dans le fichier " + outcome.volume +
             ", qui est introuvable.";
    case BackupError::CannotWriteArchive:
      break;
  }
  return Damaged(archivePath, Entry(outcome.entry) + " est illisible");
}

std::string BackupFailureMessage(BackupError error, const std::string& archivePath,
                                 const std::string& filePath) {
  switch (error) {
    case BackupError::None:
      return "";
    case BackupError::CannotReadFile:
      return "Impossible de lire le fichier " + filePath + " pour l'archive " + archivePath + ".";
    case BackupError::CompressionError:
      return "Impossible de compresser le fichier " + filePath + " dans l'archive " +
             archivePath + ".";
    default:
      break;
  }
  return "Impossible d'écrire l'archive " + archivePath + ".";
}

}  // namespace ked::backup
