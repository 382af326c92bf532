// The template archive (".bck", a download or a disk may damage it): every input
// is listed, restored whole into a fresh folder, and restored for one form
// alone, as the exports do. Nothing may be written beside the target folder,
// the archive is never written, the target holds plain files only, each under
// a plain name that the restore says it wrote, and the export of one form
// writes that form alone.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "backup/ArchiveListing.h"
#include "backup/BackupFile.h"
#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/HeadlessPlatform.h"

namespace {
namespace fs = std::filesystem;
using ked::fuzz::Sandbox;

// Answers "Annuler" to every question (the next volume) and shows nothing.
class SilentPlatform : public ked::HeadlessPlatform {
 public:
  ked::MessageButton MessageBox(ked::MessageKind, const std::string&,
                                ked::MessageButtons buttons) override {
    return buttons & ked::BtnCancel ? ked::BtnCancel : ked::BtnOk;
  }
  void ShowMessage(const std::string&) override {}
};

std::string Lower(const std::string& name) {
  std::string lower = ked::Utf8ToCp1252(name);
  for (char& c : lower) c = static_cast<char>(ked::Cp1252ToLower(static_cast<unsigned char>(c)));
  return lower;
}

// What a restore left in `target`: plain files, each one it says it wrote.
void CheckRestored(const fs::path& target, const std::vector<std::string>& restored) {
  std::set<std::string> said;
  for (const std::string& name : restored) {
    KED_FUZZ_CHECK(!name.empty() && name.find_first_of("/\\:") == std::string::npos,
                   "nom restauré qui n'est pas un simple nom : " + name);
    said.insert(Lower(name));
  }
  std::error_code ec;
  if (!fs::exists(target, ec)) return;
  for (const auto& e : fs::directory_iterator(target, ec)) {
    KED_FUZZ_CHECK(e.is_regular_file() && !e.is_symlink(),
                   "autre chose qu'un fichier restauré : " + e.path().string());
    const std::string name = ked::Utf8FromPath(e.path().filename());
    KED_FUZZ_CHECK(said.count(Lower(name)) == 1, "fichier restauré sans être annoncé : " + name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string bytes = ked::fuzz::Bytes(data, size);
  const std::string archive = sandbox.File("Util_Ked.bck");
  const fs::path all = sandbox.path() / "tout";
  const fs::path one = sandbox.path() / "export";
  KED_FUZZ_CHECK(ked::WriteFileBytes(archive, bytes), "archive non écrite dans le bac à sable");
  SilentPlatform platform;

  const ked::backup::ArchiveListing listing = ked::backup::ListArchive(archive, platform);
  for (const auto& entry : listing.entries) {
    KED_FUZZ_CHECK(ked::fuzz::IsUtf8(entry.name), "nom d'entrée listé en UTF-8 mal formé");
    KED_FUZZ_CHECK(entry.size >= 0, "taille d'entrée négative");
  }

  ked::backup::TBackupFile restorer(platform);
  const bool whole = restorer.RestoreArchive(archive, ked::Utf8FromPath(all) + "/");
  // (A restore cancelled at the next volume's question fails without an error.)
  KED_FUZZ_CHECK(!whole || restorer.LastError() == ked::backup::BackupError::None,
                 "restauration réussie avec une erreur");
  CheckRestored(all, restorer.RestoredFiles());

  ked::backup::TBackupFile exporter(platform);
  exporter.RestoreFiles(archive, ked::Utf8FromPath(one) + "/", {"appel.doc"});
  CheckRestored(one, exporter.RestoredFiles());
  for (const std::string& name : exporter.RestoredFiles())
    KED_FUZZ_CHECK(Lower(name) == "appel.doc", "l'export d'un formulaire en a écrit un autre : " + name);

  std::error_code ec;
  for (const auto& e : fs::directory_iterator(sandbox.path(), ec)) {
    const std::string name = e.path().filename().string();
    KED_FUZZ_CHECK(name == "Util_Ked.bck" || name == "tout" || name == "export",
                   "écrit hors du dossier cible : " + name);
  }
  KED_FUZZ_CHECK(ked::fuzz::FileBytes(archive) == bytes, "l'archive a été écrite");
  return 0;
}
