// ked-cli archive pack | unpack | list: the template archive from the command line.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "backup/ArchiveListing.h"
#include "backup/ArchiveMessages.h"
#include "backup/BackupFile.h"
#include "cli/CliRegistry.h"
#include "platform/FileIO.h"
#include "platform/HeadlessPlatform.h"

namespace {

// The archive's message boxes on the terminal; a question is answered on
// standard input ("OK" unless the line is "Annuler" or input has ended).
class ConsolePlatform : public ked::HeadlessPlatform {
 public:
  explicit ConsolePlatform(std::ostream& err) : err_(err) {}
  ked::MessageButton MessageBox(ked::MessageKind kind, const std::string& text,
                                ked::MessageButtons buttons) override {
    err_ << ked::MessageKindTitle(kind) << " : " << text << '\n';
    if (!(buttons & ked::BtnCancel)) return ked::BtnOk;
    err_ << "[OK / Annuler] ? " << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer) || answer == "Annuler") return ked::BtnCancel;
    return ked::BtnOk;
  }
  void ShowMessage(const std::string& text) override { err_ << text << '\n'; }

 private:
  std::ostream& err_;
};

using namespace ked::cli;

const CommandSyntax kPack{
    "archive pack", "ARCHIVE FICHIER...", {}, {{"ARCHIVE"}, {"FICHIER"}}, 2, SIZE_MAX};
const CommandSyntax kUnpack{
    "archive unpack", "ARCHIVE DOSSIER", {}, {{"ARCHIVE"}, {"DOSSIER"}}, 2, 2};
const CommandSyntax kList{"archive list", "ARCHIVE   (nom, date, taille)", {}, {{"ARCHIVE"}}, 1, 1};

int Pack(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& args = arguments.Positionals();
  ConsolePlatform platform(err);
  ked::backup::TBackupFile archive(platform);
  std::string title = args[0];
  const std::size_t slash = title.find_last_of('/');
  if (slash != std::string::npos) title.erase(0, slash + 1);
  archive.BackupTitle = title;
  const std::vector<std::string> files(args.begin() + 1, args.end());
  return archive.BackupFiles(files, args[0]) ? 0 : 1;
}

int Unpack(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const std::vector<std::string>& args = arguments.Positionals();
  if (!ked::FileExists(args[0])) {
    err << "archive absente : " << args[0] << '\n';
    return 1;
  }
  ConsolePlatform platform(err);
  ked::backup::TBackupFile archive(platform);
  if (archive.RestoreArchive(args[0], ked::JoinPath(args[1], ""))) return 0;
  if (ked::backup::EndsCommand(archive.LastError()))
    platform.MessageBox(ked::MessageKind::Error, archive.LastMessage(), ked::BtnOk);
  return 1;
}

int List(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  ConsolePlatform platform(err);
  const std::string& path = arguments.Positionals()[0];
  const auto listing = ked::backup::ListArchive(path, platform);
  for (const auto& e : listing.entries)
    out << e.name << '\t' << ked::backup::FormatDosDate(e.dosDate) << '\t' << e.size << '\n';
  if (listing.outcome.error != ked::backup::BackupError::None)
    err << "Erreur : " << ked::backup::RestoreFailureMessage(listing.outcome, path) << '\n';
  return listing.outcome.ok() ? 0 : 1;
}

static Registrar packReg{kPack, Pack};
static Registrar unpackReg{kUnpack, Unpack};
static Registrar listReg{kList, List};

}  // namespace
