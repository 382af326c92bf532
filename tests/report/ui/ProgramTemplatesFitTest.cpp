// Every template of the program printed with the longest data its window may
// give it (team names of 70 characters, 18-team pools, 17-table studies, GaNa
// times past midnight), measured by the fonts the pages are painted with: no
// text is cut. A template whose field is too narrow fails here, naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "report/ReportEngine.h"
#include "report/ReportLayout.h"
#include "report/ReportTextFit.h"
#include "report/ui/QtTextMeasure.h"

namespace ked {
namespace {

// As a federation export gives them: club, captain and team name.
const std::vector<std::string> kTeamNames = {
    "Association Bridge Châlons-en-Champagne MÜLLER-ÉCHEVERRÍA Équipe Géant",
    "Bridge Club du Pays de Fontainebleau-Avon GRÉGOIRE-ŒUVRARD Les Espoirs",
    "Bridge Club d'Orléans CHÂTEAU-BÉNÉZIT Équipe Château-Bénézit de Loire",
    "Cercle de Bridge de Saint-Étienne-du-Rouvray LEFÈVRE-DUQUESNOY Équipe",
};

// Counts code points rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx): "Équipe"
// is 7 bytes, since É takes two (0xC3 0x89), but only 0xC3 is counted, giving 6.
size_t Characters(const std::string& utf8) {
  size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

std::string TemplatePath(const std::string& name) { return std::string(KED_TEST_BIN_DIR) + "/" + name; }

using Values = std::map<std::string, ReportValue>;

// The pages of a template filled with fixed values (one row per dataset), or
// by its own binding.
class TemplateFitTest : public ::testing::Test {
 protected:
  // Installs the Qt font measure once for the whole suite, so every build fills cutTexts by the
  // fonts the pages are painted with; the teardown clears it so later suites are not measured by
  // Qt.
  static void SetUpTestSuite() { InstallQtTextMeasure(); }
  static void TearDownTestSuite() { SetReportTextMeasure(nullptr); }

  // EXPECT rather than ASSERT because the helper returns a value; on a failed build the test goes
  // on with whatever the engine left in the document, and the error is reported.
  ReportDocument Build(TfrReport& report) {
    ReportDocument document;
    std::string error;
    EXPECT_TRUE(report.Build(document, error)) << error;
    return document;
  }

  // Both datasets get a fixed count of 1, so each data band of the template prints exactly one
  // row; variables absent from `values` are left as the engine set them. The lambda holds `values`
  // by reference, which is valid because Build runs before this function returns.
  ReportDocument BuildWith(const std::string& name, const Values& values) {
    TfrReport report;
    EXPECT_TRUE(report.OpenTemplate(TemplatePath(name)));
    TfrUserDataset one("frUserDataset1"), two("frUserDataset2");
    for (auto* dataset : {&one, &two}) {
      dataset->RangeEnd = TfrUserDataset::reCount;
      dataset->RangeEndCount = 1;
      report.AddDataset(*dataset);
    }
    report.OnGetValue = [&](const std::string& variable, ReportValue& value) {
      if (auto found = values.find(variable); found != values.end()) value = found->second;
    };
    return Build(report);
  }
};

// One line per cut text, with its page and the template's source line, so a failure names the
// field to widen.
std::string Listed(const std::vector<CutText>& cuts) {
  std::string out;
  for (const auto& cut : cuts)
    out += "  page " + std::to_string(cut.page) + ", ligne " + std::to_string(cut.sourceLine) +
           " : « " + cut.text + " »\n";
  return out;
}

#define EXPECT_NOTHING_CUT(document, name) \
  EXPECT_TRUE((document).cutTexts.empty()) << (name) << " coupe :\n" << Listed((document).cutTexts)

TEST_F(TemplateFitTest, ThePoolOrderPrintsEveryNameWholeOnEveryLine) {
  // Guards the data itself: a name over 70 characters would test more than the window can give.
  for (const auto& name : kTeamNames) ASSERT_LE(Characters(name), 70u) << name;
  // 18 teams give 9 tables per round (count / 2) and 17 rounds (count - 1), the largest pool the
  // window builds.
  const int count = 18;
  TfrReport report;
  ASSERT_TRUE(report.OpenTemplate(TemplatePath("Poules.frf")));
  TfrUserDataset tables("frUserDataset1"), rounds("frUserDataset2");
  tables.RangeEnd = rounds.RangeEnd = TfrUserDataset::reCount;
  tables.RangeEndCount = count / 2;
  rounds.RangeEndCount = count - 1;
  report.AddDataset(tables);
  report.AddDataset(rounds);
  report.OnGetValue = [&](const std::string& variable, ReportValue& value) {
    // RecNo is zero-based, hence the +1. For round 1, table 1: NumVis is 18 - 1 + 1 = 18, Visit
    // takes name (1 + 1) % 4 = 2 and Recep takes name (1 + 2 + 1) % 4 = 0, so the names vary from
    // line to line.
    const int round = rounds.RecNo() + 1, table = tables.RecNo() + 1;
    if (variable == "Titre") value = std::string("Interclubs Division Nationale 2 - Poule B - Comité de Belmorie");
    if (variable == "Affiche") value = std::string("Optimisé");
    if (variable == "Tour") value = static_cast<long long>(round);
    if (variable == "Table") value = static_cast<long long>(table);
    if (variable == "NumVis") value = static_cast<long long>(count - table + 1);
    if (variable == "NumRec") value = static_cast<long long>(table);
    if (variable == "Visit") value = kTeamNames[(round + table) % kTeamNames.size()];
    if (variable == "Recep") value = kTeamNames[(round + 2 * table + 1) % kTeamNames.size()];
  };
  // Each round emits one Donnees1 band, then nine Donnees2 bands; tables.First() restarts the
  // table numbering for every round, and rounds.Next() keeps the Tour value in step with the loop.
  report.OnManualBuild = [&](ReportBuildPage& page) {  // as the pool window builds it
    StartNextPage(page);
    rounds.First();
    for (int round = 1; round < count; ++round) {
      EmitBand(page, "Donnees1");
      tables.First();
      for (int table = 0; table < count / 2; ++table) {
        EmitBand(page, "Donnees2");
        tables.Next();
      }
      // The first page plus a break after rounds 3, 6, 9, 12 and 15 makes 6 pages; round 17 is not
      // a multiple of 3, so no empty page trails.
      if (round % 3 == 0) StartNextPage(page);
      rounds.Next();
    }
  };
  const ReportDocument document = Build(report);
  EXPECT_NOTHING_CUT(document, "Poules.frf");
  // The page breaks the pool window asks for, and no more: rows stay on their page.
  EXPECT_EQ(document.pages.size(), 6u);
}

// Each time is 4 h 24 after the one before it: 14:00, 18:24, 22:48, then 03:12 past midnight. This
// gives the route sheet its widest time span.
Values GanaValues() {
  // 32 boards per series with screens from 14:00: play ends after midnight.
  return {{"Ta1", std::string("B112")},      {"Ta2", std::string("B113")},
          {"Ta3", std::string("B114")},      {"EqA", kTeamNames[0]},
          {"EqB", kTeamNames[2]},            {"EqC", kTeamNames[3]},
          {"Se1", std::string("1-32")},      {"Se2", std::string("33-64")},
          {"Se3", std::string("65-96")},     {"NbDo", 32LL},
          {"Time1", std::string("14:00:00")}, {"Time2", std::string("18:24:00")},
          {"Time3", std::string("22:48:00")}, {"Time4", std::string("03:12:00")},
          {"MiTemps", false}};
}

TEST_F(TemplateFitTest, GanaCardsAndRouteSheetsHoldLongTeamNamesAndTimes) {
  for (const char* name : {"ghanafm.frf", "ghanagk.frf"}) {
    const ReportDocument document = BuildWith(name, GanaValues());
    EXPECT_NOTHING_CUT(document, name);
  }
}

// Every printed text must lack ":00:", so the seconds are dropped. `seen` makes sure the
// midnight-crossing span actually printed, so the test cannot pass on an empty page.
TEST_F(TemplateFitTest, RouteSheetTimesPrintWithoutSeconds) {
  const ReportDocument document = BuildWith("ghanagk.frf", GanaValues());
  bool seen = false;
  for (const auto& page : document.pages)
    for (const auto& item : page.items) {
      EXPECT_EQ(item.text.find(":00:"), std::string::npos) << item.text;
      seen = seen || item.text.find("22:48 - 03:12") != std::string::npos;
    }
  EXPECT_TRUE(seen);
}

TEST_F(TemplateFitTest, VpScaleAndBalancingStudyHoldTheirLongestNumbers) {
  // The longest texts and numbers the VP scale window can give: a three-digit board count,
  // two-digit rows, and points with two decimals.
  Values vp = {{"Nbr_Donnes", std::string("BAREME POUR MATCHS DE 999 DONNES")},
               {"d_i", std::string("87")},
               {"d_PvG", std::string("20,00")},
               {"d_PvP", std::string("10,00")}};
  EXPECT_NOTHING_CUT(BuildWith("Impress_Pv.frf", vp), "Impress_Pv.frf");

  Values study = {{"NbTables", 17LL}, {"NbTours", 17LL}, {"NbSeances", 3LL},
                  {"LigneSS", 1LL},   {"LigneSSS", 1LL},
                  {"Moyen", std::string("Moyenne = 1234,5678")},
                  {"Ecart", std::string("EcartType = 1234,5678")}};
  std::string order;
  // For tables 1 to 17, E holds 34 down to 18, and Serpent chains the same numbers as
  // "34-33-…-18-", with a trailing dash.
  for (int t = 1; t <= 17; ++t) {
    const std::string n = std::to_string(t);
    order += std::to_string(35 - t) + "-";
    study["T" + n] = 1LL;
    study["E" + n] = std::to_string(35 - t);
    for (const char* row : {"S", "SS", "SSS"}) study[row + n] = std::string("1");
    study["M" + n] = std::string("9999");
  }
  study["Serpent"] = order;
  EXPECT_NOTHING_CUT(BuildWith("Equilibrage.frf", study), "Equilibrage.frf");
}

// An empty value map, so these forms print only their own fixed texts (one row per dataset).
TEST_F(TemplateFitTest, TheCommitteesFormsHoldTheirOwnTexts) {
  for (const char* name : {"Appel.frf", "commis.frf", "comptvme.frf", "crendarb.frf",
                           "fraislc.frf", "tacharbi.frf"}) {
    const ReportDocument document = BuildWith(name, {});
    EXPECT_NOTHING_CUT(document, name);
  }
}

// Every .frf file in the install folder must appear in `covered`, so a newly installed template
// fails here, naming its path, until a fit test is written for it.
TEST_F(TemplateFitTest, EveryInstalledTemplateIsCoveredHere) {
  const std::set<std::string> covered = {"Poules.frf",   "ghanafm.frf",  "ghanagk.frf",
                                         "Impress_Pv.frf", "Equilibrage.frf", "Appel.frf",
                                         "commis.frf",   "comptvme.frf", "crendarb.frf",
                                         "fraislc.frf",  "tacharbi.frf"};
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KED_SOURCE_DIR) + "/install"))
    if (entry.path().extension() == ".frf")
      EXPECT_TRUE(covered.count(entry.path().filename().string())) << entry.path();
}

}  // namespace
}  // namespace ked
