#pragma once
// The configuration window's content: the settings it reloads on each
// activation, the password that unlocks it, the numbers it shows and the save.
#include <array>
#include <optional>
#include <string>

#include "shell/CommitteeConfig.h"

namespace ked {

inline constexpr const char* kConfigurationPassword = "vermine";
// The whole text, exactly, case included.
inline bool IsConfigurationPassword(const std::string& text) {
  return text == kConfigurationPassword;
}

// The committee's printed forms that the designer opens, by button.
struct CommitteeForm {
  const char* button;
  const char* templateFile;  // in the program's folder
};
const std::array<CommitteeForm, 6>& CommitteeForms();

// The number fields of the window, in the order of the save.
inline constexpr size_t kConfigNumberCount = 34;
struct ConfigNumberField {
  std::string control;  // "EdFrA1", ..., "EdCpEg0", ..., "EdCpIn8"
  std::string section;  // "Frais" or "Compta"
  std::string key;      // "Fr_A", ..., "Ct_Eg0", ..., "Ct_Ins8"
};
const std::array<ConfigNumberField, kConfigNumberCount>& ConfigNumberFields();
double& ConfigNumber(CommitteeConfig& config, size_t index);
double ConfigNumber(const CommitteeConfig& config, size_t index);

// What every activation reloads: the numbers, "Entité"/"Ct_Nm1" and the FTP and
// SMTP texts. The contacts keep the values read at start.
void ReloadConfiguration(CommitteeConfig& config, const std::string& iniPath,
                         const LocaleFormat& locale);

// A number as its field shows it: "#,##0.00".
std::string ConfigNumberText(double value, const LocaleFormat& locale);

// A field's text as a currency amount, rounded to four decimals. The
// thousands separators the field itself shows are accepted.
std::optional<double> ParseCurrency(const std::string& text, const LocaleFormat& locale);
// "'%s' n'est pas une valeur en virgule flottante correcte"
std::string NotAFloatMessage(const std::string& text);

// The texts of the window's fields that the save takes.
struct ConfigurationEntries {
  std::array<std::string, kConfigNumberCount> numbers;  // in the order of ConfigNumberFields()
  std::string committeeName;                            // EdCpNm1
  std::array<std::string, 4> ftp;                       // EdCpNm2..5
  std::array<std::string, 4> smtp;                      // EdCpNm6..9, shown only
  std::string magicContestContact;                      // EdCpNm10
  std::string refereeContact;                           // EdCpNm11
  bool operator==(const ConfigurationEntries&) const = default;
};
// The texts the window's fields show for a record.
ConfigurationEntries EntriesShowing(const CommitteeConfig& config, const LocaleFormat& locale);

// Converts every number, then writes every key to the ini file in one write
// of the whole file (merged into it as it is, under its lock): the "Frais"
// numbers, the "Compta" numbers, "Entité"/"Ct_Nm1", "Ftp", "Smtp",
// "Assist_MCF", "Assist_Arb"; a committee name that changed also goes to the
// caption's key "Compta"/"Ct_Nm1". A text that is not an amount stops the save
// before anything is written; config changes only once the file is written.
// The message on failure (French, naming the file), else nothing.
// What the save tells the director once the file holds everything.
std::string ConfigurationSavedMessage(const std::string& iniPath);
// A password typed and confirmed (Enter) that is not the right one.
inline constexpr const char* kWrongPasswordMessage =
    "Mot de passe incorrect : les paramètres restent verrouillés.";
inline constexpr const char* kConfigurationNotSavedQuestion =
    "Les modifications de la configuration ne sont pas enregistrées.\r"
    "Fermer la fenêtre sans les enregistrer ?";
// The fields differ from the record they show: closing would lose them. A
// number is compared as its field shows it (a stored 1234,56789 shown as
// 1 234,57 and left alone is no edit).
inline bool ConfigurationEdited(const CommitteeConfig& config, const ConfigurationEntries& entries,
                                const LocaleFormat& locale) {
  return entries != EntriesShowing(config, locale);
}

std::optional<std::string> SaveConfiguration(CommitteeConfig& config,
                                             const ConfigurationEntries& entries,
                                             const std::string& iniPath,
                                             const LocaleFormat& locale);

}  // namespace ked
