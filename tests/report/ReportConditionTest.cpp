// Booleans printed as chosen texts ([Name?yes|no]), bands and objects shown on
// a variable ("if [not] Name"), and the progress callback of a build.
#include <gtest/gtest.h>

#include <map>

#include "platform/FileIO.h"
#include "report/ReportEngine.h"
#include "report/ReportLayout.h"
#include "report/ReportTemplate.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

using test::FakePlatform;
using test::TempDir;

using Values = std::map<std::string, ReportValue>;

// Turns a name-to-value map into the lookup that ExpandVariables takes. A name missing from the
// map answers an empty ReportValue, which counts as false. The lambda captures the map by
// reference, so the map must outlive the returned function.
std::function<ReportValue(const std::string&)> LookUp(const Values& values) {
  return [&values](const std::string& name) {
    auto found = values.find(name);
    return found == values.end() ? ReportValue{} : found->second;
  };
}

// Truth by kind: a boolean as it is, and a number when non-zero, negatives included. A string is
// true when non-empty, and an empty value is false.
TEST(ReportChoice, ValuesCountAsTrueByKind) {
  const struct {
    ReportValue value;
    bool expected;
  } cases[] = {
      {true, true},      {false, false},           {1LL, true},
      {0LL, false},      {-2LL, true},             {0.5, true},
      {0.0, false},      {std::string("x"), true}, {std::string(), false},
      {ReportValue{}, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(IsTrueValue(cases[i].value), cases[i].expected) << "case " << i;
}

// In [Name?a|b] the value's truth picks a or b. Without "|", a false value prints nothing. The
// first "|" splits and the first "]" closes, so the texts are literal and [Nb is not expanded. An
// unknown or empty value is false. A plain [Name] still prints Vrai or Faux. A placeholder left
// open stays as written.
TEST(ReportChoice, PlaceholdersWithAQuestionMarkPrintOneOfTheirTexts) {
  const Values values = {{"Oui", true}, {"Non", false}, {"Nb", 3LL}, {"Vide", std::string()}};
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"[Oui?Avec mi-temps|Sans mi-temps]", "Avec mi-temps"},
      {"[Non?Avec mi-temps|Sans mi-temps]", "Sans mi-temps"},
      {"<[Oui?oui]> <[Non?oui]>", "<oui> <>"},  // no "|": nothing when false
      {"<[Oui?|non]> <[Non?|non]>", "<> <non>"},
      {"[Nb?[Nb] étuis|aucun]", "[Nb étuis|aucun]"},  // texts are literal, the first ] closes
      {"[Vide?plein|vide] [Inconnue?connue|inconnue]", "vide inconnue"},
      {"[Oui?a|b|c]", "a"},                      // the first | splits
      {"[Non?a|b|c]", "b|c"},
      {"[Oui] [Non] [Oui?]", "Vrai Faux "},      // plain booleans as before
      {"[Oui?Ligne 1\nLigne 2|x]", "Ligne 1\nLigne 2"},
      {"[Oui?ouvert", "[Oui?ouvert"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ExpandVariables(c.text, "", LookUp(values)), c.expected) << c.text;
}

// Only the name before "?" reaches the lookup, once per placeholder and in text order. The window
// is asked for MiTemps, never for the whole "MiTemps?a|b".
TEST(ReportChoice, TheNameBeforeTheQuestionMarkIsWhatTheWindowIsAskedFor) {
  std::vector<std::string> asked;
  auto valueOf = [&](const std::string& name) {
    asked.push_back(name);
    return ReportValue{};
  };
  ExpandVariables("[MiTemps?a|b][X]", "", valueOf);
  EXPECT_EQ(asked, (std::vector<std::string>{"MiTemps", "X"}));
}

// Each line is parsed, its condition checked, then written back and parsed again to the same
// condition. The writer moves the condition after the other options: just before an object's
// quoted text, and at the end of a band line. A line's width 0.2 is written even when not given,
// but a text's default font is not.
TEST(ReportCondition, ObjectsAndBandsReadAndWriteTheirCondition) {
  const struct {
    const char* line;  // the object line, or the band line ("band ...")
    VisibleIf expected;
    const char* written;  // its end once written back
  } cases[] = {
      {"text 0 0 10 5 if MiTemps \"x\"", {"MiTemps", false}, " if MiTemps \"x\""},
      {"text 0 0 10 5 \"x\" if not MiTemps bold", {"MiTemps", true}, " bold if not MiTemps \"x\""},
      {"line 0 0 10 0 if not A", {"A", true}, "width 0.2 if not A"},
      {"frame 0 0 10 5 width 0.5 if B", {"B", false}, "width 0.5 if B"},
      {"text 0 0 10 5 \"x\"", {}, "text 0 0 10 5 \"x\""},  // no default font written
      {"band child B height 5 if not MiTemps", {"MiTemps", true}, "height 5 if not MiTemps"},
      {"band masterdata B if C dataset frUserDataset1 height 5", {"C", false},
       "dataset frUserDataset1 height 5 if C"},
      {"band child B height 5", {}, "height 5"},
  };
  for (const auto& c : cases) {
    // A line starting with "band" becomes the band itself. Any other line goes under a child band,
    // so it is that band's first object.
    const bool isBand = std::string(c.line).rfind("band", 0) == 0;
    const std::string body = isBand ? c.line : "band child B height 10\n" + std::string(c.line);
    const std::string text = "KEDFRF 1\npage A4\n" + body + "\n";
    TemplateParseError error;
    auto report = ParseTemplate(text, error);
    ASSERT_TRUE(report) << c.line << " : " << error.message;
    const TemplateBand& band = report->pages[0].bands[0];
    EXPECT_EQ(isBand ? band.visibleIf : band.objects.at(0).visibleIf, c.expected) << c.line;
    const std::string written = WriteTemplate(*report);
    const std::string end = std::string(c.written) + "\n";
    // Only the tail of the written template is compared. std::min keeps the start at zero when the
    // text is shorter than the expected end, so substr cannot throw.
    const size_t from = written.size() - std::min(written.size(), end.size());
    EXPECT_EQ(written.substr(from), end) << written;
    auto again = ParseTemplate(written, error);
    ASSERT_TRUE(again) << written;
    const TemplateBand& back = again->pages[0].bands[0];
    EXPECT_EQ(isBand ? back.visibleIf : back.objects.at(0).visibleIf, c.expected) << written;
  }
}

TEST(ReportCondition, AConditionWithoutANameIsAFaultOnItsLine) {
  for (const char* line : {"  text 0 0 10 5 \"x\" if", "  text 0 0 10 5 if not \"x\"",
                           "  line 0 0 1 1 if not", "band child C height 5 if"}) {
    TemplateParseError error;
    const std::string text = std::string("KEDFRF 1\npage A4\nband child B height 10\n") + line;
    EXPECT_FALSE(ParseTemplate(text, error)) << line;
    EXPECT_EQ(error.line, 4) << line;
    EXPECT_EQ(error.message, "nom de variable attendu après « if »") << line;
  }
}

// Keeps the texts of a page's text items in page order, leaving out lines and other kinds.
std::vector<std::string> PageTexts(const ReportPage& page) {
  std::vector<std::string> texts;
  for (const auto& item : page.items)
    if (item.kind == ReportItem::Kind::Text) texts.push_back(item.text);
  return texts;
}

// A 100 x 100 mm page with 10 mm margins: header, two bands and a footer, each
// shown or hidden by its own variable.
constexpr const char* kConditional = R"(KEDFRF 1
page 100 100 margins 10 10 10 10
band pageheader Entete height 10 if Entete
  text 0 0 80 5 "entête"
band title Haut height 10 if not CacheHaut
  text 0 0 80 5 "haut"
  text 0 5 80 5 if Detail "détail"
  line 0 9 80 9 if not Detail
band summary Bas height 10
  text 0 0 80 5 "bas [Detail?avec|sans] détail"
band pagefooter Pied height 10 if Pied
  text 0 0 80 5 "pied"
)";

