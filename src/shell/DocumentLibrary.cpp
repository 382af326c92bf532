/*
 * Opens documents of the program's folder and moves the form templates between the folder and the
 * template archive. Before an export, the folder is checked for owner files of the watched
 * templates. The export then restores only the requested file into the write folder, names it in a
 * box and opens it. A save asks for confirmation, collects the six templates' read paths, asks
 * again if any are absent, and backs them up at maximum compression into the archive's write path.
 * Each failing step shows its message and stops.
 */
#include "shell/DocumentLibrary.h"

#include <vector>

#include "backup/BackupFile.h"
#include "platform/FileIO.h"
#include "platform/Messages.h"
#include "platform/NoCaseFile.h"

namespace ked {
namespace {

// The templates the word processor may hold open, each with the owner files
// it leaves beside them: Word's "~$" name, the same with the template's
// extension, and LibreOffice's lock file.
struct WatchedTemplate {
  const char* name;
  // Owner file names are looked for as listed, in the order given.
  std::vector<const char*> ownerFiles;
};

// The list is built once, on the first call.
const std::vector<WatchedTemplate>& WatchedTemplates() {
  static const std::vector<WatchedTemplate> watched = {
      {"Appel", {"~$Appel", "~$Appel.doc", ".~lock.Appel.doc#"}},
      {"crendarb", {"~$endarb", "~$endarb.doc", ".~lock.crendarb.doc#"}},
      {"DocumentComptable",
       {"~$ocumentComptable", "~$ocumentComptable.xls", "~$DocumentComptable.xls",
        ".~lock.DocumentComptable.xls#"}},
      {"commis", {"~$commis", "~$commis.doc", ".~lock.commis.doc#"}},
  };
  return watched;
}

// The six templates, in the order they are stored.
const std::vector<std::string> kTemplateFiles = {
    "appel.doc", "crendarb.doc", "ProblemeArbitrage.doc", "FicheArbitrage.xls",
    "DocumentComptable.xls", "commis.doc"};

bool OwnerFileExists(const std::string& folder, const std::string& name) {
  return FileExists(PathNoCase(folder, name));
}

// Each "\r\r" pair puts a blank line between the box's lines.
std::string InUseMessage(const std::string& templateName) {
  return "Le Fichier " + templateName + " est actuellement en cours \r\r" +
         "d'utilisation avec le logiciel Word, \r\r" + "l'enregistrer sous ..un autre nom ..\r\r" +
         " dans Word !";
}

std::string ExportedMessage(const std::string& path) {
  return std::string("Votre programme Word ou Excel devrait démarrer\r\r") +
         "penser à enregistrer dans votre\r\r" + "dossier habituel le fichier\r\r" + path;
}

std::string AbsentFromArchiveMessage(const std::string& fileName, const std::string& archivePath) {
  return "Le modèle " + fileName + " est absent de l'archive " + archivePath + ".";
}

const char* kArchiveMissingMessage =
    "Le Fichier Util_Ked.bck n'est pas\r\rdans le répertoire dr l'executable";

std::string SaveConfirmation() {
  const char* lines[] = {
      "Les fichiers au format Word et Excel",
      "appel.doc            : formulaire d'appel ",
      "crendarb.doc         : Compte rendu d'arbitrage",
      "ProblemeArbitrage.doc: remonter ",
      "DocumentComptable.xls: Document comptable",
      "FicheArbitrage.xls   : Mémoire de frais d'arbitrage",
      "commis.doc           : Document pour membres",
      "                              de commission d'appel",
  };
  std::string text;
  // Each line is followed by "\r\r", and the closing sentence comes last without one.
  for (const char* line : lines) text += std::string(line) + "\r\r";
  return text + " doivent être dans le répertoire de Util_Ked";
}

}  // namespace

std::string MissingTemplatesQuestion(const std::vector<std::string>& missing) {
  // Exactly one name gets the singular heading. Any other count, an empty list included, gets the
  // plural.
  std::string text = missing.size() == 1
                         ? "Ce fichier est absent du répertoire de Util_Ked :\n\n"
                         : "Ces fichiers sont absents du répertoire de Util_Ked :\n\n";
  // Each name goes on its own line, indented four spaces, in the order given.
  for (const std::string& name : missing) text += "    " + name + "\n";
  return text + "\nLa nouvelle archive Util_Ked.bck ne les contiendra plus.\n\n"
                "Remplacer l'archive quand même ?";
}

void OpenDocument(Platform& platform, const ProgramFiles& files, const std::string& fileName,
                  bool presenceTest) {
  // Without the presence test, the shell open is tried even when the path does not exist.
  const std::string path = files.Read(fileName);
  if (presenceTest && !FileExists(path)) {
    platform.ShowMessage(MissingFileMessage(path));
    return;
  }
  platform.ShellOpen(path);
}

bool CheckTemplatesNotInUse(Platform& platform, const ProgramFiles& files) {
  // The word processor leaves its owner file beside the copy it has open.
  for (const WatchedTemplate& t : WatchedTemplates()) {
    for (const char* owner : t.ownerFiles) {
      // The check runs in the write folder, where exports land. It stops at the first owner file
      // found and gives one warning naming that template.
      if (OwnerFileExists(files.WriteFolder(), owner)) {
        platform.MessageBox(MessageKind::Warning, InUseMessage(t.name), BtnOk);
        return false;
      }
    }
  }
  return true;
}

void ExportTemplate(Platform& platform, const ProgramFiles& files, const std::string& fileName) {
  // Any open watched template blocks the export, not only the one requested.
  if (!CheckTemplatesNotInUse(platform, files)) return;
  // The archive is read through the read path, while SaveTemplates writes it through the write
  // path.
  const std::string archivePath = files.Read(kTemplateArchiveName);
  if (!FileExists(archivePath)) {
    platform.MessageBox(MessageKind::Error, kArchiveMissingMessage, BtnOk);
    return;
  }
  // Only the form asked leaves the archive: whatever else it holds (a
  // configuration, a program) never lands in the folder.
  const std::string target = files.WriteFolder();
  backup::TBackupFile archive(platform);
  // The list holds only the requested name.
  const bool restored = archive.RestoreFiles(archivePath, target, {fileName});
  // Errors that EndsCommand picks out get their message and stop, and they are checked before the
  // return value.
  if (backup::EndsCommand(archive.LastError())) {
    platform.MessageBox(MessageKind::Error, archive.LastMessage(), BtnOk);
    return;
  }
  if (!restored) return;  // the archive's own box has said why
  // The restore succeeded but extracted nothing, so the archive lacks that name.
  if (archive.RestoredFiles().empty()) {
    platform.MessageBox(MessageKind::Error, AbsentFromArchiveMessage(fileName, archivePath), BtnOk);
    return;
  }
  // The restored copy may bear the archive's lower-case name.
  const std::string path = PathNoCase(target, fileName);
  // The box names the full path before the file is handed to the desktop.
  platform.MessageBox(MessageKind::Warning, ExportedMessage(path), BtnOk);
  platform.ShellOpen(path);
}

bool SaveTemplates(Platform& platform, const ProgramFiles& files) {
  // Any answer but OK, Cancel or closing the box, ends the save with false.
  if (platform.MessageBox(MessageKind::Confirmation, SaveConfirmation(), BtnOk | BtnCancel) !=
      BtnOk)
    return false;
  std::vector<std::string> templates, missing;
  for (const std::string& name : kTemplateFiles) {
    templates.push_back(files.Read(name));
    // A missing name is recorded while its path still stays in the list handed to BackupFiles.
    if (!FileExists(templates.back())) missing.push_back(name);
  }
  // An archive without a form loses it for good: the director decides.
  if (!missing.empty() &&
      platform.MessageBox(MessageKind::Confirmation, MissingTemplatesQuestion(missing),
                          BtnYes | BtnNo) != BtnYes)
    return false;
  backup::TBackupFile archive(platform);
  archive.BackupTitle = kTemplateArchiveName;
  // The title and compression are set before BackupFiles, which writes to the write-side path of
  // the archive.
  archive.Compression = backup::CompressionLevel::clMax;
  if (archive.BackupFiles(templates, files.Write(kTemplateArchiveName))) return true;
  // Any failure of the backup gets this one generic message.
  platform.ShowMessage("L'enregistrement n'a pas eu lieu");
  return false;
}

}  // namespace ked
