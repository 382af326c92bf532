#pragma once
// The variables a printing window answers for its template, as the designer
// lists them ("Champs"). Each window keeps its list beside its value callback;
// the program registers the lists at start, so that the report layer knows
// none of the windows.
#include <string>
#include <vector>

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
// "[Name]", as inserted into a text.
std::string FieldPlaceholder(const ReportField& field);

}  // namespace ked
