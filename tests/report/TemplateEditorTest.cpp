// The designer's edits on the pool-like template: hit testing on the stacked
// bands, edits kept inside their band, every edit undone and redone, the
// modified flag, placement of new objects, bands and page setup.
#include "report/TemplateEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "report/ReportTestTemplates.h"

namespace ked {
namespace {

class TemplateEditorTest : public ::testing::Test {
 protected:
  static ReportTemplate Pool() {
    TemplateParseError error;
    return *ParseTemplate(test::kPoolTemplate, error);
  }
  TemplateEditor editor{Pool()};
};

TEST_F(TemplateEditorTest, BandsStackBelowTheirCaptions) {
  // margin 10, each band a 5 mm caption then its 10 mm.
  EXPECT_DOUBLE_EQ(editor.BandTop(0), 15);
  EXPECT_DOUBLE_EQ(editor.BandTop(1), 30);
  EXPECT_DOUBLE_EQ(editor.BandTop(3), 60);
  EXPECT_DOUBLE_EQ(editor.CanvasHeight(), 100);  // never shorter than the page
}

TEST_F(TemplateEditorTest, HitTestFindsObjectsBandsOrNothing) {
  struct Case {
    double x, y;
    std::optional<ObjectRef> hit;
  } cases[] = {
      {12, 32, ObjectRef{1, 0}},   // the text of Donnees1 (10..90 x 30..35)
      {12, 37, ObjectRef{1, -1}},  // below it, still in the band
      {12, 26, ObjectRef{1, -1}},  // the band's caption
      {12, 5, std::nullopt},       // the top margin
      {12, 99, std::nullopt},      // below every band
  };
  for (const auto& c : cases) EXPECT_EQ(editor.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST_F(TemplateEditorTest, MovesAndResizesStayInsideTheBand) {
  editor.Select(ObjectRef{1, 0});
  EXPECT_FALSE(editor.Modified());
  editor.MoveSelectedTo(5, 2);
  EXPECT_EQ(editor.Selected()->item.x, 0);  // 80 wide in an 80 mm band: cannot move right
  EXPECT_EQ(editor.Selected()->item.y, 2);
  editor.ResizeSelected(30, 50);
  EXPECT_EQ(editor.Selected()->item.width, 30);
  EXPECT_EQ(editor.Selected()->item.height, 8);  // the band is 10 mm, the object at 2
  editor.MoveSelectedTo(70, -4);
  EXPECT_EQ(editor.Selected()->item.x, 50);
  EXPECT_EQ(editor.Selected()->item.y, 0);
  editor.ResizeSelected(0, 0);
  EXPECT_EQ(editor.Selected()->item.width, TemplateEditor::kMinSizeMm);
  EXPECT_TRUE(editor.Modified());
}

TEST_F(TemplateEditorTest, AddEditAndRemoveObjects) {
  editor.AddObject(2, ReportItem::Kind::Line);
  ASSERT_EQ(editor.Selection(), (ObjectRef{2, 1}));
  EXPECT_EQ(editor.Selected()->item.kind, ReportItem::Kind::Line);
  editor.AddObject(2, ReportItem::Kind::Text);
  editor.SetSelectedText("Visiteur : [Visit]");
  editor.SetSelectedAlign(ReportAlign::Right);
  ReportFont font;
  font.bold = true;
  editor.SetSelectedFont(font);
  const auto& objects = editor.Model().pages[0].bands[2].objects;
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[2].item.text, "Visiteur : [Visit]");
  EXPECT_EQ(objects[2].item.align, ReportAlign::Right);
  EXPECT_TRUE(objects[2].item.font.bold);

  editor.Select(ObjectRef{2, 0});
  editor.RemoveSelected();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0].item.kind, ReportItem::Kind::Line);
  EXPECT_EQ(editor.Selected(), nullptr);
  editor.RemoveSelected();  // nothing selected: nothing removed
  EXPECT_EQ(objects.size(), 2u);

