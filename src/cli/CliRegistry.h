#pragma once
// Sub-commands of ked-cli. Each subsystem registers its own from a file of its
// src/<subsystem>/cli/ folder, with the syntax its arguments are read by:
//   const ked::cli::CommandSyntax kSyntax{"pool", "FICHIER [--pdf SORTIE.pdf]", {...}};
//   static ked::cli::Registrar reg{kSyntax, RunPool};
// A name may be two words ("seeding balance"): the command then gets the
// arguments after both.
#include <ostream>
#include <string>
#include <vector>

#include "platform/CommandArguments.h"

namespace ked::cli {

// Arguments after the sub-command's name, as typed; returns the exit code.
using Command = std::function<int(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err)>;

struct Entry {
  const CommandSyntax* syntax;
  Command run;
};

std::vector<Entry>& Commands();

struct Registrar {
  // A command of arguments already read by `syntax` (RunCommand).
  Registrar(const CommandSyntax& syntax, ArgumentsCommand run);
  // A command that reads its own arguments by `syntax` (the core's).
  Registrar(const CommandSyntax& syntax, int (*run)(const std::vector<std::string>&,
                                                    std::ostream&, std::ostream&));
};

// An installation file of the program to read, as the program finds it: in
// the ked-cli executable's folder, the user's copy first where that folder
// cannot be written.
std::string ProgramFile(const std::string& name);

// A printed form (--pdf) is drawn by the windows' report engine: the command,
// in the core, calls the printer that the windows' part of ked-cli installs
// where the windows are built (src/<subsystem>/cli/ui/), and says so where
// they are not (a cross-build without Qt).
template <typename Printer>
Printer& InstalledPrinter() {
  static Printer printer = nullptr;
  return printer;
}
// The printer of `command`'s --pdf; where none is installed, null, once it has
// said so on err.
template <typename Printer>
Printer PrinterFor(const char* command, std::ostream& err) {
  const Printer printer = InstalledPrinter<Printer>();
  if (!printer)
    err << "ked-cli " << command
        << " --pdf : l'impression demande les fenêtres (Qt), absentes de cette version\n";
  return printer;
}

}  // namespace ked::cli
