// The preview window driven through its buttons: zoom, find, save to PDF and
// to a report file, load, print (to a PDF printer), help and exit.
#include "report/ui/TfrPreviewWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "platform/FileIO.h"
#include "report/ReportFile.h"
#include "report/ui/ReportPagesView.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked {
namespace {

// Three pages, each with "Tour n" at y = 30, 40 and 50 and a 150 mm line. The title feeds the
// window title and the proposed file names.
ReportDocument ThreeRounds() {
  ReportDocument document;
  document.title = "Poule A";
  document.templatePath = "/p/Poules.frf";
  for (int round = 1; round <= 3; ++round) {
    ReportPage page;
    ReportItem text;
    text.x = 20;
    text.y = 20 + 10 * round;
    text.width = 100;
    text.height = 8;
    text.text = "Tour " + std::to_string(round);
    ReportItem line;
    line.kind = ReportItem::Kind::Line;
    line.x = 20;
    line.y = 50;
    line.width = 150;
    page.items = {text, line};
    document.pages.push_back(page);
  }
  return document;
}

// Returns -1 when the file cannot be read or does not start with %PDF. Otherwise it counts "/Type
// /Page" entries but skips "/Type /Pages" (12 characters compared), the page tree node, so a
// three-page file gives 3.
int PdfPageCount(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes || bytes->rfind("%PDF", 0) != 0) return -1;
  int count = 0;
  for (size_t at = bytes->find("/Type /Page"); at != std::string::npos;
       at = bytes->find("/Type /Page", at + 1))
    if (bytes->compare(at, 12, "/Type /Pages") != 0) ++count;
  return count;
}