  // What the designer saves reads back with the edits.
  TemplateParseError error;
  auto saved = ParseTemplate(WriteTemplate(editor.Model()), error);
  ASSERT_TRUE(saved) << error.message;
  EXPECT_EQ(saved->pages[0].bands[2].objects[1].item.text, "Visiteur : [Visit]");
}

TEST_F(TemplateEditorTest, SelectionOutsideTheTemplateIsRefused) {
  for (ObjectRef ref : {ObjectRef{9, 0}, ObjectRef{1, 5}, ObjectRef{-1, 0}}) {
    editor.Select(ref);
    EXPECT_FALSE(editor.Selection());
  }
  editor.AddObject(7, ReportItem::Kind::Frame);
  EXPECT_FALSE(editor.Modified());
}

// Each edit, undone, gives back the template as it was, and redone, the template
// as it was after it; the saved text follows.
TEST_F(TemplateEditorTest, EveryEditIsUndoneAndRedone) {
  TemplatePage landscape = editor.Page();
  landscape.widthMm = 150;
  TemplateBand renamed = editor.Page().bands[1];
  renamed.name = "Tours";
  renamed.dataset = "frUserDataset1";
  renamed.visibleIf = {"MiTemps", true};
  renamed.kind = BandKind::Child;
  const struct {
    const char* what;
    std::function<void(TemplateEditor&)> edit;
  } cases[] = {
      {"move", [](TemplateEditor& e) { e.Select(ObjectRef{1, 0}); e.MoveSelectedTo(0, 3); }},
      {"nudge", [](TemplateEditor& e) { e.Select(ObjectRef{1, 0}); e.MoveSelectedBy(0, 0.1); }},
      {"resize", [](TemplateEditor& e) { e.Select(ObjectRef{1, 0}); e.ResizeSelected(20, 4); }},
      {"text", [](TemplateEditor& e) { e.Select(ObjectRef{1, 0}); e.SetSelectedText("x"); }},
      {"align", [](TemplateEditor& e) { e.Select(ObjectRef{1, 0}); e.SetSelectedAlign(ReportAlign::Right); }},
      {"font", [](TemplateEditor& e) { e.Select(ObjectRef{1, 0}); e.SetSelectedFont({"DejaVu Serif", 12, true}); }},
      {"frame", [](TemplateEditor& e) {
         e.Select(ObjectRef{1, 0});
         e.ChangeSelected("Cadre", [](TemplateObject& o) { o.item.frame = FrameLeft | FrameBottom; });
       }},
      {"remove", [](TemplateEditor& e) { e.Select(ObjectRef{2, 0}); e.RemoveSelected(); }},
      {"add", [](TemplateEditor& e) { e.AddObject(0, ReportItem::Kind::Frame); }},
      {"add at", [](TemplateEditor& e) { e.AddObjectAt(3, ReportItem::Kind::Text, 20, 1); }},
      {"paste", [](TemplateEditor& e) { e.Select(ObjectRef{0, 0}); e.DuplicateSelected(); }},
      {"page", [&](TemplateEditor& e) { e.SetPageSetup(landscape); }},
      {"add page", [](TemplateEditor& e) { e.AddPage(); }},
      {"title", [](TemplateEditor& e) { e.SetTitle("Autre"); }},
      {"band", [&](TemplateEditor& e) { e.SetBand(1, renamed); }},
      {"band height", [](TemplateEditor& e) { e.SetBandHeight(2, 25); }},
      {"add band", [](TemplateEditor& e) { e.Select(ObjectRef{0, -1}); e.AddBand(BandKind::Title, "T"); }},
      {"remove band", [](TemplateEditor& e) { e.RemoveBand(1); }},
      {"move band", [](TemplateEditor& e) { e.MoveBand(3, -2); }},
  };
  for (const auto& c : cases) {
    TemplateEditor e(Pool(), test::kPoolTemplate);
    const ReportTemplate before = e.Model();
    c.edit(e);
    const ReportTemplate after = e.Model();
    EXPECT_NE(after, before) << c.what;
    EXPECT_TRUE(e.Modified()) << c.what;
    EXPECT_NE(e.Text(), test::kPoolTemplate) << c.what;
    ASSERT_TRUE(e.CanUndo()) << c.what;
    e.Undo();
    EXPECT_EQ(e.Model(), before) << c.what;
    EXPECT_FALSE(e.Modified()) << c.what;
    EXPECT_EQ(e.Text(), test::kPoolTemplate) << c.what;
    e.Redo();
    EXPECT_EQ(e.Model(), after) << c.what;
    EXPECT_FALSE(e.CanRedo()) << c.what;
  }
}

// Random edits of every kind, gestures and typing among them, with undos and
// redos between: an undo always lands on a template shown before, a redo after
// it gives back the template it left, and undoing everything gives back the
// template and its text as they were read.
TEST_F(TemplateEditorTest, RandomEditsUndoneAndRedoneGiveBackEveryState) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    TemplateEditor e(Pool(), test::kPoolTemplate);
    std::mt19937 random(seed);
    auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    auto selectSome = [&] {
      const auto& bands = e.Page().bands;
      const int band = pick(static_cast<int>(bands.size()));
      const int objects = static_cast<int>(bands[band].objects.size());
      e.Select(ObjectRef{band, objects ? pick(objects + 1) - 1 : -1});
      if (objects > 1 && pick(2)) e.ToggleSelect(ObjectRef{band, pick(objects)});
    };
    std::vector<ReportTemplate> shown{e.Model()};
    for (int action = 0; action < 120; ++action) {
      if (e.Page().bands.empty()) {  // a page left without bands gets one, a step of its own
        e.AddBand(BandKind::Title, e.FreeBandName());
        shown.push_back(e.Model());
      }
      selectSome();
      const int band = e.SelectedBand();
      switch (pick(16)) {
        case 0: e.MoveSelectedBy(pick(5) - 2, pick(3) - 1); break;
        case 1: e.MoveSelectedTo(pick(60), pick(8)); break;
        case 2: e.ResizeSelected(1 + pick(50), 1 + pick(8)); break;
        case 3:  // typing: one step for the whole word
          for (const char* text : {"N", "No", "Nom"}) e.SetSelectedText(text);
          break;
        case 4: e.RemoveSelected(); break;
        case 5: e.AddObject(band, pick(2) ? ReportItem::Kind::Text : ReportItem::Kind::Frame); break;
        case 6: e.DuplicateSelected(); break;
        case 7: e.AddBand(BandKind::Child, e.FreeBandName()); break;
        case 8: e.RemoveBand(band); break;
        case 9: e.MoveBand(band, pick(2) ? 1 : -1); break;
        case 10: e.SetBandHeight(band, 5 + pick(30)); break;
        case 11: {
          TemplatePage setup = e.Page();
          setup.widthMm = 100 + pick(3) * 50;
          e.SetPageSetup(setup);
          break;
        }
        case 12: pick(3) ? e.AddPage() : e.RemovePage(); e.SetPage(pick(static_cast<int>(e.Model().pages.size()))); break;
        case 13: e.SetTitle(pick(2) ? "Poule" : "Autre"); break;
        case 14: {  // a drag: one step
          e.BeginGesture();
          for (int y = 0; y < 3; ++y) e.MoveSelectedTo(y, y);
          e.EndGesture();
          break;
        }
        case 15: {
          const int undos = pick(4);
          for (int u = 0; u < undos && e.CanUndo(); ++u) {
            const ReportTemplate now = e.Model();
            e.Undo();
            EXPECT_NE(std::find(shown.begin(), shown.end(), e.Model()), shown.end()) << "seed " << seed;
            e.Redo();
            ASSERT_EQ(e.Model(), now) << "seed " << seed << ", action " << action;
            e.Undo();
          }
          if (pick(2) && e.CanRedo()) e.Redo();
          break;
        }
      }
      shown.push_back(e.Model());
    }
    const ReportTemplate last = e.Model();
    int steps = 0;
    for (; e.CanUndo(); ++steps) e.Undo();
    EXPECT_EQ(e.Model(), Pool()) << "seed " << seed;
    EXPECT_EQ(e.Text(), test::kPoolTemplate) << "seed " << seed;
    for (int s = 0; s < steps; ++s) e.Redo();
    EXPECT_EQ(e.Model(), last) << "seed " << seed;
  }
}

