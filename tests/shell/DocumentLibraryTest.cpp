/*
 * Checks saving and restoring the installation's form templates against a fake platform that
 * records message boxes, messages and shell opens and replays scripted button answers. A save asks
 * for confirmation, then packs the forms found in the program folder into the archive
 * Util_Ked.bck. An export restores only the asked form from that archive, whatever its case, and
 * opens it. Each test starts from the six forms copied from the source tree. Most tests call
 * Save() first so an archive exists, then alter the folder and compare boxes, opened paths and
 * bytes on disk. Disk faults are injected per file name and last only for their scope.
 */
#include "shell/DocumentLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <utility>

#include "../backup/ArchiveBytes.h"
#include "platform/FileIO.h"
#include "platform/NoCaseFile.h"
#include "platform/FileSystem.h"
#include "platform/WholeFile.h"
#include "support/FakePlatform.h"
#include "support/FileFaultScope.h"
#include "support/SameFile.h"
#include "support/TempDir.h"

namespace ked {
namespace {
namespace fs = std::filesystem;
using test::FakePlatform;
using test::TempDir;

// Order matters: archive entries are checked in this order, and the missing-forms question lists
// names in it too ("FicheArbitrage.xls" before "commis.doc").
const std::vector<std::string> kForms = {"appel.doc", "crendarb.doc", "ProblemeArbitrage.doc",
                                         "FicheArbitrage.xls", "DocumentComptable.xls",
                                         "commis.doc"};

// Compared whole against the box text, so it must match the library's message byte for byte.
const char* kMissingArchive =
    "Le Fichier Util_Ked.bck n'est pas\r\rdans le répertoire dr l'executable";

// Archive entries are compared against the lower-cased full path, so "ProblemeArbitrage.doc" is
// expected as folder + "problemearbitrage.doc", lower-cased.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The warning shown before an exported form is opened ends with that form's full path.
std::string ExportedText(const std::string& path) {
  return "Votre programme Word ou Excel devrait démarrer\r\rpenser à enregistrer dans votre\r\r"
         "dossier habituel le fichier\r\r" + path;
}

// A program folder holding the six forms of the installation.
class DocumentLibrary : public ::testing::Test {
 protected:
  // No archive exists until a test calls Save or writes one itself.
  void SetUp() override {
    for (const auto& form : kForms) CopyForm(form);
  }
  // overwrite_existing lets a form be copied again over one a test has changed.
  void CopyForm(const std::string& form) {
    fs::copy_file(std::string(KED_SOURCE_DIR) + "/forms/" + form, folder + form,
                  fs::copy_options::overwrite_existing);
  }
  // Answers the one confirmation with OK and then clears the recorded calls, so each test counts
  // only the boxes of its own steps.
  void Save() {
    platform.boxAnswers = {BtnOk};
    ASSERT_TRUE(SaveTemplates(platform, folder));
    platform.Clear();
  }
  // Missing files read as distinct placeholders, so a comparison with them fails visibly instead
  // of throwing.
  std::string Archive() const { return ReadFileBytes(folder + "Util_Ked.bck").value_or(""); }
  std::string FormBytes(const std::string& form) const {
    return ReadFileBytes(std::string(KED_SOURCE_DIR) + "/forms/" + form).value_or("<none>");
  }
  std::string Bytes(const std::string& name) const {
    return ReadFileBytes(folder + name).value_or("<absent>");
  }
  // (kind, text) of every box, and every path opened.
  std::vector<std::pair<MessageKind, std::string>> Boxes() const {
    std::vector<std::pair<MessageKind, std::string>> boxes;
    for (const auto& c : platform.CallsOf("MessageBox")) boxes.emplace_back(c.kind, c.text);
    return boxes;
  }
  std::vector<std::string> Opened() const {
    std::vector<std::string> paths;
    for (const auto& c : platform.CallsOf("ShellOpen")) paths.push_back(c.text);
    return paths;
  }
  // The names in the folder that spell this one in any case, as they are on disk.
  std::vector<std::string> NamesLike(const std::string& lowerCaseName) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      std::string name = entry.path().filename().string(), lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lower == lowerCaseName) names.push_back(name);
    }
    return names;
  }

  TempDir dir;
  // dir is declared first so that it is built before folder is taken from it. Paths throughout are
  // built as folder + name.
  const std::string folder = dir.Folder();
  FakePlatform platform;
};

