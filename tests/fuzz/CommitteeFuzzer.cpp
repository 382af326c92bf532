// The committee's configuration read from "Util_Ked.ini", a file a committee
// edits by hand: every amount is a finite number, the date a date; what was
// read, saved unchanged by the configuration window, is saved (an amount
// shown in its field is one the field takes back), reads back as the window
// showed it, and saving it once more changes nothing; the update switch's keys
// read back as written; nothing is written beside the file but its lock.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/FileIO.h"
#include "shell/CommitteeConfig.h"
#include "shell/ConfigurationForm.h"

namespace {
using namespace ked;
using ked::fuzz::Sandbox;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const LocaleFormat french = LocaleFormat::French();
  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string file = sandbox.File(kConfigFileName);
  KED_FUZZ_CHECK(WriteFileBytes(file, bytes), "fichier ini non écrit dans le bac à sable");

  std::string failure;
  const CommitteeConfig read = ReadCommitteeConfig(file, french, &failure);
  KED_FUZZ_CHECK(failure.empty(), "un fichier lisible n'est pas lu : " + failure);
  for (std::size_t i = 0; i < kConfigNumberCount; ++i)
    KED_FUZZ_CHECK(std::isfinite(ConfigNumber(read, i)),
                   "montant infini ou NaN : " + ConfigNumberFields()[i].key);
  for (const std::string* text : {&read.captionName, &read.committeeName, &read.magicContestContact,
                                  &read.refereeContact, &read.ftp[0], &read.smtp[3]})
    KED_FUZZ_CHECK(fuzz::IsUtf8(*text), "texte en UTF-8 mal formé");
  KED_FUZZ_CHECK(read.updateCheckOffDate == 0 ||
                     IniDateValue(IniDateText(read.updateCheckOffDate, french), -1, french) ==
                         read.updateCheckOffDate,
                 "la date lue ne se relit pas : " + IniDateText(read.updateCheckOffDate, french));

  // The configuration window saved without an edit.
  const ConfigurationEntries shown = EntriesShowing(read, french);
  CommitteeConfig saved = read;
  const auto refused = SaveConfiguration(saved, shown, file, french);
  KED_FUZZ_CHECK(!refused, "la configuration lue, inchangée, n'est pas enregistrée : " + refused.value_or(""));
  const CommitteeConfig reread = ReadCommitteeConfig(file, french);
  const ConfigurationEntries shownAgain = EntriesShowing(reread, french);
  for (std::size_t i = 0; i < kConfigNumberCount; ++i)
    KED_FUZZ_CHECK(shownAgain.numbers[i] == shown.numbers[i],
                   ConfigNumberFields()[i].key + " montrait « " + shown.numbers[i] +
                       " » et se relit « " + shownAgain.numbers[i] + " »");
  CommitteeConfig savedAgain = reread;
  KED_FUZZ_CHECK(!SaveConfiguration(savedAgain, shownAgain, file, french), "second enregistrement refusé");
  const CommitteeConfig third = ReadCommitteeConfig(file, french);
  KED_FUZZ_CHECK(EntriesShowing(third, french) == shownAgain,
                 "enregistrer la configuration relue la change encore");
  const std::string twice = fuzz::FileBytes(file);
  CommitteeConfig savedThird = third;
  KED_FUZZ_CHECK(!SaveConfiguration(savedThird, EntriesShowing(third, french), file, french),
                 "troisième enregistrement refusé");
  KED_FUZZ_CHECK(fuzz::FileBytes(file) == twice, "enregistrer la même configuration change le fichier");

  // The update switch, as the main window's menu writes it.
  const int day = 20800;  // a day of 2026
  KED_FUZZ_CHECK(WriteIniValues({{"MiseAjour", "Date", IniDateText(day, french)},
                                 {"MiseAjour", "NoValide", IniBoolText(true)}},
                                file),
                 "le commutateur de mise à jour n'est pas écrit");
  const CommitteeConfig switched = ReadCommitteeConfig(file, french);
  KED_FUZZ_CHECK(switched.updateCheckOff && switched.updateCheckOffDate == day,
                 "le commutateur de mise à jour ne se relit pas");

  for (const auto& [name, content] : fuzz::FolderContents(sandbox.path()))
    KED_FUZZ_CHECK(name == kConfigFileName || name == std::string(kConfigFileName) + ".lock",
                   "écrit à côté du fichier : " + name);
  return 0;
}
