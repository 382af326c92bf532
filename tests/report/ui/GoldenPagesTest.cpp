// The first page of a few printouts of ked-cli, rendered by poppler's pdftoppm
// at 50 dpi in grey, against a picture kept in tests/report/golden/: a change
// of a template's layout, of the engine's or of the painting shows here.
// KED_UPDATE_GOLDEN=1 writes the pictures anew (docs/report-templates.md).
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/CommandRun.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "support/KedCli.h"
#include "support/LongTeamNames.h"
#include "support/TempDir.h"
#include "support/UnderWine.h"

namespace ked {
namespace {

constexpr int kDpi = 50;
// A pixel differs when its grey moves by more than a quarter of the scale (the
// edges of letters smoothed otherwise by another poppler); a page differs when
// more than 0.5 % of its pixels do: a text moved by a millimetre, a line or a
// column more or less.
constexpr int kGreyTolerance = 64;
constexpr double kPixelTolerance = 0.005;

std::string GoldenPath(const std::string& name) {
  return std::string(KED_SOURCE_DIR) + "/tests/report/golden/" + name + ".png";
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

struct Comparison {
  std::string fault;  // why the pictures cannot be compared, or ""
  double differing = 0;  // fraction of the pixels
};

// `actual` in grey, 8 bits a pixel.
Comparison Compare(const QImage& actual, const QImage& golden) {
  if (golden.isNull()) return {"pas d'image de référence", 0};
  if (actual.size() != golden.size())
    return {"taille " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
                " au lieu de " + std::to_string(golden.width()) + "x" +
                std::to_string(golden.height()),
            0};
  const QImage& a = actual;
  const QImage b = golden.convertToFormat(QImage::Format_Grayscale8);
  long long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* rowA = a.constScanLine(y);
    const uchar* rowB = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) differing += std::abs(rowA[x] - rowB[x]) > kGreyTolerance;
  }
  return {"", static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height())};
}

TEST(GoldenPages, MatchWithinTolerance) {
  if (test::UnderWine()) GTEST_SKIP() << "ked-cli's printing is tried on Linux";
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftoppm.isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils, installed by ./ked) est absent : pages non comparées";
  const bool update = EnvironmentVariable("KED_UPDATE_GOLDEN") == "1";
  test::TempDir dir;
  const std::string list = dir.File("poule.txt");
  ASSERT_TRUE(WriteFileBytes(list, test::LongNamesTeamList()));
  const struct {
    const char* name;
    std::vector<std::string> command;  // ked-cli's arguments before --pdf
    std::vector<std::string> after;    // and after it
  } pages[] = {
      {"pool-8-long-names", {"pool", list}, {}},
      {"gana-route-sheet",
       {"gana", "32"},
       {"--teams",
        "Bridge Club d'Orléans CHÂTEAU-BÉNÉZIT Équipe Château-Bénézit de Loire;"
        "Association Bridge Châlons-en-Champagne MÜLLER-ÉCHEVERRÍA Équipe Géant;Bénézit-Château"}},
      {"gana-cards", {"gana", "14"}, {"--cards", "--half-time"}},
      {"vp-scale-20", {"vp", "20"}, {}},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    const std::string pdf = dir.File(std::string(page.name) + ".pdf");
    std::string command = test::KedCliCommand();
    for (const std::string& arg : page.command) command += " " + Quoted(arg);
    command += " --pdf " + Quoted(pdf);
    for (const std::string& arg : page.after) command += " " + Quoted(arg);
    const CommandRun printed = RunCommandLine(command + " 2>&1");
    ASSERT_EQ(printed.exitCode, 0) << printed.output;

    const std::string rendered = dir.File(page.name);  // pdftoppm adds ".png"
    const CommandRun ran =
        RunCommandLine(Quoted(pdftoppm.toStdString()) + " -r " + std::to_string(kDpi) +
                       " -gray -png -f 1 -l 1 -singlefile " + Quoted(pdf) + " " +
                       Quoted(rendered) + " 2>&1");
    ASSERT_EQ(ran.exitCode, 0) << ran.output;
    const QImage actual =
        QImage(QString::fromStdString(rendered + ".png")).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(actual.isNull());

    const std::string golden = GoldenPath(page.name);
    if (update) {
      std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
      ASSERT_TRUE(actual.save(QString::fromStdString(golden))) << golden;
      std::cout << "image de référence écrite : " << golden << "\n";
      continue;
    }
    const Comparison compared = Compare(actual, QImage(QString::fromStdString(golden)));
    if (compared.fault.empty() && compared.differing <= kPixelTolerance) continue;
    // The page as it is now, to look at beside the golden one.
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("ked-golden-" + std::string(page.name) + ".png");
    actual.save(QString::fromStdString(Utf8FromPath(kept)));
    ADD_FAILURE() << golden << " : "
                  << (compared.fault.empty()
                          ? std::to_string(compared.differing * 100) + " % des pixels diffèrent"
                          : compared.fault)
                  << " ; la page rendue : " << Utf8FromPath(kept)
                  << " (KED_UPDATE_GOLDEN=1 pour la reprendre comme référence)";
  }
}

}  // namespace
}  // namespace ked