// Only one call is expected: a confirmation with OK and Cancel. The archive starts with the length
// 12 and the 12 characters of "Util_Ked.bck" (bytes 0 to 15). Bytes 16 to 23 hold the summed form
// sizes and the count 6, and the last four bytes hold 0, each as Int32Bytes encodes it.
TEST_F(DocumentLibrary, SaveAsksThenStoresTheSixTemplates) {
  platform.boxAnswers = {BtnOk};
  ASSERT_TRUE(SaveTemplates(platform, folder));
  ASSERT_EQ(platform.calls.size(), 1u);
  const auto& box = platform.calls[0];
  EXPECT_EQ(box.kind, MessageKind::Confirmation);
  EXPECT_EQ(box.buttons, BtnOk | BtnCancel);
  EXPECT_EQ(box.text,
            "Les fichiers au format Word et Excel\r\r"
            "appel.doc            : formulaire d'appel \r\r"
            "crendarb.doc         : Compte rendu d'arbitrage\r\r"
            "ProblemeArbitrage.doc: remonter \r\r"
            "DocumentComptable.xls: Document comptable\r\r"
            "FicheArbitrage.xls   : Mémoire de frais d'arbitrage\r\r"
            "commis.doc           : Document pour membres\r\r"
            "                              de commission d'appel\r\r"
            " doivent être dans le répertoire de Util_Ked");

  const std::string bytes = Archive();
  // total adds the sizes of the source forms and must equal the header's 32-bit size field.
  std::int32_t total = 0;
  for (const auto& form : kForms) total += static_cast<std::int32_t>(FormBytes(form).size());
  EXPECT_EQ(bytes.substr(0, 16), backup::test::Int32Bytes(12) + "Util_Ked.bck");
  EXPECT_EQ(bytes.substr(16, 8), backup::test::Int32Bytes(total) + backup::test::Int32Bytes(6));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), backup::test::Int32Bytes(0));
  const auto archive = backup::test::ArchiveParser(bytes).Parse();
  ASSERT_EQ(archive.entries.size(), 6u);
  for (std::size_t i = 0; i < kForms.size(); ++i) {
    EXPECT_EQ(archive.entries[i].name, Lower(folder + kForms[i]));
    EXPECT_EQ(archive.entries[i].Data(), FormBytes(kForms[i]));
  }
}

// Only the confirmation box is shown, and no archive file is created.
TEST_F(DocumentLibrary, SaveCancelledWritesNothing) {
  EXPECT_FALSE(SaveTemplates(platform, folder));  // unscripted: "Annuler"
  EXPECT_FALSE(FileExists(folder + "Util_Ked.bck"));
  EXPECT_EQ(platform.calls.size(), 1u);
}

// For each write fault on the archive, the save fails and the second box is an error naming the
// archive path. Exactly one message says the save did not happen, and the old archive is left
// whole.
TEST_F(DocumentLibrary, SaveThatFailsSaysSo) {
  Save();
  const std::string old = Archive();
  // Changing a form means a new archive would differ from the old one, so the equality check at
  // the end shows the old one survived.
  ASSERT_TRUE(WriteFileBytes(folder + "commis.doc", "nouveau"));
  for (FileFault f : test::kWriteFaults) {
    SCOPED_TRACE(test::FileFaultName(f));
    platform.Clear();
    platform.boxAnswers = {BtnOk};
    {
      // The fault is lifted at the closing brace, before the checks read the archive back.
      test::FileFaultScope fault(f, "Util_Ked.bck");
      EXPECT_FALSE(SaveTemplates(platform, folder));
    }
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].first, MessageKind::Error);
    // rfind at position 0 is a prefix test, because the reason after " : " depends on the fault.
    EXPECT_EQ(boxes[1].second.rfind(
                  "Impossible d'enregistrer le fichier " + folder + "Util_Ked.bck : ", 0),
              0u)
        << boxes[1].second;
    ASSERT_EQ(platform.Count("ShowMessage"), 1u);
    EXPECT_EQ(platform.CallsOf("ShowMessage")[0].text, "L'enregistrement n'a pas eu lieu");
    EXPECT_EQ(Archive(), old);  // the old archive, whole
  }
}

