#pragma once
// Ini files with the semantics of the platform's private-profile functions:
// sections and keys compare without regard to case, a value is the text after
// "=" with surrounding blanks (and one pair of enclosing quotes) removed, and a
// write changes only the one line it concerns, creating file, section or key
// when missing. Files are Windows-1252; names and values here are UTF-8.
//
// Writes are made under the file's lock (FileLock.h), on the file as it is at
// that moment, read again: two running copies of the program each keep the
// keys the other wrote. A file that exists but cannot be read is never written.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/TextLines.h"
#include "platform/WholeFile.h"

namespace ked {

// On the text of a file (Windows-1252 bytes).
std::optional<std::string> IniLookup(const std::string& content, const std::string& section,
                                     const std::string& key);
std::string IniWithValue(const std::string& content, const std::string& section,
                         const std::string& key, const std::string& value);

struct IniEntry {
  std::string section;
  std::string key;
  std::string value;
};
// Where the sections and keys of a text stand, found in one pass over it, so
// that a lookup costs the same whatever the size of the file.
class IniIndex {
 public:
  explicit IniIndex(std::string content = {});
  // The value of the key in the first section of that name, as IniLookup.
  std::optional<std::string> Lookup(const std::string& section, const std::string& key) const;

 private:
  friend std::string IniWithValues(const std::string&, const std::vector<IniEntry>&);
  // The first section of a name: its last non-blank line (its "[name]" line
  // at least) and the first line of each key, by folded name.
  struct Section {
    size_t lastLine = 0;
    std::unordered_map<std::string, size_t> keys;
  };
  std::string content_;
  std::vector<TextLine> lines_;
  std::unordered_map<std::string, Section> sections_;  // by folded name
};

// Every entry written in turn, as by IniWithValue, in one pass over the text.
// A line break in a name or a value would start a line of its own: it is
// written as a blank.
std::string IniWithValues(const std::string& content, const std::vector<IniEntry>& entries);

// An ini file of the program holds a few kilobytes; beyond this it is not one.
inline constexpr std::size_t kIniFileLimit = 8 * kMegabyte;

// A file read once, for reading many keys; a missing file reads as empty, and
// so does one that could not be read, which failed() then tells, with the
// message for the user.
class IniSnapshot {
 public:
  explicit IniSnapshot(const std::string& path);
  std::string Get(const std::string& section, const std::string& key,
                  const std::string& defaultValue) const;
  bool failed() const { return !message_.empty(); }
  const std::string& message() const { return message_; }

 private:
  IniIndex index_;
  std::string message_;
};

// On a file; a missing or unreadable file reads as empty.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& path);
// Writes the keys in one write of the whole file, merged under its lock into the
// file as it is now. A new file is readable by the user alone (the committee's
// file holds passwords); an existing one keeps its permissions.
FileResult WriteIniValues(const std::vector<IniEntry>& entries, const std::string& path);
FileResult WritePrivateProfileString(const std::string& section, const std::string& key,
                                     const std::string& value, const std::string& path);

}  // namespace ked