TEST_F(TemplateEditorTest, UndoRedoKeepsItsPlaceAndTheSavedState) {
  TemplateEditor e(Pool(), test::kPoolTemplate);
  e.Select(ObjectRef{1, 0});
  e.MoveSelectedTo(0, 1);
  e.MoveSelectedTo(0, 2);
  e.MoveSelectedTo(0, 3);
  e.MarkSaved();
  EXPECT_FALSE(e.Modified());
  e.Undo();
  e.Undo();
  EXPECT_EQ(e.Model().pages[0].bands[1].objects[0].item.y, 1);
  EXPECT_TRUE(e.Modified());
  EXPECT_EQ(e.UndoLabel(), "Déplacer");
  e.Redo();
  e.Redo();
  EXPECT_FALSE(e.Modified());  // back to what was saved
  e.Undo();
  e.Select(ObjectRef{1, 0});
  e.MoveSelectedTo(0, 4);  // a new edit: what was saved cannot come back by redo
  EXPECT_FALSE(e.CanRedo());
  e.Undo();
  EXPECT_TRUE(e.Modified());
  EXPECT_EQ(e.Model().pages[0].bands[1].objects[0].item.y, 2);
}

TEST_F(TemplateEditorTest, AGestureAndTypingAreOneStepEach) {
  TemplateEditor e(Pool(), test::kPoolTemplate);
  e.Select(ObjectRef{1, 0});
  e.BeginGesture();
  for (int y = 1; y <= 4; ++y) e.MoveSelectedTo(0, y);
  e.ResizeSelected(30, 5);
  e.EndGesture();
  for (const char* text : {"T", "To", "Tou"}) e.SetSelectedText(text);
  e.Select(ObjectRef{2, 0});
  e.SetSelectedText("Autre");
  e.Undo();
  EXPECT_EQ(e.Model().pages[0].bands[2].objects[0].item.text, "Table [Table] : [Visit]");
  e.Undo();
  EXPECT_EQ(e.Model().pages[0].bands[1].objects[0].item.text, "Tour [Tour]");
  EXPECT_EQ(e.Model().pages[0].bands[1].objects[0].item.y, 4);
  e.Undo();
  EXPECT_EQ(e.Model(), Pool());
  EXPECT_FALSE(e.CanUndo());
}

