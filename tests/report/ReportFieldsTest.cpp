// The designer's lists of variables and its preview with sample values.
#include "report/ReportFields.h"

#include <gtest/gtest.h>

#include "report/ReportTestTemplates.h"
#include "report/SampleReport.h"

namespace ked {
namespace {

// The template's name is matched without its folder and without regard to case or separator, the
// registered values come in the order given, and PAGE# is always added last; a template never
// registered still gets PAGE#.
TEST(ReportFields, ATemplateGetsItsWindowsListThenThePageNumber) {
  RegisterReportFields("Poules.frf", {{"Titre", "Poule A"}, {"Tour", "1"}});
  const struct {
    std::string path;
    std::vector<std::string> names;
  } cases[] = {
      {"/prog/Poules.frf", {"Titre", "Tour", "PAGE#"}},
      {"C:\\Util_Ked\\POULES.FRF", {"Titre", "Tour", "PAGE#"}},  // any case, any separator
      {"/prog/commis.frf", {"PAGE#"}},                              // printed without values
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (const auto& field : ReportFieldsOf(c.path)) names.push_back(field.name);
    EXPECT_EQ(names, c.names) << c.path;
  }
  // The placeholder is the field's name in square brackets, the form texts use to call a variable.
  EXPECT_EQ(FieldPlaceholder(ReportFieldsOf("Poules.frf")[0]), "[Titre]");
}

TEST(ReportFields, UsedVariablesAreThoseOfTextsAndConditions) {
  TemplateParseError error;
  auto model = ParseTemplate(
      "KEDFRF 1\npage A4\nband child B height 10 if not MiTemps\n"
      "  text 0 0 5 5 \"[Titre] p.[PAGE#] [Titre]\"\n"
      "  text 0 0 5 5 if Pied \"[NbDo?oui|non] [ouvert\"\n",
      error);
  ASSERT_TRUE(model) << error.message;
  // Names come in order of first use, the band's condition before its texts, and a repeat such as
  // the second [Titre] is listed once. "[NbDo?oui|non]" gives only what stands before '?', and the
  // unclosed "[ouvert" gives nothing.
  EXPECT_EQ(UsedVariables(*model),
            (std::vector<std::string>{"MiTemps", "Titre", "PAGE#", "Pied", "NbDo"}));
}

TEST(SampleReport, DatasetsGiveRowsAndVariablesTheirSamples) {
  RegisterReportFields("Poules.frf", {{"Titre", "Poule A"}, {"Tour", "1"}});
  TemplateParseError error;
  auto model = ParseTemplate(test::kPoolTemplate, error);
  ASSERT_TRUE(model);
  ReportDocument document;
  std::string message;
  // The sample build takes the registered values of Poules.frf for the variables the template
  // uses.
  ASSERT_TRUE(BuildSampleReport(*model, "/prog/Poules.frf", document, message)) << message;
  std::vector<std::string> texts;
  for (const auto& page : document.pages)
    for (const auto& item : page.items) texts.push_back(item.text);
  // Header with its sample and page number, three rounds each with three tables
  // (no sample: the name shows), the footer.
  ASSERT_FALSE(texts.empty());
  // Titre gets its registered sample "Poule A", and the page number is 1 on the first page.
  EXPECT_EQ(texts[0], "Poule A p.1");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Tour 1"), 3);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Table [Table] : [Visit]"), 9);
  EXPECT_GE(std::count(texts.begin(), texts.end(), "fin"), 1);
}

}  // namespace
}  // namespace ked
