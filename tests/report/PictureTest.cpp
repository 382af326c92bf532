// Pictures in templates: base64 both ways, the "picture" line read and
// written, what is refused with its line, and a picture added by the designer
// that saves, reads back and reaches the built report.
#include <gtest/gtest.h>

#include <random>

#include "report/Base64.h"
#include "report/ReportEngine.h"
#include "report/ReportSyntax.h"
#include "report/ReportTemplate.h"
#include "report/TemplateEditor.h"
#include "report/ReportTestTemplates.h"
#include "platform/FileIO.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// The first bytes of a PNG and of a JPEG file: enough for the format's check.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string kJpeg = std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);

TEST(Base64, KnownTextsBothWays) {
  const struct {
    std::string bytes, text;
  } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
               {"foobar", "Zm9vYmFy"}, {std::string("\0\xFF\xFE", 3), "AP/+"}};
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeBase64(c.bytes), c.text);
    EXPECT_EQ(DecodeBase64(c.text), c.bytes) << c.text;
  }
  for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg="})
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(Base64, RandomBytesComeBack) {
  std::mt19937 draw(24);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(draw() % 70, '\0');
    for (char& c : bytes) c = static_cast<char>(draw());
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
  }
}

TEST(PictureLine, ReadsWritesAndRefuses) {
  const std::string png = EncodeBase64(kPng), jpeg = EncodeBase64(kJpeg);
  const std::string head = "KEDFRF 1\npage A4\nband child B height 30\n";
  TemplateParseError error;
  auto report = ParseTemplate(head + "  picture 1 2 30 20 if Logo \"" + png + "\"\n  picture 0 0 5 5 \"" +
                                  jpeg + "\"\n",
                              error);
  ASSERT_TRUE(report) << error.line << ": " << error.message;
  const auto& objects = report->pages[0].bands[0].objects;
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].item.kind, ReportItem::Kind::Picture);
  EXPECT_EQ(objects[0].item.image, kPng);
  EXPECT_EQ(objects[0].item.height, 20);
  EXPECT_EQ(objects[0].visibleIf, (VisibleIf{"Logo", false}));
  EXPECT_EQ(objects[1].item.image, kJpeg);
  EXPECT_EQ(report_syntax::WriteObjectLine(objects[0]), "picture 1 2 30 20 if Logo \"" + png + "\"");
  auto again = ParseTemplate(WriteTemplate(*report), error);
  ASSERT_TRUE(again) << error.message;
  EXPECT_EQ(again->pages[0].bands[0].objects[1].item.image, kJpeg);

  const struct {
    std::string line, fragment;
  } faults[] = {
      {"picture 0 0 5 5", "image attendue"},
      {"picture 0 0 5 5 \"pas du base64\"", "PNG ou JPEG"},
      {"picture 0 0 5 5 \"" + EncodeBase64("GIF89a") + "\"", "PNG ou JPEG"},
      {"picture 0 0 5 5 bold \"" + png + "\"", "option inconnue"},
      {"picture 0 0 5 5 \"" + png + "\" \"" + png + "\"", "une seule image"},
  };
  for (const auto& f : faults) {
    EXPECT_FALSE(ParseTemplate(head + f.line + "\n", error)) << f.line;
    EXPECT_EQ(error.line, 4) << f.line;
    EXPECT_NE(error.message.find(f.fragment), std::string::npos) << f.line << " -> " << error.message;
  }
}

TEST(PictureLine, TheDesignerAddsOneThatReachesTheReport) {
  TemplateParseError error;
  TemplateEditor editor(*ParseTemplate(test::kPoolTemplate, error), test::kPoolTemplate);
  EXPECT_FALSE(editor.AddPicture(3, "GIF89a...", 1));
  EXPECT_FALSE(editor.Modified());
  ASSERT_TRUE(editor.AddPicture(3, kPng, 0.5));  // 30 x 15 mm: the 10 mm footer grows
  const TemplateObject& added = *editor.Selected();
  EXPECT_EQ(added.item.width, 30);
  EXPECT_EQ(added.item.height, 15);
  EXPECT_EQ(editor.Page().bands[3].heightMm, 20);
  const std::string text = editor.Text();
  EXPECT_NE(text.find("  picture 0 5 30 15 \"" + EncodeBase64(kPng) + "\"\n"), std::string::npos) << text;
  auto saved = ParseTemplate(text, error);
  ASSERT_TRUE(saved) << error.message;
  EXPECT_EQ(saved->pages[0].bands[3].objects.at(1).item.image, kPng);
}

TEST(PictureLine, TheBuiltReportHoldsThePictureAtItsPlace) {
  test::TempDir dir;
  const std::string path = dir.File("logo.frf");
  ASSERT_TRUE(WriteFileBytes(path, "KEDFRF 1\npage A4 margins 10 10 10 10\nband title T height 30\n"
                                   "  picture 5 6 30 20 \"" + EncodeBase64(kJpeg) + "\"\n"));
  TfrReport report;
  ASSERT_TRUE(report.OpenTemplate(path));
  ReportDocument document;
  std::string error;
  ASSERT_TRUE(report.Build(document, error)) << error;
  ASSERT_EQ(document.pages.size(), 1u);
  ASSERT_EQ(document.pages[0].items.size(), 1u);
  const ReportItem& item = document.pages[0].items[0];
  EXPECT_EQ(item.kind, ReportItem::Kind::Picture);
  EXPECT_EQ(item.image, kJpeg);
  EXPECT_EQ(item.x, 15);
  EXPECT_EQ(item.y, 16);
}

