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
  fields.push_back({"PAGE#", "1"});
  return fields;
}

std::string FieldPlaceholder(const ReportField& field) { return "[" + field.name + "]"; }

}  // namespace ked
