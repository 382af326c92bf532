#pragma once
// The check that a printing window's list of fields (the designer's) holds
// every variable its installed template asks for, the page number apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/ReportFields.h"
#include "report/ReportTemplate.h"

namespace ked::test {

inline void ExpectFieldsCoverTemplate(const std::vector<ReportField>& fields,
                                      const std::string& templateFile) {
  TemplateParseError error;
  auto model = LoadTemplateFile(std::string(KED_SOURCE_DIR) + "/install/" + templateFile, error);
  ASSERT_TRUE(model) << templateFile << ": " << error.message;
  for (const std::string& name : UsedVariables(*model)) {
    if (name == "PAGE#") continue;
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                            [&](const ReportField& field) { return field.name == name; }))
        << templateFile << " asks for " << name;
  }
}

}  // namespace ked::test