// A form missing from the folder would be lost from the archive: the director
// is told which and asked; "Non" keeps the old archive as it is.
TEST_F(DocumentLibrary, SaveWithAMissingFormNamesItAndAsks) {
  // The two removed forms are named in the question in kForms order, each on its own indented
  // line, with Yes and No buttons. Declining shows no failure message and keeps the old archive.
  Save();
  const std::string old = Archive();
  fs::remove(folder + "commis.doc");
  fs::remove(folder + "FicheArbitrage.xls");
  platform.boxAnswers = {BtnOk, BtnNo};
  EXPECT_FALSE(SaveTemplates(platform, folder));
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].first, MessageKind::Confirmation);
  EXPECT_EQ(boxes[1].second, MissingTemplatesQuestion({"FicheArbitrage.xls", "commis.doc"}));
  EXPECT_NE(boxes[1].second.find("    FicheArbitrage.xls\n    commis.doc\n"), std::string::npos);
  EXPECT_EQ(platform.CallsOf("MessageBox")[1].buttons, BtnYes | BtnNo);
  EXPECT_EQ(platform.Count("ShowMessage"), 0u);
  EXPECT_EQ(Archive(), old);
}

// The other forms, perhaps being filled in, are left as they are.
TEST_F(DocumentLibrary, ExportRestoresTheTemplateAskedAloneThenOpensIt) {
  // Overwriting all six forms shows that only the asked one comes back from the archive.
  Save();
  for (const auto& form : kForms) ASSERT_TRUE(WriteFileBytes(folder + form, "rempli"));
  ExportTemplate(platform, folder, "crendarb.doc");
  for (const auto& form : kForms)
    EXPECT_EQ(Bytes(form), form == "crendarb.doc" ? FormBytes(form) : "rempli") << form;
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0], std::make_pair(MessageKind::Warning, ExportedText(folder + "crendarb.doc")));
  EXPECT_EQ(platform.CallsOf("MessageBox")[0].buttons, BtnOk);
  EXPECT_EQ(Opened(), std::vector<std::string>{folder + "crendarb.doc"});
}

// "Appel.doc" and the stored "appel.doc" are one template, whatever the file system.
TEST_F(DocumentLibrary, ExportFindsTheTemplateWithoutRegardToCase) {
  Save();
  // After the rename, the folder holds a mixed-case spelling with different bytes, so the restore
  // must replace that file rather than add a lower-case one beside it.
  fs::rename(folder + "appel.doc", folder + "Appel.doc");
  ASSERT_TRUE(WriteFileBytes(folder + "Appel.doc", "ancien"));
  ExportTemplate(platform, folder, "Appel.doc");
  EXPECT_EQ(Bytes("Appel.doc"), FormBytes("appel.doc"));
  EXPECT_EQ(NamesLike("appel.doc").size(), 1u);  // no second file beside "Appel.doc"
#ifdef _WIN32
  // Windows may keep either spelling of the one file.
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(LowerCaseName(Opened()[0]), LowerCaseName(folder + "Appel.doc"));
#else
  EXPECT_EQ(Opened(), std::vector<std::string>{folder + "Appel.doc"});
#endif

  platform.Clear();
  // With both files gone, restoring ProblemeArbitrage.doc must not bring appel.doc back.
  fs::remove(folder + "Appel.doc");
  fs::remove(folder + "ProblemeArbitrage.doc");
  ExportTemplate(platform, folder, "ProblemeArbitrage.doc");
  // Restored under its stored, lower-case name, and found there.
  EXPECT_EQ(Bytes("problemearbitrage.doc"), FormBytes("ProblemeArbitrage.doc"));
  EXPECT_TRUE(NamesLike("appel.doc").empty());
  // The restored file, under either spelling where the file system ignores case.
  ASSERT_EQ(Opened().size(), 1u);
  // fs::equivalent compares the files themselves, so either spelling passes where case is ignored.
  EXPECT_TRUE(fs::equivalent(Opened()[0], folder + "problemearbitrage.doc"));
}

