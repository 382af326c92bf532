/*
 * Links the configuration window's 34 number fields to the committee record and to the ini keys,
 * and converts between the record and the texts the fields show. ConfigNumberFields gives each
 * index its control, section and key, and ConfigNumber resolves the same index to the record's
 * value, so one loop index ties all four together. ReloadConfiguration copies part of a fresh read
 * into the live record, and EntriesShowing turns a record into field texts. SaveConfiguration
 * parses those texts into a copy, writes every key in one call, and only then replaces the record.
 */
#include "shell/ConfigurationForm.h"

#include "platform/Decimal4.h"
#include "platform/IniFile.h"

namespace ked {
namespace {
// The index space is fees 0..14 in FeeKeys() order, table fees 15..24 and entry fees 25..33: 15 +
// 10 + 9 = kConfigNumberCount.
constexpr size_t kFeeCount = 15;
constexpr size_t kTableFeeCount = 10;

// An ini value is one line: a line break would start a key or a section of its own.
std::string OneLine(std::string text) {
  // Each carriage return or line feed becomes one space, so the length is kept: "a\r\nb" gives "a
  // b".
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}
}  // namespace

const std::array<CommitteeForm, 6>& CommitteeForms() {
  static const std::array<CommitteeForm, 6> forms{{
      {"BtCommi", "commis.frf"},
      {"BpFrais", "fraislc.frf"},
      {"BtComptgt", "comptvme.frf"},
      {"Btcrendarb", "crendarb.frf"},
      {"BtAppel", "Appel.frf"},
      {"BtTache", "tacharbi.frf"},
  }};
  return forms;
}

const std::array<ConfigNumberField, kConfigNumberCount>& ConfigNumberFields() {
  static const std::array<ConfigNumberField, kConfigNumberCount> fields = [] {
    std::array<ConfigNumberField, kConfigNumberCount> f;
    static const char* const feeControls[kFeeCount] = {
        "EdFrA1", "EdFrA2", "EdFrB1", "EdFrB2", "EdFrC1", "EdFrC2", "EdFrD1", "EdFrE1",
        "EdFrE2", "EdFrF1", "EdFrEt", "EdFrCd", "EdFrKi", "EdFrHo", "EdFrRe"};
    size_t n = 0;
    for (size_t i = 0; i < kFeeCount; ++i)
      f[n++] = {feeControls[i], "Frais", FeeKeys()[i].key};
    for (size_t i = 0; i < kTableFeeCount; ++i)
      f[n++] = {"EdCpEg" + std::to_string(i), "Compta", "Ct_Eg" + std::to_string(i)};
    // This loop runs until n reaches 34, not on its own bound: after 25 entries it adds EdCpIn0..8
    // with Ct_Ins0..8, which holds only while 34 - 25 equals the size of entryFees.
    for (size_t i = 0; n < kConfigNumberCount; ++i)
      f[n++] = {"EdCpIn" + std::to_string(i), "Compta", "Ct_Ins" + std::to_string(i)};
    return f;
  }();
  return fields;
}

namespace {
// The same walk for a record that may be written and one that may not.
template <class Config>
auto& NumberOf(Config& config, size_t index) {
  // With a const record, auto& deduces const double&. Index 20 gives tableFees[5], and 30 gives
  // entryFees.at(5). Index 34 reaches at(9) and throws std::out_of_range.
  if (index < kFeeCount) return config.*FeeKeys()[index].field;
  index -= kFeeCount;
  if (index < kTableFeeCount) return config.tableFees[index];
  return config.entryFees.at(index - kTableFeeCount);
}
}  // namespace

double& ConfigNumber(CommitteeConfig& config, size_t index) { return NumberOf(config, index); }
double ConfigNumber(const CommitteeConfig& config, size_t index) {
  return NumberOf(config, index);
}

void ReloadConfiguration(CommitteeConfig& config, const std::string& iniPath,
                         const LocaleFormat& locale) {
  // No failure text is asked for. Keys the read could not supply come back as CommitteeConfig's
  // defaults, and the copies below put them into the record.
  const CommitteeConfig file = ReadCommitteeConfig(iniPath, locale);
  for (size_t i = 0; i < kConfigNumberCount; ++i) ConfigNumber(config, i) = ConfigNumber(file, i);
  // captionName, the contacts and the update-check fields are not taken from the file here; they
  // keep what the record already holds.
  config.committeeName = file.committeeName;
  config.ftp = file.ftp;
  config.smtp = file.smtp;
}

std::string ConfigNumberText(double value, const LocaleFormat& locale) {
  // Two decimals with thousands grouping (the true flag), so 1234.5 is shown grouped with ",50"
  // style decimals in the locale's marks.
  return FormatFixed(value, 2, true, locale);
}

std::optional<double> ParseCurrency(const std::string& text, const LocaleFormat& locale) {
  // The grouped parse takes back the separators ConfigNumberText itself puts in, so a field left
  // as shown reads back.
  const std::optional<double> v = ParseGroupedFloat(text, locale);
  if (!v) return std::nullopt;
  // A currency amount holds 64 bits in ten-thousandths.
  const std::optional<Decimal4> amount = Decimal4::Nearest(*v);
  // A value that parses but is out of range for Decimal4 fails here like an unparseable text.
  // Otherwise the value is rounded to four decimals, so 1.23456 gives 1.2346.
  if (!amount) return std::nullopt;
  return amount->ToDouble();
}

std::string NotAFloatMessage(const std::string& text) {
  return "'" + text + "' n'est pas une valeur en virgule flottante correcte";
}

std::string ConfigurationSavedMessage(const std::string& iniPath) {
  return "La configuration est enregistrée dans le fichier\r" + iniPath;
}

ConfigurationEntries EntriesShowing(const CommitteeConfig& config, const LocaleFormat& locale) {
  ConfigurationEntries e;
  for (size_t i = 0; i < kConfigNumberCount; ++i)
    e.numbers[i] = ConfigNumberText(ConfigNumber(config, i), locale);
  e.committeeName = config.committeeName;
  e.ftp = config.ftp;
  e.smtp = config.smtp;
  e.magicContestContact = config.magicContestContact;
  e.refereeContact = config.refereeContact;
  return e;
}

std::optional<std::string> SaveConfiguration(CommitteeConfig& config,
                                             const ConfigurationEntries& entries,
                                             const std::string& iniPath,
                                             const LocaleFormat& locale) {
  // The record changes only once the file holds it.
  CommitteeConfig saved = config;
  // The first field that is not an amount ends the save with its message. Only the copy was
  // touched, so neither the record nor the file changes.
  for (size_t i = 0; i < kConfigNumberCount; ++i) {
    const std::optional<double> amount = ParseCurrency(entries.numbers[i], locale);
    if (!amount) return NotAFloatMessage(entries.numbers[i]);
    ConfigNumber(saved, i) = *amount;
  }
  // A new name is the committee's everywhere: the main window's caption too
  // (its own key), now and at the next start. An unchanged name leaves the
  // caption's key as it is.
  const bool renamed = entries.committeeName != config.committeeName;
  saved.committeeName = entries.committeeName;
  // Without a rename, the copy keeps the record's captionName, and its key is left out of the
  // write below.
  if (renamed) saved.captionName = entries.committeeName;
  saved.ftp = entries.ftp;
  // The SMTP fields are shown, never typed (their panel stays closed): the record's go back.
  saved.magicContestContact = entries.magicContestContact;
  saved.refereeContact = entries.refereeContact;

  std::vector<IniEntry> keys;
  auto add = [&](const std::string& section, const std::string& key, const std::string& value) {
    // Every value, including numbers and names, goes through OneLine before it is queued.
    keys.push_back({section, key, OneLine(value)});
  };
  const auto& fields = ConfigNumberFields();
  for (size_t i = 0; i < kConfigNumberCount; ++i)
    add(fields[i].section, fields[i].key, IniNumberText(ConfigNumber(saved, i), locale));
  add("Entité", "Ct_Nm1", saved.committeeName);
  // This is the only key written conditionally, so the file's caption is untouched unless the name
  // changed.
  if (renamed) add("Compta", "Ct_Nm1", saved.captionName);
  for (size_t i = 0; i < saved.ftp.size(); ++i)
    add("Ftp", "Ct_Nm" + std::to_string(2 + i), saved.ftp[i]);
  for (size_t i = 0; i < saved.smtp.size(); ++i)
    add("Smtp", "Ct_Nm" + std::to_string(6 + i), saved.smtp[i]);
  add("Assist_MCF", "Ct_Nm10", saved.magicContestContact);
  add("Assist_Arb", "Ct_Nm11", saved.refereeContact);
  // All queued keys go in a single call.
  const FileResult written = WriteIniValues(keys, iniPath);
  // On failure the message is returned and config still holds its old values.
  if (!written) return written.message;
  // The record takes the parsed and rounded values only after the file accepted them.
  config = saved;
  return std::nullopt;
}

}  // namespace ked
