#pragma once
// What the configuration window shows and drives, without the window: the
// committee's record, the texts its fields show as the director types them,
// whether the password was given, and the save. The window sends what is typed
// and shows what this holds.
#include <optional>
#include <string>

#include "shell/CommitteeConfig.h"
#include "shell/ConfigurationForm.h"

namespace ked {

enum class PasswordAnswer {
  None,      // nothing to do (still typing, or the field emptied)
  Unlocked,  // the password: the settings may be changed
  Wrong,     // confirmed (Enter) and not the password: told
};

class ConfigurationSession {
 public:
  // `committee` is the program's record, read at start; the session keeps it
  // and changes it only once a save has written it.
  ConfigurationSession(CommitteeConfig& committee, const LocaleFormat& locale);

  // Every activation of the window: the file read again and the fields shown
  // from it, locked until the password (given once for the program's session)
  // — unless typed entries would be lost: they stay as typed. True when the
  // fields are to show the record again.
  bool Activate(const std::string& iniPath);
  bool Unlocked() const { return unlocked_; }

  // The password field's text, as it changes and when confirmed with Enter.
  PasswordAnswer PasswordTyped(const std::string& text);
  PasswordAnswer PasswordConfirmed(const std::string& text) const;

  // What the fields show: the record's values, or what was typed since.
  const ConfigurationEntries& Entries() const { return entries_; }
  void Typed(const ConfigurationEntries& entries) { entries_ = entries; }
  // Typed and not saved: closing would lose it.
  bool Edited() const;
  std::string UnsavedWork() const;
  // Closing without saving: the fields show the record again.
  void GiveUp();

  // Writes every setting as typed (SaveConfiguration): the failure's message,
  // else nothing, and then the fields show the record as saved.
  std::optional<std::string> Save(const std::string& iniPath);
  const CommitteeConfig& Record() const { return config_; }

 private:
  CommitteeConfig& config_;
  const LocaleFormat& locale_;
  ConfigurationEntries entries_;
  bool shown_ = false;     // the fields show the record (after the first activation)
  bool unlocked_ = false;  // the password was given in this program's session
};

}  // namespace ked
