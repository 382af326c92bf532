/*
 * Keeps one table, for the whole program, that maps each template file to the fields the designer
 * lists for it, and finds the variables a template uses. Registering and looking up both drop the
 * directory and fold case, so "C:\x\POULES.FRF" and "Poules.frf" reach the same entry.
 * UsedVariables reads a ReportTemplate and does not touch the table.
 */
#include "report/ReportFields.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace ked {

namespace {

std::string Folded(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A static inside a function, so the table exists at the first registration, whatever order other
// start-up code runs in.
std::map<std::string, std::vector<ReportField>>& Registry() {
  static std::map<std::string, std::vector<ReportField>> registry;
  return registry;
}

}  // namespace

void RegisterReportFields(const std::string& templateFile, std::vector<ReportField> fields) {
  Registry()[Folded(FileNameOf(templateFile))] = std::move(fields);
}

std::vector<ReportField> ReportFieldsOf(const std::string& templatePath) {
  std::vector<ReportField> fields;
  auto found = Registry().find(Folded(FileNameOf(templatePath)));
  if (found != Registry().end()) fields = found->second;
  // "PAGE#" is added to every answer. A template that was never registered gets a list with that
  // one field.
  fields.push_back({"PAGE#", "1"});
  return fields;
}

std::vector<std::string> UsedVariables(const ReportTemplate& model) {
  std::vector<std::string> names;
  auto add = [&](const std::string& name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  };
  for (const auto& page : model.pages)
    for (const auto& band : page.bands) {
      add(band.visibleIf.variable);
      for (const auto& object : band.objects) {
        add(object.visibleIf.variable);
        const std::string& text = object.item.text;
        // Each '[' is paired with the first ']' after it, and the name is the part before any '?'.
        // An unclosed '[' ends the scan, and "[]" adds nothing because add skips empty names.
        for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
          const size_t close = text.find(']', open);
          if (close == std::string::npos) break;
          const std::string inside = text.substr(open + 1, close - open - 1);
          add(inside.substr(0, inside.find('?')));
        }
      }
    }
  return names;
}

std::string FieldPlaceholder(const ReportField& field) { return "[" + field.name + "]"; }

}  // namespace ked