// The 10 mm top margin puts the first shown band at y 10. Each shown band follows 10 mm below the
// previous one, and a hidden band takes no room. The footer stays at the foot: 100 - 10 - 10 = 80.
// In the first case the title starts at 20, so "détail" is at 20 + 5 = 25. Only the line drawn
// when Detail is false is counted.
TEST(ReportCondition, HiddenBandsTakeNoRoomAndHiddenObjectsDoNotPrint) {
  TempDir dir;
  const std::string path = dir.File("conditions.frf");
  ASSERT_TRUE(WriteFileBytes(path, kConditional));
  const struct {
    Values values;
    std::vector<std::string> texts;
    std::vector<double> tops;  // of the texts
    size_t lines;
  } cases[] = {
      {{{"Entete", true}, {"Detail", true}, {"Pied", true}},
       {"entête", "haut", "détail", "bas avec détail", "pied"}, {10, 20, 25, 30, 80}, 0},
      {{}, {"haut", "bas sans détail"}, {10, 20}, 1},
      {{{"CacheHaut", true}, {"Pied", 1LL}}, {"bas sans détail", "pied"}, {10, 80}, 0},
      {{{"Entete", std::string("oui")}, {"CacheHaut", true}},
       {"entête", "bas sans détail"}, {10, 20}, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Values& values = cases[i].values;
    TfrReport report;
    ASSERT_TRUE(report.OpenTemplate(path));
    // A name missing from the case's map leaves value as the callback received it, which the cases
    // expect to read as false.
    report.OnGetValue = [&](const std::string& name, ReportValue& value) {
      if (auto found = values.find(name); found != values.end()) value = found->second;
    };
    ReportDocument document;
    std::string error;
    ASSERT_TRUE(report.Build(document, error)) << error;
    ASSERT_EQ(document.pages.size(), 1u) << "case " << i;
    const ReportPage& page = document.pages[0];
    EXPECT_EQ(PageTexts(page), cases[i].texts) << "case " << i;
    std::vector<double> tops;
    size_t lines = 0;
    for (const auto& item : page.items) {
      if (item.kind == ReportItem::Kind::Text) tops.push_back(item.y);
      if (item.kind == ReportItem::Kind::Line) ++lines;
    }
    EXPECT_EQ(tops, cases[i].tops) << "case " << i;
    EXPECT_EQ(lines, cases[i].lines) << "case " << i;
  }
}

// The build emits A, breaks the page, then emits B, which is hidden because no value for B is
// given. The break alone must not leave an empty second page.
TEST(ReportCondition, AHiddenBandOpensNoPage) {
  TempDir dir;
  const std::string path = dir.File("cachee.frf");
  ASSERT_TRUE(WriteFileBytes(path, "KEDFRF 1\npage A4\n"
                                   "band child A height 10\n  text 0 0 10 5 \"a\"\n"
                                   "band child B height 10 if B\n  text 0 0 10 5 \"b\"\n"));
  TfrReport report;
  ASSERT_TRUE(report.OpenTemplate(path));
  report.OnManualBuild = [](ReportBuildPage& page) {
    EmitBand(page, "A");
    StartNextPage(page);
    EmitBand(page, "B");  // hidden: the break it follows gives no blank page
  };
  ReportDocument document;
  std::string error;
  ASSERT_TRUE(report.Build(document, error)) << error;
  ASSERT_EQ(document.pages.size(), 1u);
  EXPECT_EQ(PageTexts(document.pages[0]), (std::vector<std::string>{"a"}));
}

// The GaNa templates: "MiTemps" is true when the match has no half-time.
TEST(ReportCondition, InstalledGanaTemplatesMentionOnlyAHalfTimeThatExists) {
  // Each installed template is built with MiTemps true, meaning no half-time, where no text may
  // mention "mi-temps". It is built again with MiTemps false, where the given text must appear
  // exactly three times. No text may print Vrai or Faux.
  const struct {
    const char* file;
    bool miTemps;
    const char* shown;  // nullptr: no mention of a half-time at all
    size_t count;
  } cases[] = {
      {"ghanafm.frf", true, nullptr, 0},
      {"ghanafm.frf", false, "Match avec mi-temps", 3},
      {"ghanagk.frf", true, nullptr, 0},
      {"ghanagk.frf", false, "14 étuis par série - match avec mi-temps", 3},
  };
  for (const auto& c : cases) {
    TfrReport report;
    // The installed templates are read from the test build directory.
    ASSERT_TRUE(report.OpenTemplate(std::string(KED_TEST_BIN_DIR) + "/" + c.file));
    report.OnGetValue = [&](const std::string& name, ReportValue& value) {
      if (name == "MiTemps") value = c.miTemps;
      if (name == "NbDo") value = 14LL;
    };
    ReportDocument document;
    std::string error;
    ASSERT_TRUE(report.Build(document, error)) << error;
    ASSERT_EQ(document.pages.size(), 1u) << c.file;
    size_t shown = 0;
    for (const auto& text : PageTexts(document.pages[0])) {
      EXPECT_EQ(text.find("Vrai"), std::string::npos) << text;
      EXPECT_EQ(text.find("Faux"), std::string::npos) << text;
      if (!c.shown) {
        EXPECT_EQ(text.find("mi-temps"), std::string::npos) << c.file << ": " << text;
      } else if (text == c.shown) {
        ++shown;
      }
    }
    EXPECT_EQ(shown, c.count) << c.file << " " << c.miTemps;
  }
}

// A 100 mm page less its two 10 mm margins leaves 80 mm, room for four 20 mm rows. The dataset is
// added before the template is opened.
class ReportProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("lignes.frf");
    ASSERT_TRUE(WriteFileBytes(path, "KEDFRF 1\ntitle \"Lignes\"\n"
                                     "page 100 100 margins 10 10 10 10\n"
                                     "band masterdata L dataset frUserDataset1 height 20\n"
                                     "  text 0 0 80 5 \"[Ligne]\"\n"));
    rows.RangeEnd = TfrUserDataset::reCount;
    rows.RangeEndCount = 10;  // four rows a page: three pages
    report.AddDataset(rows);
    ASSERT_TRUE(report.OpenTemplate(path));
  }
  // Clears the factory so that no later test inherits a progress window.
  void TearDown() override { SetReportBuildProgressFactory(nullptr); }

  TempDir dir;
  std::string path;
  TfrReport report;
  TfrUserDataset rows{"frUserDataset1"};
};