// Members are built in declaration order, so `fake` and `dir` exist before the window that uses
// them, and the window is destroyed first.
class ReportPreviewTest : public ::testing::Test {
 protected:
  // Looks a child up by its object name; a missing control is reported by that name and yields
  // nullptr.
  template <class T>
  T* Control(const char* name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  void Click(const char* name) { QTest::mouseClick(Control<QPushButton>(name), Qt::LeftButton); }

  test::FakePlatform fake;
  test::TempDir dir;
  TfrPreviewWindow window{ThreeRounds(), fake};
};

// It opens at "Largeur de page": the page and its gaps fill the view's width,
// and follow it while the window is resized; a zoom chosen stays.
TEST_F(ReportPreviewTest, OpensOnTheFirstPageFittedToThePageWidth) {
  EXPECT_TRUE(window.isModal());
  EXPECT_EQ(window.windowTitle(), "Aperçu - Poule A");
  EXPECT_EQ(Control<QComboBox>("CbZoom")->currentText(), "Largeur de page");
  EXPECT_EQ(Control<QLabel>("LbPage")->text(), "Page 1 / 3");
  EXPECT_NE(window.findChild<QWidget*>("PreviewButtons"), nullptr);
  window.show();
  auto* pages = Control<ReportPagesView>("PnPages");
  auto* view = Control<QScrollArea>("ScPages");
  // The width that one zoom percent adds to the widest page. The view is "filled" when the page
  // fits and one percent more would not, so the zoom is the largest whole percent that fits.
  const double onePercent = pages->WidestPageMm() * pages->PixelsPerMmAt(1);
  const auto expectFilled = [&](const char* when) {
    // Without processing events, the scroll bars would still show the previous layout.
    QApplication::processEvents();  // the scroll area lays its bars out
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << when;
    EXPECT_LE(pages->width(), view->viewport()->width()) << when;
    EXPECT_GT(pages->width() + onePercent, view->viewport()->width()) << when;
  };
  expectFilled("à l'ouverture");
  const int opening = window.ZoomPercent();
  // Shrinking the window by 150 px must lower the fitted zoom, since "Largeur de page" follows the
  // view's width.
  window.resize(window.width() - 150, window.height());
  EXPECT_LT(window.ZoomPercent(), opening);
  expectFilled("fenêtre rétrécie");

  Control<QComboBox>("CbZoom")->setCurrentText("100 %");
  EXPECT_EQ(window.ZoomPercent(), 100);
  const int width = pages->width();
  Control<QComboBox>("CbZoom")->setCurrentText("200 %");
  EXPECT_EQ(window.ZoomPercent(), 200);
  // The 24 px of gaps around the page do not scale. For example, 24 + P px wide at 100 % becomes
  // about 24 + 2P px at 200 %, within 2 px of rounding.
  EXPECT_NEAR(pages->width() - 24, 2 * (width - 24), 2);  // the gaps around the page stay
  window.resize(window.width() + 150, window.height());
  // A zoom picked by hand is kept when the window grows.
  EXPECT_EQ(window.ZoomPercent(), 200);
  EXPECT_EQ(Control<QLabel>("LbPage")->text(), "Page 1 / 3");
}

// "Pleine page": the page whole in the view, as large as it can be, in a
// window wide or tall.
TEST_F(ReportPreviewTest, WholePageShowsThePageWhole) {
  window.show();
  Control<QComboBox>("CbZoom")->setCurrentText("Pleine page");
  auto* pages = Control<ReportPagesView>("PnPages");
  auto* view = Control<QScrollArea>("ScPages");
  // 700x500 makes the page's height the limit; 700x1400 makes its width the limit.
  for (const QSize size : {QSize(700, 500), QSize(700, 1400)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    window.resize(size);
    QApplication::processEvents();
    const QWidget* viewport = view->viewport();
    const double perMm = pages->PixelsPerMm();
    const int pageWidth = static_cast<int>(pages->WidestPageMm() * perMm) + 24;
    const int pageHeight = static_cast<int>(pages->TallestPageMm() * perMm) + 24;
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_LE(pageWidth, viewport->width());
    EXPECT_LE(pageHeight, viewport->height());
    // One percent more and the page would not be whole.
    const double onePercent = pages->PixelsPerMmAt(1);
    // At one percent more, at least one side of the page would overflow the viewport.
    EXPECT_TRUE(pageWidth + pages->WidestPageMm() * onePercent > viewport->width() ||
                pageHeight + pages->TallestPageMm() * onePercent > viewport->height())
        << "zoom " << window.ZoomPercent() << " %";
  }
}

TEST_F(ReportPreviewTest, FindGoesFromMatchToMatchAndSaysWhenNothingMatches) {
  // The lower-case "tour" finds "Tour 1" on page 0, then the next click finds "Tour 2" on page 1,
  // item 0; the search goes from match to match.
  QTest::keyClicks(Control<QLineEdit>("EdFind"), "tour");
  Click("BtFind");
  EXPECT_EQ(window.FoundPage(), 0);
  Click("BtFind");
  EXPECT_EQ(window.FoundPage(), 1);
  EXPECT_EQ(window.FoundItem(), 0);
  EXPECT_EQ(Control<QLabel>("LbPage")->text(), "Page 2 / 3");
  Control<QLineEdit>("EdFind")->setText("Recep");
  Click("BtFind");
  // A text with no match keeps the last match and shows one message naming the text.
  EXPECT_EQ(window.FoundPage(), 1);  // stays on the last match
  ASSERT_EQ(fake.Count("ShowMessage"), 1u);
  EXPECT_EQ(fake.CallsOf("ShowMessage")[0].text, "Texte « Recep » introuvable");
}

TEST_F(ReportPreviewTest, SavesToPdfOrToAReportFileThatLoadsBack) {
  const std::string pdf = dir.File("poule.pdf"), frp = dir.File("poule.frp");
  // The fake answers the two save dialogs in order: the first save gets the PDF, the second the
  // .frp.
  fake.fileAnswers = {pdf, frp};
  Click("BtSave");
  EXPECT_EQ(PdfPageCount(pdf), 3);
  auto request = fake.CallsOf("SaveFileDialog").at(0).dialog;
  EXPECT_EQ(request.fileName, "Poule A.pdf");
  EXPECT_EQ(request.filter, "Document PDF (*.pdf);;Etat préparé (*.frp)");
  Click("BtSave");
  TemplateParseError error;
  ASSERT_TRUE(LoadReportFile(frp, error)) << error.message;

  // A window on an empty one-page document loads the saved .frp; its serialized document must
  // equal the original's, and its title and page label follow the loaded report.
  TfrPreviewWindow other(ReportDocument{"", "Vide", {ReportPage{}}}, fake);
  fake.fileAnswers = {frp};
  QTest::mouseClick(other.findChild<QPushButton*>("BtOpen"), Qt::LeftButton);
  EXPECT_EQ(WriteReportFile(other.Document()), WriteReportFile(window.Document()));
  EXPECT_EQ(other.windowTitle(), "Aperçu - Poule A");
  EXPECT_EQ(other.findChild<QLabel*>("LbPage")->text(), "Page 1 / 3");
  EXPECT_TRUE(fake.CallsOf("MessageBox").empty());
}

TEST_F(ReportPreviewTest, UnwritableOrMalformedFilesGiveAnErrorBox) {
  ASSERT_TRUE(WriteFileBytes(dir.File("casse.frp"), "KEDFRP 1\npage 0 0\n"));
  // The first answer lies in a folder that does not exist, so the save fails. The second is a file
  // whose second line, "page 0 0", breaks the load.
  fake.fileAnswers = {dir.File("absent/poule.frp"), dir.File("casse.frp")};
  Click("BtSave");
  Click("BtOpen");
  auto boxes = fake.CallsOf("MessageBox");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].kind, MessageKind::Error);
  EXPECT_EQ(boxes[0].text, "Impossible d'enregistrer le fichier " + dir.File("absent/poule.frp") +
                              " : le dossier n'existe pas.");
  EXPECT_NE(boxes[1].text.find("ligne 2"), std::string::npos) << boxes[1].text;
  EXPECT_EQ(window.Document().pages.size(), 3u);  // the report shown is kept
}

