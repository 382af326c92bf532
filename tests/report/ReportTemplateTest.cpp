// The ".frf" text format: what it reads, the faults it reports with their line,
// and writing a template back in a form that reads the same.
#include "report/ReportTemplate.h"

#include <gtest/gtest.h>

#include "report/ReportTestTemplates.h"
#include "support/FileFaultScope.h"
#include "support/TempDir.h"
#include "platform/FileIO.h"
#include "report/ReportFile.h"
#include "report/ReportSearch.h"

namespace ked {
namespace {

TEST(ReportTemplateFormat, ReadsPagesBandsAndObjects) {
  TemplateParseError error;
  // One template covers a comment line, a blank line, an escaped quote in the title, a named paper
  // size turned landscape, and a second page given by its size in millimetres.
  auto report = ParseTemplate(R"(KEDFRF 1
# a comment, then a blank line

title "Feuille \"A\""
page A4 landscape margins 5 6 7 8
band masterdata Donnees1 dataset frUserDataset2 height 12.5
  text 1 2 30 4 font "DejaVu Serif" 12 bold italic align right valign middle frame lb width 0.5 format "0,00" nowrap "Ligne\n[Var]"
  line 0 10 100 10 width 0.3
  frame 0 0 100 12.5
page 100 50
band child Libre height 5
)", error);
  ASSERT_TRUE(report) << error.line << ": " << error.message;
  EXPECT_EQ(report->title, "Feuille \"A\"");
  ASSERT_EQ(report->pages.size(), 2u);
  const TemplatePage& page = report->pages[0];
  // A4 in landscape is read as 297 by 210 mm.
  EXPECT_EQ(page.widthMm, 297);
  EXPECT_EQ(page.heightMm, 210);
  EXPECT_EQ(page.marginLeft, 5);
  // Of "margins 5 6 7 8", the first value is the left margin and the last the bottom one.
  EXPECT_EQ(page.marginBottom, 8);
  ASSERT_EQ(page.bands.size(), 1u);
  const TemplateBand& band = page.bands[0];
  EXPECT_EQ(band.kind, BandKind::MasterData);
  EXPECT_EQ(band.name, "Donnees1");
  EXPECT_EQ(band.dataset, "frUserDataset2");
  EXPECT_EQ(band.heightMm, 12.5);
  ASSERT_EQ(band.objects.size(), 3u);
  const ReportItem& text = band.objects[0].item;
  EXPECT_EQ(text.text, "Ligne\n[Var]");
  EXPECT_EQ(text.font, (ReportFont{"DejaVu Serif", 12, true, true, false}));
  EXPECT_EQ(text.align, ReportAlign::Right);
  EXPECT_EQ(text.valign, ReportVAlign::Middle);
  // "frame lb" sets only the left and bottom sides.
  EXPECT_EQ(text.frame, FrameLeft | FrameBottom);
  EXPECT_EQ(text.lineWidth, 0.5);
  // "nowrap" turns wrapping off for this text.
  EXPECT_FALSE(text.wrap);
  // The number format is kept on the template object, not on its printed item.
  EXPECT_EQ(band.objects[0].format, "0,00");
  const ReportItem& line = band.objects[1].item;
  EXPECT_EQ(line.kind, ReportItem::Kind::Line);
  // A line is written by its two end points, 0 10 and 100 10, and is held as its start plus the
  // offsets 100 and 0.
  EXPECT_EQ(line.width, 100);
  EXPECT_EQ(line.height, 0);
  EXPECT_EQ(line.lineWidth, 0.3);
  EXPECT_EQ(band.objects[2].item.kind, ReportItem::Kind::Frame);
  // "page 100 50" has no paper name, so its size is taken in millimetres as written.
  EXPECT_EQ(report->pages[1].widthMm, 100);
  EXPECT_EQ(report->pages[1].bands[0].kind, BandKind::Child);
}

TEST(ReportTemplateFormat, FaultsNameTheirLine) {
  const std::string head = "KEDFRF 1\npage A4\nband title T height 10\n";
  struct Case {
    std::string text;
    int line;
    std::string fragment;
  } cases[] = {
      {"", 1, "KEDFRF"},
      {"FRF 1\n", 1, "KEDFRF"},
      {"KEDFRF 2\npage A4\n", 1, "version"},
      {"KEDFRF 1\n", 1, "page"},
      {"KEDFRF 1\npage B7\n", 2, "B7"},
      {"KEDFRF 1\npage A4 margins 10 10\n", 2, "marge"},
      {"KEDFRF 1\npage A4 margins 150 10 150 10\n", 2, "marges"},
      {"KEDFRF 1\nband title T height 10\n", 2, "page"},
      {"KEDFRF 1\npage A4\ntext 0 0 1 1 \"x\"\n", 3, "bande"},
      {head + "band entete E height 10\n", 4, "entete"},
      {head + "band title E\n", 4, "height"},
      {head + "band title E height -3\n", 4, "hauteur"},
      {head + "text 0 0 10 \"x\"\n", 4, "hauteur"},
      {head + "text 0 0 10 5 \"x\n", 4, "guillemets"},
      {head + "text 0 0 10 5 align middle \"x\"\n", 4, "middle"},
      {head + "text 0 0 10 5 font \"Arial\" \"x\"\n", 4, "police"},
      {head + "text 0 0 10 5 format \"#,##0\" \"x\"\n", 4, "format"},
      {head + "text 0 0 10 5 \"x\" \"y\"\n", 4, "un seul"},
      {head + "text 0 0 10 5 gras \"x\"\n", 4, "gras"},
      {head + "text 0 0 10 5\n", 4, "guillemets"},
      {head + "text 0 0 10,5 5 \"x\"\n", 4, "10,5"},
      {head + "frame 0 0 10 5 width -1\n", 4, "paisseur"},
      {head + "line 0 0 10 5 couleur rouge\n", 4, "couleur"},
      {head + "\n\nimage 0 0 10 10\n", 6, "image"},
      // Numbers are read as they are written back, to the micrometre, and no
      // page comes near a kilometre: a page of 0.0004 mm was taken, then
      // saved as "page 0 0", which no longer read.
      {"KEDFRF 1\npage 0.0004 297\n", 2, "taille de page"},
      {"KEDFRF 1\npage A4 margins 104.9996 0 105.0003 0\n", 2, "marges"},
      {head + "text 0 0 10 5 font \"A\" 0.0004 \"x\"\n", 4, "police"},
      {head + "text 0 0 10 5 fit shrink 0.0004 \"x\"\n", 4, "minimale"},
      // Shrinking from 999999 points, half a point at a time, held the preview for minutes.
      {head + "text 0 0 10 5 font \"A\" 999999 fit shrink \"trop long\"\n", 4, "police"},
      {head + "text 0 0 10 5 font \"A\" 1000.001 \"x\"\n", 4, "police"},
      {head + "text 1e308 0 10 5 \"x\"\n", 4, "1e308"},
      {head + "line 0 0 1000000.001 0\n", 4, "1000000.001"},
      {"KEDFRF 1\npage 1e7 297\n", 2, "1e7"},
      // A band's name and dataset are written as words: a quoted "deux mots"
      // was taken, then saved as two words, the second an unknown option.
      {head + "band title \"deux mots\" height 5\n", 4, "un mot"},
      {head + "band masterdata D dataset \"a\tb\" height 5\n", 4, "un mot"},
      {head + "band masterdata \"a\\\"b\" height 5\n", 4, "un mot"},
  };
  // Each case must fail, name the expected line, and carry the fragment somewhere in its message.
  for (const auto& c : cases) {
    TemplateParseError error;
    EXPECT_FALSE(ParseTemplate(c.text, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_NE(error.message.find(c.fragment), std::string::npos) << c.text << " -> " << error.message;
  }
}

// A template that is written, read and written again must give the same text, so the writer's
// output is a fixed point of the reader.
TEST(ReportTemplateFormat, WrittenTemplateReadsBackTheSame) {
  TemplateParseError error;
  auto first = ParseTemplate(test::kPoolTemplate, error);
  ASSERT_TRUE(first);
  TemplateObject odd;
  // The text holds a quote, a backslash and a newline, which the writer must escape so that they
  // read back the same.
  odd.item.text = "guillemets \" et \\ et\nretour";
  odd.item.x = 1.25;
  odd.item.frame = FrameTop | FrameRight;
  odd.item.lineWidth = 0.7;
  odd.item.align = ReportAlign::Center;
  odd.item.valign = ReportVAlign::Bottom;
  odd.item.font.underline = true;
  odd.format = "0.000";
  // The extra object goes after the objects of the second band on the first page.
  first->pages[0].bands[1].objects.push_back(odd);
  const std::string text = WriteTemplate(*first);
  auto second = ParseTemplate(text, error);
  ASSERT_TRUE(second) << error.line << ": " << error.message << "\n" << text;
  // Comparing the two written texts checks everything the writer emits, not just the fields tested
  // below.
  EXPECT_EQ(WriteTemplate(*second), text);
  const TemplateObject& back = second->pages[0].bands[1].objects.back();
  EXPECT_EQ(back.item.text, odd.item.text);
  EXPECT_EQ(back.item.frame, odd.item.frame);
  EXPECT_EQ(back.item.lineWidth, 0.7);
  EXPECT_EQ(back.format, "0.000");
  // The pool template's page is written with its explicit size and all four margins, even where a
  // shorter form might read the same.
  EXPECT_NE(text.find("page 100 100 margins 10 10 10 10"), std::string::npos) << text;
}

TEST(ReportTemplateFormat, MessageNamesTheFileAndTheLine) {
  EXPECT_EQ(TemplateErrorMessage("/p/Poules.frf", {7, "option inconnue « x »"}),
            "Modèle d'état /p/Poules.frf, ligne 7 : option inconnue « x »");
  EXPECT_EQ(TemplateErrorMessage("/p/Poules.frf", {0, "fichier manquant"}),
            "Modèle d'état /p/Poules.frf : fichier manquant");
}

TEST(ReportFileFormat, SavedReportLoadsBackAsLaidOut) {
  ReportDocument document;
  document.title = "Poule";
  document.templatePath = "/p/Poules.frf";
  ReportPage page;
  page.widthMm = 297;
  page.heightMm = 210;
  ReportItem text;
  text.x = 10;
  text.y = 12.5;
  text.width = 80;
  text.height = 6;
  text.text = "Tour 1 \"A\"";
  text.font.bold = true;
  ReportItem line;
  line.kind = ReportItem::Kind::Line;
  line.x = 10;
  line.y = 20;
  line.width = 50;
  // A line may run upward, and the negative offset must survive the file.
  line.height = -5;
  page.items = {text, line};
  // The empty second page must still be saved and read back as a page.
  document.pages = {page, ReportPage{}};

  test::TempDir dir;
  ASSERT_TRUE(SaveReportFile(dir.File("poule.frp"), document));
  TemplateParseError error;
  auto back = LoadReportFile(dir.File("poule.frp"), error);
  ASSERT_TRUE(back) << error.line << ": " << error.message;
  // Comparing written forms checks every field the writer emits at once.
  EXPECT_EQ(WriteReportFile(*back), WriteReportFile(document));
  EXPECT_EQ(back->title, "Poule");
  ASSERT_EQ(back->pages.size(), 2u);
  EXPECT_EQ(back->pages[0].items.at(0).text, "Tour 1 \"A\"");
  EXPECT_EQ(back->pages[0].items.at(1).height, -5);
  EXPECT_EQ(back->pages[0].widthMm, 297);

  // A page of 0.0004 mm was taken, and written back as "page 0 0".
  for (const char* unwritable : {"KEDFRP 1\npage 0.0004 1\n", "KEDFRP 1\npage 1e300 1\n"}) {
    // 0.0004 mm would be written as 0, and 1e300 is far beyond any page, so both are refused at
    // the page line.
    EXPECT_FALSE(ParseReportFile(unwritable, error)) << unwritable;
    EXPECT_EQ(error.line, 2) << unwritable;
  }
  // Numbers are rounded to the micrometre when read: 210.0004 becomes 210 and 0.00049 becomes 0.
  auto rounded = ParseReportFile("KEDFRP 1\npage 210.0004 297\n  text 0.00049 0 1 1 \"x\"\n", error);
  ASSERT_TRUE(rounded);
  EXPECT_EQ(rounded->pages[0].widthMm, 210);
  EXPECT_EQ(rounded->pages[0].items[0].x, 0);
  // Once rounded, the values write and read back unchanged.
  EXPECT_EQ(WriteReportFile(*ParseReportFile(WriteReportFile(*rounded), error)), WriteReportFile(*rounded));

  EXPECT_FALSE(ParseReportFile("KEDFRF 1\npage A4\n", error));
  EXPECT_EQ(error.line, 1);
  // An object before any page has nowhere to go, so it fails on its own line.
  EXPECT_FALSE(ParseReportFile("KEDFRP 1\ntext 0 0 1 1 \"x\"\n", error));
  EXPECT_EQ(error.line, 2);
  // A missing file fails to load.
  EXPECT_FALSE(LoadReportFile(dir.File("absent.frp"), error));
}

}  // namespace
}  // namespace ked

namespace ked {
namespace {

// Positions are a page index and an item index within that page. The search ignores case, starts
// after the given position, or at the start when there is none, and wraps back to the first page.
TEST(ReportSearch, FindsTextsInOrderAndGoesRound) {
  ReportDocument document;
  auto text = [](const std::string& t) {
    ReportItem item;
    item.text = t;
    return item;
  };
  ReportItem line;
  line.kind = ReportItem::Kind::Line;
  line.text = "Tour";  // not a text: never found
  document.pages.resize(2);
  document.pages[0].items = {text("Tour 1"), line, text("Table")};
  document.pages[1].items = {text("TOUR 2")};
  using P = ReportPosition;
  EXPECT_EQ(FindInReport(document, "tour", std::nullopt), (P{0, 0}));
  EXPECT_EQ(FindInReport(document, "tour", P{0, 0}), (P{1, 0}));
  // Searching from the last match on the second page wraps back to the first match.
  EXPECT_EQ(FindInReport(document, "tour", P{1, 0}), (P{0, 0}));
  EXPECT_EQ(FindInReport(document, "Table", P{0, 2}), (P{0, 2}));  // the only one, again
  EXPECT_FALSE(FindInReport(document, "Recep", std::nullopt));
  // An empty search text never matches.
  EXPECT_FALSE(FindInReport(document, "", std::nullopt));
}

// The designer's templates and the prepared reports are written whole: under
// every fault the old file stays and the message names it.
TEST(ReportFiles, EveryWriteFaultKeepsTheOldFileAndSaysWhy) {
  TemplateParseError error;
  const auto report = ParseTemplate(test::kPoolTemplate, error);
  ASSERT_TRUE(report) << error.message;
  ReportDocument document;
  document.title = "Poule";
  document.pages = {ReportPage{}};
  // Each fault gets a fresh folder and fresh old files, so one fault's outcome cannot affect the
  // next.
  for (FileFault f : test::kWriteFaults) {
    SCOPED_TRACE(test::FileFaultName(f));
    test::TempDir dir;
    const std::string frf = dir.File("Poules.frf"), frp = dir.File("poule.frp");
    ASSERT_TRUE(WriteFileBytes(frf, "ancien modèle"));
    ASSERT_TRUE(WriteFileBytes(frp, "ancien état"));
    FileResult savedTemplate, savedReport;
    {
      // The fault is active only for the two saves, so the setup writes and the reads that follow
      // go through normally.
      test::FileFaultScope fault(f, dir.Folder());
      savedTemplate = SaveTemplateFile(frf, *report);
      savedReport = SaveReportFile(frp, document);
    }
    // rfind with position 0 returns 0 only when the message begins with the prefix, which names
    // the file.
    EXPECT_EQ(savedTemplate.message.rfind("Impossible d'enregistrer le fichier " + frf + " : ", 0),
              0u);
    EXPECT_EQ(savedReport.message.rfind("Impossible d'enregistrer le fichier " + frp + " : ", 0),
              0u);
    // The old bytes must be unchanged: a failed save never leaves a partly written file in place.
    EXPECT_EQ(ReadFileBytes(frf), "ancien modèle");
    EXPECT_EQ(ReadFileBytes(frp), "ancien état");
  }
}

}  // namespace
}  // namespace ked