TEST_F(TemplateEditorTest, NewObjectsGoWhereThereIsRoom) {
  // Band Donnees1: 80 x 10 mm, its text at 0,0 80 x 5.
  editor.AddObject(1, ReportItem::Kind::Text);  // 40 x 6: no room, the band grows
  const auto& band = editor.Model().pages[0].bands[1];
  ASSERT_EQ(band.objects.size(), 2u);
  EXPECT_EQ(band.objects[1].item.y, 5);
  EXPECT_EQ(band.heightMm, 11);
  editor.AddObject(1, ReportItem::Kind::Frame);  // 40 x 10 fits nowhere either
  for (size_t i = 0; i < band.objects.size(); ++i)
    for (size_t j = 0; j < i; ++j) {
      const ReportItem &a = band.objects[i].item, &b = band.objects[j].item;
      EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                   b.y < a.y + a.height) << i << " covers " << j;
    }
  editor.AddObject(0, ReportItem::Kind::Line);  // room below the header's text
  EXPECT_EQ(editor.Selected()->item.y, 5);
  editor.AddObjectAt(3, ReportItem::Kind::Text, 30.26, 2.4);  // where clicked, on the grid
  EXPECT_EQ(editor.Selected()->item.x, 30);
  EXPECT_EQ(editor.Selected()->item.y, 2);
  editor.SetSnapToGrid(false);
  editor.AddObjectAt(3, ReportItem::Kind::Line, 30.26, 2.44);
  EXPECT_DOUBLE_EQ(editor.Selected()->item.x, 30.3);
  EXPECT_DOUBLE_EQ(editor.Selected()->item.y, 2.4);
}

