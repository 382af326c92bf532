#pragma once
// The variables a printing window answers for its template, as the designer
// lists them ("Champs"). Each window keeps its list beside its value callback;
// the program registers the lists at start, so that the report layer knows
// none of the windows.
#include <string>
#include <vector>

#include "report/ReportTemplate.h"

namespace ked {

struct ReportField {
  std::string name;    // as written between brackets: "Titre"
  std::string sample;  // what the designer's preview prints for it
};

// The list of a template file (its file name, "Poules.frf"); registering again
// replaces it.
void RegisterReportFields(const std::string& templateFile, std::vector<ReportField> fields);
// The registered fields of the template at a path (its file name compared
// without regard to case), then "PAGE#", which every template has.
std::vector<ReportField> ReportFieldsOf(const std::string& templatePath);
// The variables a template asks for, each once, in the order met: the names
// between brackets in its texts ("[MiTemps?a|b]" asks for MiTemps) and those
// of its conditions.
std::vector<std::string> UsedVariables(const ReportTemplate& model);

// "[Name]", as inserted into a text.
std::string FieldPlaceholder(const ReportField& field);

}  // namespace ked