TEST_F(ReportPreviewTest, PrintsTheChosenPagesThroughThePrintDialog) {
  const std::string out = dir.File("imprime.pdf");
  // askPrinter stands in for the print dialog. Pages 2 to 3 print as 2 PDF pages, and the shown
  // document keeps its 3 pages.
  window.askPrinter = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(out));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    return true;
  };
  Click("BtPrint");
  EXPECT_EQ(PdfPageCount(out), 2);
  EXPECT_EQ(window.Document().pages.size(), 3u);

  const std::string cancelled = dir.File("annule.pdf");
  // Returning false cancels the print, so no file is written even though an output name was set.
  window.askPrinter = [&](QPrinter& printer) {
    printer.setOutputFileName(QString::fromStdString(cancelled));
    return false;
  };
  Click("BtPrint");
  EXPECT_FALSE(FileExists(cancelled));
}

TEST_F(ReportPreviewTest, HelpShowsTheEnginesHelpAndExitCloses) {
  window.show();
  Click("BtHelp");
  ASSERT_EQ(fake.Count("ShowHelp"), 1u);
  EXPECT_NE(fake.CallsOf("ShowHelp")[0].text.find("FRuser.hlp"), std::string::npos);
  Click("BtExit");
  EXPECT_FALSE(window.isVisible());
  // Exit closes the dialog with Accepted.
  EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace ked

namespace ked {
namespace {

TEST(ReportPreviewProposals, ATitleWithAFolderSeparatorProposesAFileNameNotAFolder) {
  test::FakePlatform fake;
  test::TempDir dir;
  ReportDocument document = ThreeRounds();
  document.title = "Barème IMPs / PV";
  TfrPreviewWindow window(document, fake);
  fake.fileAnswers = {dir.File("bareme.pdf")};
  QTest::mouseClick(window.findChild<QPushButton*>("BtSave"), Qt::LeftButton);
  // The "/" in the title becomes "-", so the proposed name stays a file in the chosen folder.
  EXPECT_EQ(fake.CallsOf("SaveFileDialog").at(0).dialog.fileName, "Barème IMPs - PV.pdf");
}

TEST(ReportPreviewProposals, TextsTheReportCutsAreToldAboveThePages) {
  test::FakePlatform fake;
  ReportDocument document = ThreeRounds();
  TfrPreviewWindow whole(document, fake);
  // With no cut texts the warning label stays hidden.
  EXPECT_TRUE(whole.findChild<QLabel*>("LbCutTexts")->isHidden());
  // A cut entry holds a page, a source line and the text; the label quotes the text with its page
  // number.
  document.cutTexts = {{2, 25, "Bridge Club d'Orléans CHÂTEAU-BÉNÉZIT"}};
  TfrPreviewWindow cut(document, fake);
  cut.show();
  auto* warning = cut.findChild<QLabel*>("LbCutTexts");
  EXPECT_TRUE(warning->isVisible());
  EXPECT_NE(warning->text().indexOf("« Bridge Club d'Orléans CHÂTEAU-BÉNÉZIT » (page 2)"), -1)
      << warning->text().toStdString();
}

}  // namespace
}  // namespace ked