// 300 nudges of an object beside a 2 MB picture would keep 1.2 GB of copies:
// the history keeps within its budget, forgetting its oldest steps, and the
// latest ones still undo.
TEST(PictureLine, TheUndoHistoryKeepsWithinItsBudget) {
  TemplateParseError error;
  TemplateEditor editor(*ParseTemplate(test::kPoolTemplate, error), test::kPoolTemplate);
  ASSERT_TRUE(editor.AddPicture(3, kPng + std::string(2 * 1024 * 1024, 'x'), 0.5));
  const double startX = editor.Selected()->item.x;
  for (int nudge = 0; nudge < 300; ++nudge) editor.MoveSelectedBy(nudge % 2 ? -1 : 1, 0);
  EXPECT_LE(editor.UndoBytes(), TemplateEditor::kUndoBytesBudget);
  EXPECT_GT(editor.UndoBytes(), TemplateEditor::kUndoBytesBudget / 2);
  ASSERT_TRUE(editor.CanUndo());
  editor.Undo();
  EXPECT_EQ(editor.Selected()->item.x, startX + 1);
  int undone = 1;
  while (editor.CanUndo()) {
    editor.Undo();
    ++undone;
  }
  EXPECT_LT(undone, 300);
  EXPECT_TRUE(editor.Modified());  // the saved state lay before the forgotten steps
}

// A step keeps what its edit changed: 300 nudges of a text beside a 2 MB picture
// keep a few kilobytes, every one of them undone.
TEST(PictureLine, NudgesBesideAPictureDoNotKeepThePicture) {
  TemplateParseError error;
  TemplateEditor editor(*ParseTemplate(test::kPoolTemplate, error), test::kPoolTemplate);
  ASSERT_TRUE(editor.AddPicture(3, kPng + std::string(2 * 1024 * 1024, 'x'), 0.5));
  editor.Select(ObjectRef{3, 0});
  editor.ResizeSelected(40, 5);  // room to move
  const ReportTemplate withPicture = editor.Model();
  for (int nudge = 0; nudge < 300; ++nudge) editor.MoveSelectedBy(nudge % 2 ? -1 : 1, 0);
  EXPECT_LT(editor.UndoBytes(), 2u * 1024 * 1024 + 300u * 1024);  // the picture added, once
  for (int undone = 0; undone < 300; ++undone) {
    ASSERT_TRUE(editor.CanUndo()) << undone;
    editor.Undo();
  }
  EXPECT_EQ(editor.Model(), withPicture);
  editor.Undo();
  editor.Undo();
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.Modified());
}

// A template that printing would refuse to read is not saved: the old file stays.
TEST(PictureLine, ATemplateTooLargeToPrintIsNotSaved) {
  test::TempDir dir;
  const std::string path = dir.File("logos.frf");
  ASSERT_TRUE(WriteFileBytes(path, test::kPoolTemplate));
  TemplateParseError error;
  TemplateEditor editor(*ParseTemplate(test::kPoolTemplate, error), test::kPoolTemplate);
  for (int i = 0; i < 7; ++i) ASSERT_TRUE(editor.AddPicture(3, kPng + std::string(2 * 1024 * 1024, char('a' + i)), 0.5));
  const FileResult saved = SaveTemplateText(path, editor.Text());
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.message.find("Impossible d'enregistrer le fichier " + path), std::string::npos) << saved.message;
  EXPECT_NE(saved.message.find("16 Mo"), std::string::npos) << saved.message;
  EXPECT_EQ(ReadFileBytes(path), test::kPoolTemplate);
}

// A 1 MB picture on each of 2,000 rows would hold 2 GB: the build stops at
// its memory bound with the engine's French message, not with bad_alloc.
TEST(PictureLine, APictureRepeatedOnEveryRowStopsAtTheMemoryBound) {
  test::TempDir dir;
  const std::string path = dir.File("rangs.frf");
  const std::string picture = kPng + std::string(1024 * 1024, 'x');
  ASSERT_TRUE(WriteFileBytes(path, "KEDFRF 1\npage A4 margins 10 10 10 10\n"
                                   "band masterdata Lignes dataset Rangs height 1\n"
                                   "  picture 0 0 1 1 \"" + EncodeBase64(picture) + "\"\n"));
  TfrReport report;
  ASSERT_TRUE(report.OpenTemplate(path));
  TfrUserDataset rows{"Rangs"};
  rows.RangeEnd = TfrUserDataset::reCount;
  rows.RangeEndCount = 2000;
  report.AddDataset(rows);
  ReportDocument document;
  std::string error;
  EXPECT_FALSE(report.Build(document, error));
  EXPECT_NE(error.find("Mo en mémoire"), std::string::npos) << error;
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_TRUE(document.pages.empty());

  rows.RangeEndCount = 20;  // a logo on a few rows prints
  EXPECT_TRUE(report.Build(document, error)) << error;
}

}  // namespace
}  // namespace ked
