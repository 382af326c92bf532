#include "shell/ConfigurationSession.h"

namespace ked {

ConfigurationSession::ConfigurationSession(CommitteeConfig& committee, const LocaleFormat& locale)
    : config_(committee), locale_(locale), entries_(EntriesShowing(committee, locale)) {}

bool ConfigurationSession::Activate(const std::string& iniPath) {
  // What the director typed and has not saved is his: a visit to another
  // window, or one of this window's boxes, must not put the file back over it.
  if (shown_ && unlocked_ && Edited()) return false;
  ReloadConfiguration(config_, iniPath, locale_);
  entries_ = EntriesShowing(config_, locale_);
  shown_ = true;
  return true;
}

PasswordAnswer ConfigurationSession::PasswordTyped(const std::string& text) {
  if (!IsConfigurationPassword(text)) return PasswordAnswer::None;
  unlocked_ = true;
  return PasswordAnswer::Unlocked;
}

PasswordAnswer ConfigurationSession::PasswordConfirmed(const std::string& text) const {
  if (text.empty() || IsConfigurationPassword(text)) return PasswordAnswer::None;
  return PasswordAnswer::Wrong;
}

bool ConfigurationSession::Edited() const {
  return shown_ && ConfigurationEdited(config_, entries_, locale_);
}

std::string ConfigurationSession::UnsavedWork() const {
  return Edited() ? "la configuration du comité (fenêtre de configuration)" : "";
}

void ConfigurationSession::GiveUp() { entries_ = EntriesShowing(config_, locale_); }

std::optional<std::string> ConfigurationSession::Save(const std::string& iniPath) {
  if (auto failure = SaveConfiguration(config_, entries_, iniPath, locale_)) return failure;
  entries_ = EntriesShowing(config_, locale_);  // the numbers as the record now holds them
  return std::nullopt;
}

}  // namespace ked