TEST_F(TemplateEditorTest, MultipleSelectionMovesAlignsAndSizesTogether) {
  editor.AddObjectAt(1, ReportItem::Kind::Text, 10, 4);  // 40 x 6
  editor.Select(ObjectRef{1, 0});
  editor.ToggleSelect(ObjectRef{1, 1});
  ASSERT_EQ(editor.SelectedObjects().size(), 2u);
  editor.MoveSelectedBy(0, -1);  // the first text cannot go up: it stays; the new one goes
  EXPECT_EQ(editor.Model().pages[0].bands[1].objects[0].item.y, 0);
  EXPECT_EQ(editor.Model().pages[0].bands[1].objects[1].item.y, 3);
  editor.SameSizeSelected(true, false);  // to the current one, the new text
  EXPECT_EQ(editor.Model().pages[0].bands[1].objects[0].item.width, 40);
  editor.AlignSelected(AlignEdge::Left);
  EXPECT_EQ(editor.Model().pages[0].bands[1].objects[0].item.x, 10);
  const std::string copied = editor.CopySelected();
  editor.RemoveSelected();
  EXPECT_TRUE(editor.Model().pages[0].bands[1].objects.empty());
  ASSERT_TRUE(editor.Paste(copied, 2));
  EXPECT_EQ(editor.Model().pages[0].bands[2].objects.size(), 3u);
  EXPECT_EQ(editor.SelectedObjects().size(), 2u);
  editor.DuplicateSelected();  // lies 2 mm off its original
  const auto& objects = editor.Model().pages[0].bands[2].objects;
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(objects[3].item.x, objects[1].item.x + 2);
  EXPECT_FALSE(editor.Paste("text 0 0 5 5 gras \"x\"\n", 2));
  EXPECT_FALSE(editor.Paste("page A4\n", 2));
}

TEST_F(TemplateEditorTest, PageSetupAndBandsRefuseWhatTheFileCannotHold) {
  TemplatePage page = editor.Page();
  page.marginLeft = 60;
  page.marginRight = 40;  // nothing left between them
  editor.SetPageSetup(page);
  TemplateBand band = editor.Page().bands[1];
  for (const char* name : {"", "deux mots", "guil\"let"}) {
    band.name = name;
    EXPECT_FALSE(editor.SetBand(1, band)) << name;
  }
  band.name = "Ok";
  band.visibleIf.variable = "a b";
  EXPECT_FALSE(editor.SetBand(1, band));
  EXPECT_FALSE(editor.Modified());
  editor.SetBandHeight(1, 2);  // its text reaches 5 mm
  EXPECT_EQ(editor.Page().bands[1].heightMm, 5);
  EXPECT_EQ(editor.FreeBandName(), "Bande1");
  editor.Select(ObjectRef{3, -1});
  editor.AddBand(BandKind::Summary, editor.FreeBandName());
  EXPECT_EQ(editor.Page().bands[4].name, "Bande1");
  EXPECT_EQ(editor.FreeBandName(), "Bande2");
  editor.MoveBand(4, -4);
  EXPECT_EQ(editor.Page().bands[0].name, "Bande1");
  EXPECT_EQ(editor.Selection(), (ObjectRef{0, -1}));
}

TEST_F(TemplateEditorTest, BandEdgeIsFoundNearTheLowerEdge) {
  // Band 1 spans 30..40 mm from the canvas' top, 10..90 across.
  EXPECT_EQ(editor.BandEdgeAt(50, 40.5), 1);
  EXPECT_EQ(editor.BandEdgeAt(50, 39.2), 1);
  EXPECT_EQ(editor.BandEdgeAt(50, 37), std::nullopt);
  EXPECT_EQ(editor.BandEdgeAt(5, 40), std::nullopt);
}

}  // namespace
}  // namespace ked
