#pragma once
// Where the program finds and keeps the files of its folder.
//
// The program's folder is the executable's folder: the installation files
// (templates, help, catalogue, PDFs, the template archive) lie there, and so do
// the files the program writes (its configuration, the balancing memory, the
// pool's import folder, the exported forms) when it may write there: a build
// tree, a copy on a USB key. An installed program's folder is read-only; the
// files it writes then go to the user's own folder ("Util_Ked" in the user's
// data folder), and every file is read from there first, so that a committee's
// copy of a template or a document also wins over the installed one.
//
// Names are compared without regard to case in both folders, as on the
// platform the program and its files come from.
#include <string>

namespace ked {

class ProgramFiles {
 public:
  // Everything in the program's folder (written with its trailing separator).
  // Implicit: a folder is a program folder that keeps its own files. Not from
  // a bare literal, which could as well be a file's name.
  ProgramFiles(std::string programFolder);  // NOLINT(google-explicit-constructor)
  // The program's folder, and the user's folder that takes the written files
  // when the program's folder cannot be written (empty: none).
  ProgramFiles(std::string programFolder, std::string userFolder);

  // The rule for a program started from `programFolder`: its own folder when
  // a file can be created there, else the user's folder under `userDataHome`.
  // A program installed in the system's folder of programs (Windows' Program
  // Files; /usr or /opt elsewhere) always takes the user's folder, even when
  // its user may write there (an administrator, root).
  static ProgramFiles For(const std::string& programFolder, const std::string& userDataHome);
  // The rule for the running program: its executable's folder ("./" when it
  // cannot be known) and the user's data folder.
  static ProgramFiles OfRunningProgram();

  const std::string& ProgramFolder() const { return programFolder_; }
  // The folder the program writes into: the program's or the user's.
  const std::string& WriteFolder() const;

  // The full path of a file to read: the user's copy when there is one, else
  // the program folder's; when neither exists, the path in the program's folder.
  std::string Read(const std::string& name) const;
  // The full path to write a file to. In the user's folder, created if need
  // be, the installed file is first copied there when the user has none, so
  // that a key written into an ini file keeps all the others: whole, under
  // the file's lock, readable by the user alone. A copy that fails is made
  // again by the next locked update of the file, whose result tells why.
  std::string Write(const std::string& name) const;

 private:
  std::string programFolder_;
  std::string userFolder_;
};

// The user's data folder: on Windows LOCALAPPDATA, else APPDATA; elsewhere
// XDG_DATA_HOME, else LOCALAPPDATA; else HOME/.local/share. With its trailing separator, empty
// when none is known.
std::string UserDataHome();

// The name of the program's own folder in the user's data folder.
inline constexpr const char* kUserFolderName = "Util_Ked";

}  // namespace ked