// Answering Yes stores only five entries. Exporting commis.doc then reports it absent from the
// archive, restores nothing else (appel.doc stays removed) and opens nothing.
TEST_F(DocumentLibrary, TemplateLeftOutOfTheArchiveIsStillAskedFor) {
  fs::remove(folder + "commis.doc");
  platform.boxAnswers = {BtnOk, BtnYes};  // stored without it, as the director chose
  ASSERT_TRUE(SaveTemplates(platform, folder));
  EXPECT_EQ(platform.CallsOf("MessageBox")[1].text, MissingTemplatesQuestion({"commis.doc"}));
  platform.Clear();
  EXPECT_EQ(backup::test::ArchiveParser(Archive()).Parse().entries.size(), 5u);
  fs::remove(folder + "appel.doc");
  ExportTemplate(platform, folder, "commis.doc");
  EXPECT_FALSE(FileExists(folder + "appel.doc"));
  EXPECT_FALSE(FileExists(folder + "commis.doc"));
  // Said so, rather than asking the shell to open a file that is not there.
  EXPECT_EQ(Boxes(), (std::vector<std::pair<MessageKind, std::string>>{
                         {MessageKind::Error, "Le modèle commis.doc est absent de l'archive " +
                                                  folder + "Util_Ked.bck."}}));
  EXPECT_TRUE(Opened().empty());
}

// With no archive, each form name in any case gives only the missing-archive error and opens
// nothing.
TEST_F(DocumentLibrary, WithoutTheArchiveEveryExportSaysOnlyThat) {
  for (const char* file : {"Appel.doc", "crendarb.doc", "commis.doc", "DocumentComptable.xls",
                           "FicheArbitrage.xls", "ProblemeArbitrage.doc"}) {
    platform.Clear();
    ExportTemplate(platform, folder, file);
    EXPECT_EQ(Boxes(), (std::vector<std::pair<MessageKind, std::string>>{
                           {MessageKind::Error, kMissingArchive}}))
        << file;
    EXPECT_TRUE(Opened().empty());
  }
}

// Three bytes cannot hold the header, so the export stops at the unreadable-header error naming
// the archive.
TEST_F(DocumentLibrary, UnreadableHeaderEndsTheExport) {
  ASSERT_TRUE(WriteFileBytes(folder + "Util_Ked.bck", "EC2"));
  ExportTemplate(platform, folder, "Appel.doc");
  EXPECT_EQ(Boxes(), (std::vector<std::pair<MessageKind, std::string>>{
                         {MessageKind::Error, "Impossible de lire l'archive " + folder +
                                                  "Util_Ked.bck : fichier illisible, ou en-tête "
                                                  "incomplet ou endommagé."}}));
  EXPECT_TRUE(Opened().empty());
}