// After each page the callback is told the count so far. Answering false stops the build: Build
// fails, keeps no page, and names the template in its message.
TEST_F(ReportProgress, IsToldOfEachPageAndMayStopTheBuild) {
  const struct {
    // The second case stops at page 2 and the third at page 1, so each sees only the counts up to
    // its stop.
    int stopAt;  // 0: never
    std::vector<int> told;
    size_t pages;
  } cases[] = {{0, {1, 2, 3}, 3}, {2, {1, 2}, 0}, {1, {1}, 0}};
  for (const auto& c : cases) {
    std::vector<int> told;
    report.OnBuildProgress = [&](int pages) {
      told.push_back(pages);
      return pages != c.stopAt;
    };
    ReportDocument document;
    std::string error;
    EXPECT_EQ(report.Build(document, error), c.stopAt == 0) << c.stopAt;
    EXPECT_EQ(told, c.told) << c.stopAt;
    EXPECT_EQ(document.pages.size(), c.pages) << c.stopAt;
    if (c.stopAt) {
      EXPECT_EQ(error, "Modèle d'état " + path + " : construction de l'état interrompue");
    }
  }
}

// With reDefault the rows have no count to end at. Stopping at page five must still fail the build
// as interrupted, rather than end it as if the data ran out.
TEST_F(ReportProgress, StoppingOverAnEndlessDatasetIsNotTakenForItsEnd) {
  rows.RangeEnd = TfrUserDataset::reDefault;
  report.OnBuildProgress = [](int pages) { return pages < 5; };
  ReportDocument document;
  std::string error;
  EXPECT_FALSE(report.Build(document, error));
  EXPECT_NE(error.find("interrompue"), std::string::npos) << error;
}

