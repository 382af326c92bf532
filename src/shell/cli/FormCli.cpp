// ked-cli form: one of the committee's printed forms ("commis", "Appel"...)
// as the program prints it, to PDF (where the windows are built: FormPdf.h).
#include "cli/CliRegistry.h"
#include "shell/ConfigurationForm.h"
#include "shell/cli/FormPdf.h"

namespace {

using namespace ked::cli;

const CommandSyntax kSyntax{"form",
                            "NOM --pdf SORTIE.pdf   (NOM : commis, fraislc, comptvme, crendarb, Appel, tacharbi)",
                            {Required(Text("--pdf"))},
                            {{"NOM"}},
                            1,
                            1};

int RunForm(const Arguments& args, std::ostream&, std::ostream& err) {
  const std::string& name = args.Positionals()[0];
  std::string templateFile, known;
  for (const ked::CommitteeForm& form : ked::CommitteeForms()) {
    const std::string file = form.templateFile;
    const std::string stem = file.substr(0, file.size() - 4);  // without ".frf"
    known += (known.empty() ? "" : ", ") + stem;
    if (name == stem) templateFile = file;
  }
  if (templateFile.empty()) return args.Refuse(err, "formulaire inconnu : " + name + " (" + known + ")");
  const auto print = PrinterFor<FormPdfPrinter>("form", err);
  return print ? print(templateFile, *args.Value("--pdf"), err) : 1;
}

}  // namespace

static Registrar reg{kSyntax, RunForm};