// A directory in place of crendarb.doc cannot be replaced by a file, so the restore fails.
// appel.doc, which was not asked for, keeps its filled bytes.
TEST_F(DocumentLibrary, HeldTemplateStopsTheRestore) {
  Save();
  ASSERT_TRUE(WriteFileBytes(folder + "appel.doc", "rempli"));
  fs::remove(folder + "crendarb.doc");
  fs::create_directory(folder + "crendarb.doc");  // cannot be replaced
  ExportTemplate(platform, folder, "crendarb.doc");
  // The template that could not be written is named, and why; the archive,
  // which is there, is not said to be missing.
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].first, MessageKind::Error);
  const std::string named = "Impossible d'enregistrer le fichier " + folder + "crendarb.doc : ";
  EXPECT_TRUE(boxes[0].second.starts_with(named)) << boxes[0].second;
  // Asking for more than one character past the prefix makes sure a reason follows the separator.
  EXPECT_GT(boxes[0].second.size(), named.size() + 1) << boxes[0].second;
  EXPECT_EQ(Bytes("appel.doc"), "rempli");
  EXPECT_TRUE(Opened().empty());
}

// A damaged archive is told as such, naming it and the damaged form, never
// as an archive missing from the folder.
TEST_F(DocumentLibrary, DamagedArchiveIsToldAsDamaged) {
  // Builds an archive whose only entry, named appel.doc, is followed by these pieces and must be
  // reported as an unreadable entry. The folder's appel.doc keeps its filled bytes.
  backup::test::ArchiveBuilder damaged;
  damaged.Header().Text("c:\\util_ked\\appel.doc").Int(0).Magic().StoredChunk("abc");
  ASSERT_TRUE(WriteFileBytes(folder + "Util_Ked.bck", damaged.bytes));
  ASSERT_TRUE(WriteFileBytes(folder + "appel.doc", "rempli"));
  ExportTemplate(platform, folder, "Appel.doc");
  EXPECT_EQ(Boxes(), (std::vector<std::pair<MessageKind, std::string>>{
                         {MessageKind::Error, "L'archive " + folder +
                                                  "Util_Ked.bck est endommagée : l'entrée "
                                                  "« appel.doc » est illisible ou incomplète."}}));
  EXPECT_EQ(Bytes("appel.doc"), "rempli");
  EXPECT_TRUE(Opened().empty());
}

// Whatever else an archive holds never reaches the folder: not the committee's
// configuration nor the help file (in any case), not the balancing memory, not
// a program that the assistance buttons would start.
TEST_F(DocumentLibrary, ExportWritesNothingButTheFormAsked) {
  // These files already exist, and the archive holds entries with the same names in other cases,
  // which must not overwrite them.
  const std::vector<std::pair<std::string, std::string>> kept = {
      {"Util_Ked.ini", "[Comite]\r\nNom=Belmorie\r\n"},
      {"Util_Ked.hlp", "aide"},
  };
  for (const auto& [name, bytes] : kept) ASSERT_TRUE(WriteFileBytes(folder + name, bytes));
  backup::test::ArchiveBuilder crafted;
  // Only appel.doc is asked for. The crendarb.doc entry is present too but must not replace the
  // filled form, and the other entries must not create any file.
  crafted.Header()
      .Entry("c:\\util_ked\\util_ked.ini", "[Comite]\r\nNom=Pirate\r\n")
      .Entry("c:\\util_ked\\UTIL_KED.HLP", "fausse aide")
      .Entry("c:\\util_ked\\equilibre.txt", "1;2;3")
      .Entry("c:\\util_ked\\AnyDesk.exe", "MZ")
      .Entry("c:\\util_ked\\appel.doc.exe", "MZ")
      .Entry("c:\\util_ked\\appel.doc", "formulaire")
      .Entry("c:\\util_ked\\crendarb.doc", "autre")
      .End();
  ASSERT_TRUE(WriteFileBytes(folder + "Util_Ked.bck", crafted.bytes));
  // Names are taken before crendarb.doc is rewritten. That file already exists, so the sorted
  // lists must match after the export.
  std::vector<std::string> namesBefore;
  for (const auto& e : fs::directory_iterator(folder))
    namesBefore.push_back(e.path().filename().string());
  ASSERT_TRUE(WriteFileBytes(folder + "crendarb.doc", "rempli"));

  ExportTemplate(platform, folder, "Appel.doc");
  EXPECT_EQ(Bytes("appel.doc"), "formulaire");
  EXPECT_EQ(Bytes("crendarb.doc"), "rempli");
  for (const auto& [name, bytes] : kept) EXPECT_EQ(Bytes(name), bytes) << name;
  std::vector<std::string> namesAfter;
  for (const auto& e : fs::directory_iterator(folder))
    namesAfter.push_back(e.path().filename().string());
  std::sort(namesBefore.begin(), namesBefore.end());
  std::sort(namesAfter.begin(), namesAfter.end());
  EXPECT_EQ(namesAfter, namesBefore);  // no file added
  EXPECT_EQ(Opened(), std::vector<std::string>{folder + "appel.doc"});
}