// A test progress window that records each page count it is told and asks to stop at stopAt_.
// steps_ refers to the test's vector, which must outlive it.
class CountingProgress : public ReportBuildProgress {
 public:
  CountingProgress(std::vector<int>& steps, int stopAt) : steps_(steps), stopAt_(stopAt) {}
  bool Step(int pages) override {
    steps_.push_back(pages);
    return pages != stopAt_;
  }

 private:
  std::vector<int>& steps_;
  int stopAt_;
};

// PreviewReport asks the installed factory for one window, titled with the template's title
// "Lignes", and feeds it each page. The preview appears only when the build runs to its end. A
// stop by the user shows no message box.
TEST_F(ReportProgress, PreviewShowsTheInstalledProgressWhileItBuilds) {
  const struct {
    int stopAt;
    std::vector<int> steps;
    size_t previews, boxes;
  } cases[] = {{0, {1, 2, 3}, 1, 0}, {2, {1, 2}, 0, 0}};
  for (const auto& c : cases) {
    std::vector<std::string> titles;
    std::vector<int> steps;
    SetReportBuildProgressFactory([&](const std::string& title) {
      titles.push_back(title);
      return std::make_unique<CountingProgress>(steps, c.stopAt);
    });
    FakePlatform fake;
    PreviewReport(report, fake);
    EXPECT_EQ(titles, (std::vector<std::string>{"Lignes"}));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(fake.previews.size(), c.previews);  // stopped by the user: nothing, no box
    EXPECT_EQ(fake.Count("MessageBox"), c.boxes);
    EXPECT_FALSE(report.OnBuildProgress);  // the report does not keep the display
  }
}

// A callback already on the report keeps the factory from being asked and is told of all three
// pages. Without one, the factory is asked, and a null answer still builds. A report with no
// template asks nothing, yet each of the three calls adds a preview.
TEST_F(ReportProgress, AReportWithItsOwnCallbackOrNoTemplateGetsNoProgressWindow) {
  int made = 0;
  SetReportBuildProgressFactory([&](const std::string&) {
    ++made;
    return std::unique_ptr<ReportBuildProgress>();
  });
  int own = 0;
  // The comma counts the call, then answers true so the build goes on.
  report.OnBuildProgress = [&](int) { return ++own, true; };
  FakePlatform fake;
  PreviewReport(report, fake);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(own, 3);
  report.OnBuildProgress = nullptr;
  PreviewReport(report, fake);  // a factory answering null: built without one
  EXPECT_EQ(made, 1);
  TfrReport empty;
  PreviewReport(empty, fake);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(fake.previews.size(), 3u);
}

}  // namespace
}  // namespace ked
