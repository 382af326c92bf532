/*
 * Keeps ked-cli's sub-commands in one list, filled as the static Registrar objects are built. Each
 * entry pairs a syntax with a function that main calls with the arguments after the command's
 * name.
 */
#include "cli/CliRegistry.h"

#include "platform/ProgramFiles.h"

namespace ked::cli {

std::vector<Entry>& Commands() {
  // A function-local static exists before its first use, even when a Registrar in another file is
  // built during static initialisation.
  static std::vector<Entry> commands;
  return commands;
}

Registrar::Registrar(const CommandSyntax& syntax, ArgumentsCommand run) {
  // syntax is captured by reference, so it must outlive the list, as static syntax objects do. The
  // wrapper has RunCommand read the arguments before calling run.
  Commands().push_back({&syntax, [&syntax, run](const std::vector<std::string>& args,
                                                std::ostream& out, std::ostream& err) {
                          return RunCommand(syntax, args, out, err, run);
                        }});
}

Registrar::Registrar(const CommandSyntax& syntax,
                     int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&)) {
  Commands().push_back({&syntax, run});
}

std::string ProgramFile(const std::string& name) {
  return ProgramFiles::OfRunningProgram().Read(name);
}

}  // namespace ked::cli