// Under every fault of the disk a template the restore cannot write stays as it
// was, whole, and the export says it failed, naming the template and the reason.
TEST_F(DocumentLibrary, ARestoreUnderAFaultKeepsEachTemplateWhole) {
  Save();
  // Each fault is paired with the errno whose FileErrorReason text the error must end with. The
  // size check makes sure the list covers every write fault.
  const std::pair<FileFault, int> faults[] = {{FileFault::Write, EIO},
                                              {FileFault::DiskFull, ENOSPC},
                                              {FileFault::Flush, EIO},
                                              {FileFault::Rename, EACCES}};
  ASSERT_EQ(std::size(faults), std::size(test::kWriteFaults));
  for (const auto& [f, reason] : faults) {
    SCOPED_TRACE(test::FileFaultName(f));
    platform.Clear();
    // Rewritten on each pass, so every fault starts from the same filled form.
    ASSERT_TRUE(WriteFileBytes(folder + "crendarb.doc", "compte rendu rempli"));
    {
      test::FileFaultScope fault(f, "crendarb.doc");
      ExportTemplate(platform, folder, "crendarb.doc");
    }
    EXPECT_EQ(Bytes("crendarb.doc"), "compte rendu rempli");
    EXPECT_EQ(Boxes(), (std::vector<std::pair<MessageKind, std::string>>{
                           {MessageKind::Error, "Impossible d'enregistrer le fichier " + folder +
                                                    "crendarb.doc : " + FileErrorReason(reason) +
                                                    "."}}));
    EXPECT_TRUE(Opened().empty());
    // No file whose name contains ".tmp" may be left in the folder after a failed restore.
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
          << entry.path();
  }
}

struct OwnerFileCase {
  const char* ownerFile;
  // An empty templateName marks an owner file that must not block.
  const char* templateName;  // "" when the file is no owner file
};

TEST_F(DocumentLibrary, OwnerFileOfAnOpenTemplateStopsTheExport) {
  // The table lists the owner-file spellings that block, including shortened ones such as
  // "~$endarb" for crendarb, forms of any case with or without an extension, and the
  // ".~lock.<name>#" form. "~$crendarb" and the two forms whose owner files are listed at the end
  // do not block. The warning names the template as given here, so "~$appel" still reports
  // "Appel".
  const OwnerFileCase cases[] = {
      {"~$Appel", "Appel"},
      {"~$endarb", "crendarb"},
      {"~$ocumentComptable", "DocumentComptable"},
      {"~$commis", "commis"},
      {"~$appel", "Appel"},                           // any case
      {"~$Appel.doc", "Appel"},                       // Word's own name
      {"~$endarb.doc", "crendarb"},
      {"~$DocumentComptable.xls", "DocumentComptable"},  // Excel's
      {".~lock.commis.doc#", "commis"},               // LibreOffice's
      {"~$crendarb", ""},
      {"~$ProblemeArbitrage.doc", ""},
      {"~$FicheArbitrage.xls", ""},
  };
  Save();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ownerFile);
    platform.Clear();
    ASSERT_TRUE(WriteFileBytes(folder + c.ownerFile, "owner"));
    // When blocked, an export also stops after a single box: appel.doc keeps its filled bytes and
    // nothing is opened.
    const bool free = CheckTemplatesNotInUse(platform, folder);
    EXPECT_EQ(free, std::string(c.templateName).empty());
    if (!free) {
      EXPECT_EQ(Boxes(), (std::vector<std::pair<MessageKind, std::string>>{
                             {MessageKind::Warning,
                              std::string("Le Fichier ") + c.templateName +
                                  " est actuellement en cours \r\rd'utilisation avec le logiciel "
                                  "Word, \r\rl'enregistrer sous ..un autre nom ..\r\r dans Word !"}}));
      ASSERT_TRUE(WriteFileBytes(folder + "appel.doc", "rempli"));
      platform.Clear();
      ExportTemplate(platform, folder, "Appel.doc");
      EXPECT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Bytes("appel.doc"), "rempli");  // nothing restored
      EXPECT_TRUE(Opened().empty());
    }
    // Removed so each case starts with no owner file in the folder.
    fs::remove(folder + c.ownerFile);
  }
}

