// The scale and GaNa windows with damaged report templates and fields typed out
// of range: the preview or the engine's message, the template left as it was.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "platform/FileIO.h"
#include "platform/ui/TypedFields.h"
#include "scales/ui/TUtilGhaF.h"
#include "scales/ui/TUtil_FPV.h"
#include "support/BadBytes.h"
#include "support/FakePlatform.h"
#include "support/TempDir.h"

namespace ked::test {
namespace {

// Copies the three templates into a fresh temporary folder, so a test can damage them without
// touching the build's copies, then opens both windows on that folder.
class ScalesRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Impress_Pv.frf", "ghanafm.frf", "ghanagk.frf"})
      std::filesystem::copy_file(std::string(KED_TEST_BIN_DIR) + "/" + name, folder.File(name));
    vp = std::make_unique<TUtil_FPV>(context);
    gana = std::make_unique<TUtilGhaF>(context);
    vp->show();
    gana->show();
  }
  void Click(QWidget& window, const char* name) {
    QTest::mouseClick(window.findChild<QPushButton*>(name), Qt::LeftButton);
  }

  TempDir folder;
  FakePlatform platform;
  // Declared after folder and platform because it is built from both, and members are built in
  // declaration order.
  AppContext context{platform, folder.Folder(), LocaleFormat::French()};
  std::unique_ptr<TUtil_FPV> vp;
  std::unique_ptr<TUtilGhaF> gana;
};

TEST_F(ScalesRobustness, DamagedTemplatesAreReportedOrPrintedAndKept) {
  // Each template is paired with the window and the button that print it.
  struct Print { const char* file; QWidget* window; const char* button; } prints[] = {
      {"Impress_Pv.frf", vp.get(), "Button1"},
      {"ghanafm.frf", gana.get(), "BpFiches"},
      {"ghanagk.frf", gana.get(), "BpVierge"},
  };
  for (const Print& p : prints) {
    const std::string path = folder.File(p.file);
    // The sound bytes are kept so the template can be written back once all its damaged variants
    // have been tried.
    const std::string sound = ReadFileBytes(path).value_or("");
    ASSERT_FALSE(sound.empty()) << p.file;
    // For every damaged variant, the click must either show a preview or show exactly one error
    // message with text. In both cases the file must still hold the damaged bytes, so printing
    // never rewrites a template.
    for (const auto& c : BadContents(sound)) {
      SCOPED_TRACE(std::string(p.file) + ": " + c.what);
      ASSERT_TRUE(WriteFileBytes(path, c.bytes));
      // Cleared for each variant, so the counts and the last call belong to this click only.
      platform.Clear();
      Click(*p.window, p.button);
      if (platform.Count("ShowReportPreview") == 0) {
        ASSERT_EQ(platform.Count("MessageBox"), 1u);
        EXPECT_EQ(platform.calls.back().kind, MessageKind::Error);
        EXPECT_FALSE(platform.calls.back().text.empty());
      }
      // The "<lost>" fallback makes a deleted file fail the comparison instead of passing as
      // empty.
      EXPECT_EQ(ReadFileBytes(path).value_or("<lost>"), c.bytes);
    }
    ASSERT_TRUE(WriteFileBytes(path, sound));
  }
}

// Each spin box is given zero, a negative, values too large or past int, letters and nothing.
// After Enter, its value must still lie within its own range.
TEST_F(ScalesRobustness, FieldsTypedOutOfRangeStayInRangeAndPrint) {
  struct Field { QWidget* window; const char* spin; } fields[] = {
      {vp.get(), "SpDonnes"}, {vp.get(), "SpImps"}, {gana.get(), "NbEtuis"}};
  for (const Field& f : fields) {
    TypedSpinBox* spin = f.window->findChild<TypedSpinBox*>(f.spin);
    ASSERT_NE(spin, nullptr) << f.spin;
    for (const char* typed : {"0", "-1", "99999", "2147483647", "zz", ""}) {
      // selectAll makes the keys replace the field's text instead of adding to it.
      spin->setFocus();
      spin->selectAll();
      QTest::keyClicks(spin, typed);
      QTest::keyClick(spin, Qt::Key_Enter);
      EXPECT_GE(spin->value(), spin->range().low) << f.spin << " " << typed;
      EXPECT_LE(spin->value(), spin->range().high) << f.spin << " " << typed;
    }
  }
  // The start field is given bad times and then one good one. Afterwards both windows must still
  // print.
  for (const char* typed : {"25:99", "99:99", "", "abc", "23:59"}) {
    QLineEdit* start = gana->findChild<QLineEdit*>("Ho1");
    ASSERT_NE(start, nullptr);
    start->selectAll();
    QTest::keyClicks(start, typed);
    QTest::keyClick(start, Qt::Key_Enter);
  }
  platform.Clear();
  Click(*vp, "Button1");
  Click(*gana, "BpFiches");
  // Two previews, one for each click, and no message instead of either.
  EXPECT_EQ(platform.Count("ShowReportPreview"), 2u);
}

}  // namespace
}  // namespace ked::test
