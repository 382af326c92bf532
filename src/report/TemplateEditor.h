#pragma once
// What the template designer does to a template, apart from the window: where
// each band is drawn, what lies under the mouse, the selection, and every edit
// as a step that can be undone and redone. Saving writes the template back over
// the text it was read from, changing only what was edited (TemplateRewrite).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "report/ReportTemplate.h"
#include "report/TemplateDelta.h"

namespace ked {

struct ObjectRef {
  int band = -1, object = -1;  // object -1: the band itself
  bool operator==(const ObjectRef&) const = default;
};

enum class AlignEdge { Left, Right, Top, Bottom, HCenter, VCenter };

class TemplateEditor {
 public:
  // The bands are drawn one under the other, each below a caption strip.
  static constexpr double kCaptionMm = 5;
  static constexpr double kMinSizeMm = 1;
  static constexpr double kGridMm = 1;  // the snap grid, when on

  // source: the text the template was read from; saving rewrites it.
  explicit TemplateEditor(ReportTemplate model, std::string source = {});

  const ReportTemplate& Model() const { return model_; }
  // The text to save: the source with the edits (byte-identical when none).
  std::string Text() const;
  bool Modified() const { return done_ != saved_; }
  void MarkSaved() { saved_ = done_; }

  int PageIndex() const { return page_; }
  void SetPage(int index);
  const TemplatePage& Page() const { return model_.pages[page_]; }
  double BandWidth() const { return Page().widthMm - Page().marginLeft - Page().marginRight; }

  // --- drawing -------------------------------------------------------------
  // Top of band i's drawing area (below its caption), from the canvas' top.
  double BandTop(int band) const;
  double CanvasHeight() const;
  // The object under a canvas point (the last drawn wins), or the band's caption
  // or area (object -1), or nothing.
  std::optional<ObjectRef> HitTest(double xMm, double yMm) const;
  // The band whose lower edge lies within a millimetre of the canvas point.
  std::optional<int> BandEdgeAt(double xMm, double yMm) const;

  // --- selection -----------------------------------------------------------
  // The current object, or band (object -1); the others selected with it.
  const std::optional<ObjectRef>& Selection() const { return selection_; }
  const std::vector<ObjectRef>& SelectedObjects() const { return selected_; }
  void Select(std::optional<ObjectRef> ref);
  // Adds an object to the selection, or takes it out (Ctrl+click).
  void ToggleSelect(ObjectRef ref);
  bool IsSelected(ObjectRef ref) const;
  const TemplateObject* Selected() const;  // the current object
  int SelectedBand() const { return selection_ ? selection_->band : -1; }

  // --- snapping ------------------------------------------------------------
  bool SnapToGrid() const { return snap_; }
  void SetSnapToGrid(bool on) { snap_ = on; }
  // A position rounded to the grid when snapping is on, to 0.1 mm otherwise.
  double Snap(double mm) const;

  // --- edits (each one step of undo) ----------------------------------------
  // Edits of the selected objects; each keeps them inside their band.
  void MoveSelectedTo(double x, double y);      // the current object there, the others along
  void MoveSelectedBy(double dx, double dy);    // all of them (arrow keys)
  void ResizeSelected(double width, double height);
  void SetSelectedText(const std::string& text);
  void SetSelectedFont(const ReportFont& font);
  void SetSelectedAlign(ReportAlign align);
  // Any other option of the property sheet, on every selected object.
  void ChangeSelected(const std::string& label, const std::function<void(TemplateObject&)>& edit);
  void RemoveSelected();
  void AlignSelected(AlignEdge edge);           // on the current object
  void SameSizeSelected(bool width, bool height);
  // Adds an object of the kind at the first free place of the band (growing the
  // band when there is none) and selects it.
  void AddObject(int band, ReportItem::Kind kind);  // texts, lines, frames
  // A picture of a PNG or JPEG file's bytes, 30 mm wide and as high as its
  // proportions ask, in free room; false for other bytes.
  bool AddPicture(int band, const std::string& bytes, double heightPerWidth);
  // Adds an object with its top-left corner at a point of the band.
  void AddObjectAt(int band, ReportItem::Kind kind, double x, double y);
  void AddObject(int band, TemplateObject object);  // at its place, kept in the band
  // A text holding `content` ("[Titre]") in free room, or at a point of the band.
  void AddTextInFreeRoom(int band, const std::string& content);
  void AddTextAt(int band, double x, double y, const std::string& content);

  // The selected objects as template lines (the clipboard's text), and such
  // lines added to a band, shifted when they would cover their originals.
  std::string CopySelected() const;
  bool Paste(const std::string& lines, int band);
  void DuplicateSelected();

  // Page setup of the current page: size, margins (bands kept).
  void SetPageSetup(const TemplatePage& setup);
  void AddPage();
  void RemovePage();
  void SetTitle(const std::string& title);

  // Bands of the current page.
  // All but its objects; false when a name, dataset or variable is not one word.
  bool SetBand(int band, const TemplateBand& properties);
  // A height below its lowest object is raised to it.
  void SetBandHeight(int band, double heightMm);
  void AddBand(BandKind kind, const std::string& name);    // after the selected band
  void RemoveBand(int band);
  void MoveBand(int band, int delta);                      // up (-1) or down (+1)
  // A name for a new band not used on the page: "Bande1", "Bande2"...
  std::string FreeBandName() const;

  // --- undo ----------------------------------------------------------------
  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < static_cast<int>(steps_.size()); }
  std::string UndoLabel() const;  // what Undo would undo
  std::string RedoLabel() const;
  void Undo();
  void Redo();
  // Everything changed between these two is one step (a drag with the mouse).
  void BeginGesture();
  void EndGesture();
  // What the steps hold in memory: each keeps what its edit changed alone
  // (TemplateDelta); beyond kUndoBytesBudget the oldest are forgotten, the
  // latest always kept.
  static constexpr std::size_t kUndoBytesBudget = 64u * 1024 * 1024;
  std::size_t UndoBytes() const { return undoBytes_; }

 private:
  struct Step {
    std::string label;
    TemplateDelta delta;
    int page = 0;
    std::optional<ObjectRef> selection;
  };
  // Applies an edit to a copy of the model; a change is kept as one step.
  // Edits with the same merge key that follow each other are one step (typing).
  bool Change(const std::string& label, const std::function<void(ReportTemplate&)>& edit,
              const std::string& mergeKey = {});
  TemplatePage& PageOf(ReportTemplate& model) const { return model.pages[page_]; }
  void KeepInBand(TemplateObject& object, const TemplateBand& band) const;
  bool AddInFreeRoom(int band, TemplateObject object);
  void ValidateSelection();
  void KeepUndoWithinBudget();
  std::optional<std::pair<double, double>> FreePlace(const TemplateBand& band, double width,
                                                     double height) const;

  std::string source_;
  ReportTemplate model_;
  int page_ = 0;
  std::optional<ObjectRef> selection_;
  std::vector<ObjectRef> selected_;
  bool snap_ = true;
  std::vector<Step> steps_;
  std::size_t undoBytes_ = 0;  // the steps' bytes together
  int done_ = 0;   // steps applied
  int saved_ = 0;  // steps applied when last saved; -1 when that state is gone
  std::string lastMergeKey_;
  int gesture_ = 0;  // open gestures
  bool gestureStepOpen_ = false;
};

}  // namespace ked