// crendarb is named even though commis's owner file was written first, so the order of creation
// does not decide which template is reported.
TEST_F(DocumentLibrary, FirstTemplateInUseIsTheOneNamed) {
  ASSERT_TRUE(WriteFileBytes(folder + "~$commis", ""));
  ASSERT_TRUE(WriteFileBytes(folder + "~$endarb", ""));
  EXPECT_FALSE(CheckTemplatesNotInUse(platform, folder));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].second.rfind("Le Fichier crendarb est", 0), 0u);
}

// With false, the path is opened without any presence check, even for an absent file. With true, a
// missing file is reported by message instead of being opened.
TEST_F(DocumentLibrary, DocumentsOpenWithOrWithoutPresenceTest) {
  OpenDocument(platform, folder, "Charte.pdf", false);
  OpenDocument(platform, folder, "code.pdf", true);
  EXPECT_EQ(Opened(), std::vector<std::string>{folder + "Charte.pdf"});
  ASSERT_EQ(platform.Count("ShowMessage"), 1u);
  EXPECT_EQ(platform.CallsOf("ShowMessage")[0].text,
            "le fichier -> " + folder + "code.pdf <- est manquant");
}

// Documents copied from a Windows installation keep the case they had there.
TEST_F(DocumentLibrary, DocumentsAreFoundWithoutRegardToCase) {
  // Names differ from the asked ones in case, including accented letters. SameFile compares the
  // opened path with the file on disk by identity, whatever the spelling.
  struct Case {
    const char* onDisk;
    const char* asked;
  };
  for (const Case c : {Case{"Code.PDF", "code.pdf"}, Case{"rnc.pdf", "RNC.pdf"},
                       Case{"INFO_JOUEURS_CIGARETTES_TÉLÉPHONES.PDF",
                            "Info_joueurs_cigarettes_téléphones.pdf"}}) {
    platform.Clear();
    ASSERT_TRUE(WriteFileBytes(folder + c.onDisk, "%PDF-1.4\n"));
    OpenDocument(platform, folder, c.asked, true);
    ASSERT_EQ(Opened().size(), 1u) << c.asked;
    EXPECT_TRUE(test::SameFile(Opened()[0], folder + c.onDisk)) << c.asked;
    EXPECT_EQ(platform.Count("ShowMessage"), 0u) << c.asked;
  }
  // The archive too: an "UTIL_KED.BCK" is the template archive.
  Save();
  // An upper-case archive name must still be found by an export.
  fs::rename(PathFromUtf8(folder + "Util_Ked.bck"), PathFromUtf8(folder + "UTIL_KED.BCK"));
  fs::remove(folder + "commis.doc");
  ExportTemplate(platform, folder, "commis.doc");
  EXPECT_EQ(Bytes("commis.doc"), FormBytes("commis.doc"));
  EXPECT_EQ(Opened(), std::vector<std::string>{folder + "commis.doc"});
}

}  // namespace
}  // namespace ked
