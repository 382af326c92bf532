/*
 * Holds a template being designed, together with the current page, a selection of objects and a
 * linear undo history, and turns each user action into a checked edit of the model. Every edit
 * goes through Change: it applies a function to the model and records the difference as a
 * TemplateDelta step. That step merges into the previous one during a gesture or for a repeated
 * merge key, and the history is then trimmed to a byte budget. The selection is a primary
 * reference plus the list of selected objects, all of them indices into the current page, and
 * ValidateSelection brings them back into range after every change. Bands are laid one under
 * another, each below a caption strip, and objects are kept inside their band.
 */
#include "report/TemplateEditor.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "report/Base64.h"
#include "report/ReportSyntax.h"
#include "report/TemplateRewrite.h"

namespace ked {

namespace {

// The box an object covers, lines given a little thickness.
struct Box {
  double left, top, right, bottom;
};

Box BoxOf(const ReportItem& item) {
  // Lines get 0.5 mm on every side, so a flat line still has an area for overlap and hit tests;
  // min and max normalise negative widths and heights, which lines can have.
  const double slack = item.kind == ReportItem::Kind::Line ? 0.5 : 0;
  return {std::min(item.x, item.x + item.width) - slack, std::min(item.y, item.y + item.height) - slack,
          std::max(item.x, item.x + item.width) + slack, std::max(item.y, item.y + item.height) + slack};
}

bool Overlap(const Box& a, const Box& b) {
  // The comparisons are strict: boxes that only share an edge do not overlap, so FreePlace may put
  // an object right against another.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The lowest point a band's objects reach.
double LowestObject(const TemplateBand& band) {
  // An empty band gives 0.
  double lowest = 0;
  for (const auto& object : band.objects) lowest = std::max(lowest, BoxOf(object.item).bottom);
  return lowest;
}

// A word of the format: a band's name, a dataset, a variable.
bool IsWord(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c == ' ' || c == '\t' || c == '"' || c == '\n' || c == '\r' || c == '#') return false;
  return true;
}

}  // namespace

TemplateEditor::TemplateEditor(ReportTemplate model, std::string source)
    : source_(std::move(source)), model_(std::move(model)) {
  // An empty template gets one page, so that page index 0 is valid from the start.
  if (model_.pages.empty()) model_.pages.emplace_back();
}

// Each call rewrites the kept source with the current model.
std::string TemplateEditor::Text() const { return RewriteTemplate(source_, model_); }

void TemplateEditor::SetPage(int index) {
  // An index out of range is ignored; otherwise the selection is cleared, because its references
  // point into the page being left.
  if (index < 0 || index >= static_cast<int>(model_.pages.size())) return;
  page_ = index;
  Select(std::nullopt);
}

// --- drawing -----------------------------------------------------------------

double TemplateEditor::BandTop(int band) const {
  // Each band sits below a caption strip. Example: with marginTop 10, a caption of 4 and bands 20
  // and 30 high, band 0 starts at 14 and band 1 at 14 + 20 + 4 = 38.
  double top = Page().marginTop + kCaptionMm;
  for (int i = 0; i < band; ++i) top += Page().bands[i].heightMm + kCaptionMm;
  return top;
}

double TemplateEditor::CanvasHeight() const {
  const int count = static_cast<int>(Page().bands.size());
  // BandTop of the band count, less one caption, is the bottom of the last band; the canvas
  // reaches that plus the bottom margin, and is never shorter than the page.
  return std::max(Page().heightMm, BandTop(count) - kCaptionMm + Page().marginBottom);
}

std::optional<ObjectRef> TemplateEditor::HitTest(double xMm, double yMm) const {
  const auto& bands = Page().bands;
  for (int b = 0; b < static_cast<int>(bands.size()); ++b) {
    const double top = BandTop(b);
    // The caption strip above a band belongs to that band, so a point on it hits that band.
    if (yMm < top - kCaptionMm || yMm >= top + bands[b].heightMm) continue;
    // Object coordinates are relative to the band: x counts from the left margin and y from the
    // band's top.
    const double x = xMm - Page().marginLeft, y = yMm - top;
    const auto& objects = bands[b].objects;
    // Scanned from last to first, so where objects overlap, the one later in the list wins.
    for (int o = static_cast<int>(objects.size()) - 1; o >= 0; --o) {
      // A line is caught within a millimetre of its box.
      Box box = BoxOf(objects[o].item);
      if (objects[o].item.kind == ReportItem::Kind::Line)
        box = {box.left - 0.5, box.top - 0.5, box.right + 0.5, box.bottom + 0.5};
      if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) return ObjectRef{b, o};
    }
    // A point inside the band but on no object gives the band itself, object -1.
    return ObjectRef{b, -1};
  }
  return std::nullopt;
}

std::optional<int> TemplateEditor::BandEdgeAt(double xMm, double yMm) const {
  // Only points within the horizontal margins count. A point within 1 mm of a band's bottom edge
  // gives that band, and the first one when two edges are that close.
  if (xMm < Page().marginLeft || xMm > Page().widthMm - Page().marginRight) return std::nullopt;
  for (int b = 0; b < static_cast<int>(Page().bands.size()); ++b)
    if (std::abs(yMm - (BandTop(b) + Page().bands[b].heightMm)) <= 1) return b;
  return std::nullopt;
}

// --- selection ---------------------------------------------------------------

void TemplateEditor::Select(std::optional<ObjectRef> ref) {
  selection_ = ref;
  // selected_ holds only objects; a band reference (object -1) stays the primary selection, alone.
  selected_.clear();
  if (ref && ref->object >= 0) selected_.push_back(*ref);
  ValidateSelection();
}

void TemplateEditor::ToggleSelect(ObjectRef ref) {
  // A band reference cannot join a multiple selection, so it replaces it.
  if (ref.object < 0) return Select(ref);
  auto found = std::find(selected_.begin(), selected_.end(), ref);
  if (found != selected_.end()) {
    selected_.erase(found);
    // When the primary object is removed, the last one remaining becomes primary, or the band
    // itself when none remain.
    if (selection_ == ref)
      selection_ = selected_.empty() ? std::optional<ObjectRef>(ObjectRef{ref.band, -1})
                                     : std::optional<ObjectRef>(selected_.back());
  } else {
    selected_.push_back(ref);
    selection_ = ref;
  }
  ValidateSelection();
}

bool TemplateEditor::IsSelected(ObjectRef ref) const {
  return std::find(selected_.begin(), selected_.end(), ref) != selected_.end();
}

void TemplateEditor::ValidateSelection() {
  const auto& bands = Page().bands;
  // A reference must fall within the current page's bands and, for an object, within that band's
  // objects; object -1 stands for the band itself.
  auto valid = [&](const ObjectRef& ref) {
    return ref.band >= 0 && ref.band < static_cast<int>(bands.size()) && ref.object >= -1 &&
           ref.object < static_cast<int>(bands[ref.band].objects.size());
  };
  // References left past the end by an undo, a removal or a page change are dropped here, and so
  // are band references.
  std::erase_if(selected_, [&](const ObjectRef& ref) { return !valid(ref) || ref.object < 0; });
  if (selection_ && !valid(*selection_)) selection_.reset();
  // A primary object that is still valid is always put back in selected_.
  if (selection_ && selection_->object >= 0 && !IsSelected(*selection_))
    selected_.push_back(*selection_);
}

const TemplateObject* TemplateEditor::Selected() const {
  // Null when nothing, or only a band, is selected.
  if (!selection_ || selection_->object < 0) return nullptr;
  return &Page().bands[selection_->band].objects[selection_->object];
}

double TemplateEditor::Snap(double mm) const {
  // With snapping, the value goes to the nearest grid step; otherwise it goes to the nearest tenth
  // of a millimetre, so 12.34 becomes 12.3.
  return snap_ ? std::round(mm / kGridMm) * kGridMm : std::round(mm * 10) / 10;
}

// --- the steps of undo -------------------------------------------------------

void TemplateEditor::KeepUndoWithinBudget() {
  // The total is recomputed from every step on each call.
  undoBytes_ = 0;
  for (const Step& step : steps_) undoBytes_ += step.delta.Bytes();
  std::size_t dropped = 0;
  // The oldest steps go first, but at least one step stays and done_ never drops below 1, so the
  // latest done step can still be undone.
  while (undoBytes_ > kUndoBytesBudget && steps_.size() - dropped > 1 && done_ > 1) {
    undoBytes_ -= steps_[dropped].delta.Bytes();
    ++dropped;
    --done_;
    // The state saved lay before the forgotten step: no undo leads back to it.
    saved_ = saved_ >= 1 ? saved_ - 1 : -1;
  }
  steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

bool TemplateEditor::Change(const std::string& label,
                            const std::function<void(ReportTemplate&)>& edit,
                            const std::string& mergeKey) {
  // Edited in place, so that what points into the model stays valid.
  ReportTemplate before = model_;
  edit(model_);
  // An edit that leaves the model equal adds no step and returns false.
  if (model_ == before) return false;
  // There is no merge when done_ equals saved_, so the step whose result is marked as saved keeps
  // that result.
  const bool atTop = done_ == static_cast<int>(steps_.size()) && done_ > 0 && done_ != saved_;
  // A merge happens inside a gesture once its first step is open, or when the same non-empty merge
  // key comes twice in a row, as when typing into one text.
  const bool merge = atTop && ((gesture_ > 0 && gestureStepOpen_) ||
                               (!mergeKey.empty() && mergeKey == lastMergeKey_));
  if (merge) {
    // Example while typing: the step holds "" to "a"; with before now "a", the undo gives "", and
    // the new delta goes from "" to "ab", one step for both keys.
    steps_.back().delta.Undo(before);  // the state before the step's first edit
    steps_.back().delta = TemplateDelta::Between(before, model_);
  } else {
    steps_.resize(done_);  // what could be redone is gone
    // A saved state among the discarded redo steps can no longer be reached, so it is forgotten.
    if (saved_ > done_) saved_ = -1;
    // The page and selection current when the edit is made are kept, for Undo to restore.
    steps_.push_back({label, TemplateDelta::Between(before, model_), page_, selection_});
    ++done_;
  }
  lastMergeKey_ = mergeKey;
  if (gesture_ > 0) gestureStepOpen_ = true;
  // Typing a text back to what it was, for instance, leaves an empty merged step, and that step is
  // removed.
  if (merge && steps_.back().delta.Empty()) {  // back where it started
    steps_.pop_back();
    --done_;
  }
  KeepUndoWithinBudget();
  // Edits can remove objects or bands, so the selection is brought back into range.
  ValidateSelection();
  return true;
}

std::string TemplateEditor::UndoLabel() const { return CanUndo() ? steps_[done_ - 1].label : ""; }
std::string TemplateEditor::RedoLabel() const { return CanRedo() ? steps_[done_].label : ""; }

void TemplateEditor::Undo() {
  if (!CanUndo()) return;
  const Step& step = steps_[--done_];
  step.delta.Undo(model_);
  // The page is clamped because undoing can remove pages; the selection from the step's time is
  // restored.
  page_ = std::min(step.page, static_cast<int>(model_.pages.size()) - 1);
  Select(step.selection);
  // Cleared so that the next keyed edit starts a new step instead of merging into one just undone
  // or redone.
  lastMergeKey_.clear();
}

void TemplateEditor::Redo() {
  if (!CanRedo()) return;
  const Step& step = steps_[done_++];
  step.delta.Redo(model_);
  page_ = std::min(step.page, static_cast<int>(model_.pages.size()) - 1);
  // Redo keeps the current selection and only checks it against the new model.
  ValidateSelection();
  lastMergeKey_.clear();
}

void TemplateEditor::BeginGesture() {
  // Gestures nest: only the outermost begin resets the open flag, so the gesture's first Change
  // makes a new step and the later ones merge into it.
  if (gesture_++ == 0) gestureStepOpen_ = false;
}

void TemplateEditor::EndGesture() {
  // Only the outermost end closes the gesture, and an unmatched end is ignored.
  if (gesture_ > 0 && --gesture_ == 0) {
    gestureStepOpen_ = false;
    lastMergeKey_.clear();
  }
}

// --- objects -----------------------------------------------------------------

void TemplateEditor::KeepInBand(TemplateObject& object, const TemplateBand& band) const {
  ReportItem& item = object.item;
  const double bandWidth = BandWidth();
  if (item.kind == ReportItem::Kind::Line) {  // both ends inside the band
    // For a line, both ends must lie in the band. Example: width -10 gives left -10, so x is
    // clamped to at least 10 and the far end x - 10 stays at or right of 0.
    const double left = std::min(0.0, item.width), right = std::max(0.0, item.width);
    const double upper = std::min(0.0, item.height), lower = std::max(0.0, item.height);
    item.x = std::clamp(item.x, -left, std::max(-left, bandWidth - right));
    item.y = std::clamp(item.y, -upper, std::max(-upper, band.heightMm - lower));
    return;
  }
  // Other objects are first sized to fit the band, then moved into it; each std::max keeps clamp's
  // lower bound at or below its upper one when the band is smaller than kMinSizeMm.
  item.width = std::clamp(item.width, kMinSizeMm, std::max(kMinSizeMm, bandWidth));
  item.height = std::clamp(item.height, kMinSizeMm, std::max(kMinSizeMm, band.heightMm));
  item.x = std::clamp(item.x, 0.0, std::max(0.0, bandWidth - item.width));
  item.y = std::clamp(item.y, 0.0, std::max(0.0, band.heightMm - item.height));
}

void TemplateEditor::MoveSelectedTo(double x, double y) {
  const TemplateObject* current = Selected();
  if (!current) return;
  MoveSelectedBy(x - current->item.x, y - current->item.y);
}

void TemplateEditor::MoveSelectedBy(double dx, double dy) {
  if (selected_.empty()) return;
  Change("Déplacer", [&](ReportTemplate& m) {
    // Each object is clamped on its own, so one already at an edge stops while the others keep
    // moving.
    for (const ObjectRef& ref : selected_) {
      TemplateBand& band = PageOf(m).bands[ref.band];
      TemplateObject& object = band.objects[ref.object];
      object.item.x += dx;
      object.item.y += dy;
      KeepInBand(object, band);
    }
  });
}

void TemplateEditor::ResizeSelected(double width, double height) {
  if (!Selected()) return;
  // Only the primary object is resized.
  const ObjectRef ref = *selection_;
  Change("Redimensionner", [&](ReportTemplate& m) {
    TemplateBand& band = PageOf(m).bands[ref.band];
    ReportItem& item = band.objects[ref.object].item;
    item.width = width;
    item.height = height;
    if (item.kind != ReportItem::Kind::Line) {
      // Growing past the band's edge shrinks to fit rather than moving the object.
      item.width = std::min(item.width, BandWidth() - item.x);
      item.height = std::min(item.height, band.heightMm - item.y);
    }
    KeepInBand(band.objects[ref.object], band);
  });
}

void TemplateEditor::ChangeSelected(const std::string& label,
                                    const std::function<void(TemplateObject&)>& edit) {
  Change(label, [&](ReportTemplate& m) {
    // Applied to every selected object, whatever its kind; the edit decides what applies.
    for (const ObjectRef& ref : selected_) edit(PageOf(m).bands[ref.band].objects[ref.object]);
  });
}

void TemplateEditor::SetSelectedText(const std::string& text) {
  const TemplateObject* object = Selected();
  if (!object || object->item.kind != ReportItem::Kind::Text) return;
  const ObjectRef ref = *selection_;
  // Typing is one step per text, not one per key.
  Change("Texte", [&](ReportTemplate& m) {
    PageOf(m).bands[ref.band].objects[ref.object].item.text = text;
  }, "text " + std::to_string(ref.band) + " " + std::to_string(ref.object));
}

void TemplateEditor::SetSelectedFont(const ReportFont& font) {
  // A refused font makes no step, and of the selected objects only the texts take it.
  if (font.size <= 0 || font.family.empty() || font.family.find('"') != std::string::npos) return;
  ChangeSelected("Police", [&](TemplateObject& object) {
    if (object.item.kind == ReportItem::Kind::Text) object.item.font = font;
  });
}

void TemplateEditor::SetSelectedAlign(ReportAlign align) {
  ChangeSelected("Alignement", [&](TemplateObject& object) { object.item.align = align; });
}

void TemplateEditor::RemoveSelected() {
  if (selected_.empty()) return;
  std::vector<ObjectRef> gone = selected_;
  // Erased from the highest band and index downward, so each erase leaves unchanged the indices
  // still to be erased.
  std::sort(gone.begin(), gone.end(), [](const ObjectRef& a, const ObjectRef& b) {
    return a.band != b.band ? a.band > b.band : a.object > b.object;
  });
  // The band is read before Change, whose ValidateSelection may drop the selection once its
  // objects are gone.
  const int band = selection_->band;
  Change("Supprimer", [&](ReportTemplate& m) {
    for (const ObjectRef& ref : gone) {
      auto& objects = PageOf(m).bands[ref.band].objects;
      objects.erase(objects.begin() + ref.object);
    }
  });
  Select(ObjectRef{band, -1});
}

void TemplateEditor::AlignSelected(AlignEdge edge) {
  const TemplateObject* current = Selected();
  if (!current || selected_.size() < 2) return;
  // The primary object's box is read before the edit and is the target for every object, itself
  // included.
  const Box to = BoxOf(current->item);
  Change("Aligner", [&](ReportTemplate& m) {
    for (const ObjectRef& ref : selected_) {
      TemplateBand& band = PageOf(m).bands[ref.band];
      ReportItem& item = band.objects[ref.object].item;
      const Box from = BoxOf(item);
      switch (edge) {
        case AlignEdge::Left: item.x += to.left - from.left; break;
        case AlignEdge::Right: item.x += to.right - from.right; break;
        case AlignEdge::Top: item.y += to.top - from.top; break;
        case AlignEdge::Bottom: item.y += to.bottom - from.bottom; break;
        // Centres move by half the difference of the edge sums. Example: target 10 to 30 and
        // object 50 to 60 move x by (40 - 110) / 2 = -35, taking the centre from 55 to 20.
        case AlignEdge::HCenter: item.x += (to.left + to.right - from.left - from.right) / 2; break;
        case AlignEdge::VCenter: item.y += (to.top + to.bottom - from.top - from.bottom) / 2; break;
      }
      // Clamping may stop an object short of the aligned edge.
      KeepInBand(band.objects[ref.object], band);
    }
  });
}

void TemplateEditor::SameSizeSelected(bool width, bool height) {
  const TemplateObject* current = Selected();
  if (!current || selected_.size() < 2) return;
  const ReportItem size = current->item;
  Change("Même taille", [&](ReportTemplate& m) {
    for (const ObjectRef& ref : selected_) {
      TemplateBand& band = PageOf(m).bands[ref.band];
      ReportItem& item = band.objects[ref.object].item;
      if (width) item.width = size.width;
      if (height) item.height = size.height;
      // The copied size may then be reduced to fit the object's band.
      KeepInBand(band.objects[ref.object], band);
    }
  });
}

std::optional<std::pair<double, double>> TemplateEditor::FreePlace(const TemplateBand& band,
                                                                   double width,
                                                                   double height) const {
  // A flat line still needs a 0.5 mm strip, since a box with no height overlaps nothing.
  const double h = std::max(height, 0.5);
  // Candidate places are tried in 1 mm steps, row by row from top to bottom and left to right, and
  // the first that overlaps no object's box is returned; the 1e-9 absorbs rounding when the size
  // fills the band exactly.
  for (double y = 0; y + h <= band.heightMm + 1e-9; y += 1) {
    for (double x = 0; x + width <= BandWidth() + 1e-9; x += 1) {
      const Box box{x, y, x + width, y + h};
      bool free = true;
      for (const auto& object : band.objects)
        if (Overlap(box, BoxOf(object.item))) {
          free = false;
          break;
        }
      if (free) return std::make_pair(x, y);
    }
  }
  return std::nullopt;
}

namespace {

TemplateObject NewObject(ReportItem::Kind kind) {
  TemplateObject object;
  object.item.kind = kind;
  // Every new object starts 40 mm wide, and its height depends on its kind, a line being flat.
  object.item.width = 40;
  switch (kind) {
    case ReportItem::Kind::Text:
      object.item.height = 6;
      object.item.text = "Texte";
      break;
    case ReportItem::Kind::Line: object.item.height = 0; break;
    case ReportItem::Kind::Frame: object.item.height = 10; break;
    case ReportItem::Kind::Picture: object.item.height = 20; break;
  }
  return object;
}

}  // namespace

void TemplateEditor::AddObject(int band, ReportItem::Kind kind) {
  // Pictures need image bytes, so they come only through AddPicture.
  if (kind != ReportItem::Kind::Picture) AddInFreeRoom(band, NewObject(kind));
}

bool TemplateEditor::AddPicture(int band, const std::string& bytes, double heightPerWidth) {
  // Bytes of no known picture format are refused, and !(x > 0) also refuses a NaN ratio.
  if (PictureFormatOf(bytes) == PictureFormat::None || !(heightPerWidth > 0)) return false;
  TemplateObject object = NewObject(ReportItem::Kind::Picture);
  object.item.image = bytes;
  object.item.width = 30;
  // The height follows the ratio at a width of 30, rounded to 0.1 mm and held between kMinSizeMm
  // and 100: a ratio of 0.75 gives 22.5.
  object.item.height = std::clamp(std::round(30 * heightPerWidth * 10) / 10, kMinSizeMm, 100.0);
  return AddInFreeRoom(band, std::move(object));
}

bool TemplateEditor::AddInFreeRoom(int band, TemplateObject object) {
  if (band < 0 || band >= static_cast<int>(Page().bands.size())) return false;
  const ReportItem::Kind kind = object.item.kind;
  const TemplateBand& target = Page().bands[band];
  auto place = FreePlace(target, object.item.width, object.item.height);
  // The new object is appended, so its index is the current count.
  const int index = static_cast<int>(target.objects.size());
  Change("Ajouter", [&](ReportTemplate& m) {
    TemplateBand& into = PageOf(m).bands[band];
    if (place) {
      object.item.x = place->first;
      object.item.y = place->second;
    } else {  // no room: below everything, the band growing to hold it
      // With no free room, the object goes under the lowest object, rounded up to a whole
      // millimetre (a line one more), and the band grows to hold at least 1 mm of it.
      object.item.y = std::ceil(LowestObject(into)) + (kind == ReportItem::Kind::Line ? 1 : 0);
      into.heightMm = std::max(into.heightMm, object.item.y + std::max(object.item.height, 1.0));
    }
    // Clamped after the band has grown, so the chosen y is kept.
    KeepInBand(object, into);
    into.objects.push_back(object);
  });
  Select(ObjectRef{band, index});
  return true;
}

void TemplateEditor::AddObjectAt(int band, ReportItem::Kind kind, double x, double y) {
  TemplateObject object = NewObject(kind);
  // Positions are snapped, and the object is then clamped into the band instead of being placed in
  // free room.
  object.item.x = Snap(x);
  object.item.y = Snap(y);
  AddObject(band, std::move(object));
}

void TemplateEditor::AddTextInFreeRoom(int band, const std::string& content) {
  TemplateObject object = NewObject(ReportItem::Kind::Text);
  object.item.text = content;
  AddInFreeRoom(band, std::move(object));
}

void TemplateEditor::AddTextAt(int band, double x, double y, const std::string& content) {
  TemplateObject object = NewObject(ReportItem::Kind::Text);
  object.item.x = Snap(x);
  object.item.y = Snap(y);
  object.item.text = content;
  AddObject(band, std::move(object));
}

void TemplateEditor::AddObject(int band, TemplateObject object) {
  if (band < 0 || band >= static_cast<int>(Page().bands.size())) return;
  object.sourceLine = 0;
  const int index = static_cast<int>(Page().bands[band].objects.size());
  Change("Ajouter", [&](ReportTemplate& m) {
    TemplateBand& into = PageOf(m).bands[band];
    KeepInBand(object, into);
    into.objects.push_back(object);
  });
  Select(ObjectRef{band, index});
}

std::string TemplateEditor::CopySelected() const {
  std::string lines;
  for (const ObjectRef& ref : selected_)
    lines += report_syntax::WriteObjectLine(Page().bands[ref.band].objects[ref.object]) + "\n";
  return lines;
}

bool TemplateEditor::Paste(const std::string& lines, int band) {
  if (band < 0 || band >= static_cast<int>(Page().bands.size())) return false;
  std::vector<TemplateObject> pasted;
  std::istringstream in(lines);
  std::string line, error;
  std::vector<report_syntax::Token> tokens;
  while (std::getline(in, line)) {
    // A line that fails to tokenize or parse refuses the whole paste, so nothing is added.
    if (!report_syntax::Tokenize(line, tokens, error)) return false;
    if (tokens.empty()) continue;
    TemplateObject object;
    bool ok = false;
    if (!report_syntax::ParseObjectLine(tokens, object, ok, error) || !ok) return false;
    pasted.push_back(std::move(object));
  }
  if (pasted.empty()) return false;
  // Shifted while one would lie exactly on an object already there.
  const auto& present = Page().bands[band].objects;
  auto covers = [&](double shift) {
    for (const auto& object : pasted)
      for (const auto& other : present)
        if (std::abs(other.item.x - object.item.x - shift) < 0.05 &&
            std::abs(other.item.y - object.item.y - shift) < 0.05)
          return true;
    return false;
  };
  double shift = 0;
  while (covers(shift) && shift < 50) shift += 2;
  // The pasted objects are appended, so their indices start at the current count; they become the
  // selection, with the last one primary.
  const int first = static_cast<int>(present.size());
  Change("Coller", [&](ReportTemplate& m) {
    TemplateBand& into = PageOf(m).bands[band];
    for (auto object : pasted) {
      object.item.x += shift;
      object.item.y += shift;
      KeepInBand(object, into);
      into.objects.push_back(object);
    }
  });
  selected_.clear();
  for (int i = 0; i < static_cast<int>(pasted.size()); ++i) selected_.push_back({band, first + i});
  selection_ = selected_.back();
  ValidateSelection();
  return true;
}

void TemplateEditor::DuplicateSelected() {
  // The copies all go into the primary object's band, wherever the other selected objects lie.
  if (selection_ && !selected_.empty()) Paste(CopySelected(), selection_->band);
}

// --- pages -------------------------------------------------------------------

void TemplateEditor::SetPageSetup(const TemplatePage& setup) {
  // The margins must leave some width and height to print in, and a refused setup makes no step.
  if (setup.widthMm <= 0 || setup.heightMm <= 0 || setup.marginLeft < 0 || setup.marginTop < 0 ||
      setup.marginRight < 0 || setup.marginBottom < 0 ||
      setup.marginLeft + setup.marginRight >= setup.widthMm ||
      setup.marginTop + setup.marginBottom >= setup.heightMm)
    return;
  // Only the current page changes, and its bands are left as they are.
  Change("Mise en page", [&](ReportTemplate& m) {
    TemplatePage& page = PageOf(m);
    page.widthMm = setup.widthMm;
    page.heightMm = setup.heightMm;
    page.marginLeft = setup.marginLeft;
    page.marginTop = setup.marginTop;
    page.marginRight = setup.marginRight;
    page.marginBottom = setup.marginBottom;
  });
}

void TemplateEditor::AddPage() {
  // The new page copies the current page's size and margins but has no bands; it is inserted after
  // the current page and shown.
  TemplatePage page;
  page.widthMm = Page().widthMm;
  page.heightMm = Page().heightMm;
  page.marginLeft = Page().marginLeft;
  page.marginTop = Page().marginTop;
  page.marginRight = Page().marginRight;
  page.marginBottom = Page().marginBottom;
  const int at = page_ + 1;
  Change("Ajouter une page",
         [&](ReportTemplate& m) { m.pages.insert(m.pages.begin() + at, page); });
  SetPage(at);
}

void TemplateEditor::RemovePage() {
  // The last remaining page is never removed.
  if (model_.pages.size() < 2) return;
  const int at = page_;
  Change("Supprimer la page", [&](ReportTemplate& m) { m.pages.erase(m.pages.begin() + at); });
  // The same index is shown again, or the new last page when the removed one was last.
  SetPage(std::min(at, static_cast<int>(model_.pages.size()) - 1));
}

void TemplateEditor::SetTitle(const std::string& title) {
  // A title stays on one line, and repeated edits with the "title" key merge into one step.
  if (title.find('\n') != std::string::npos) return;
  Change("Titre", [&](ReportTemplate& m) { m.title = title; }, "title");
}

// --- bands -------------------------------------------------------------------

bool TemplateEditor::SetBand(int band, const TemplateBand& properties) {
  if (band < 0 || band >= static_cast<int>(Page().bands.size())) return false;
  if (!IsWord(properties.name) || properties.heightMm <= 0) return false;
  if (!properties.dataset.empty() && !IsWord(properties.dataset)) return false;
  if (!properties.visibleIf.variable.empty() && !IsWord(properties.visibleIf.variable)) return false;
  Change("Bande", [&](ReportTemplate& m) {
    TemplateBand& into = PageOf(m).bands[band];
    into.kind = properties.kind;
    into.name = properties.name;
    into.dataset = properties.dataset;
    into.visibleIf = properties.visibleIf;
    // The height never falls below kMinSizeMm or the lowest object's bottom, so no object is cut:
    // with objects reaching 18.2 and 12 asked, the band stays at 18.2.
    into.heightMm = std::max(properties.heightMm, std::max(kMinSizeMm, LowestObject(into)));
  });
  return true;
}

void TemplateEditor::SetBandHeight(int band, double heightMm) {
  if (band < 0 || band >= static_cast<int>(Page().bands.size())) return;
  TemplateBand properties = Page().bands[band];
  // Goes through SetBand with the band's other properties unchanged, so the same checks and lower
  // bound apply.
  properties.heightMm = std::max(heightMm, kMinSizeMm);
  SetBand(band, properties);
}

std::string TemplateEditor::FreeBandName() const {
  // Tries Bande1, Bande2 and so on, and returns the first name that no band of the current page
  // uses.
  for (int n = 1;; ++n) {
    const std::string name = "Bande" + std::to_string(n);
    bool used = false;
    for (const auto& band : Page().bands) used = used || band.name == name;
    if (!used) return name;
  }
}

void TemplateEditor::AddBand(BandKind kind, const std::string& name) {
  if (!IsWord(name)) return;
  // The new band goes right after the selected band, or last when nothing is selected.
  const int at = selection_ ? selection_->band + 1 : static_cast<int>(Page().bands.size());
  TemplateBand band;
  band.kind = kind;
  band.name = name;
  band.heightMm = 10;
  Change("Ajouter une bande", [&](ReportTemplate& m) {
    auto& bands = PageOf(m).bands;
    bands.insert(bands.begin() + at, band);
  });
  Select(ObjectRef{at, -1});
}

void TemplateEditor::RemoveBand(int band) {
  if (band < 0 || band >= static_cast<int>(Page().bands.size())) return;
  Change("Supprimer la bande", [&](ReportTemplate& m) {
    auto& bands = PageOf(m).bands;
    bands.erase(bands.begin() + band);
  });
  // Band indices shift, so the selection is cleared.
  Select(std::nullopt);
}

void TemplateEditor::MoveBand(int band, int delta) {
  const int to = band + delta;
  const int count = static_cast<int>(Page().bands.size());
  // A move past either end, or by zero, is ignored; moving band 1 by -1, for example, swaps it
  // with band 0.
  if (band < 0 || band >= count || to < 0 || to >= count || delta == 0) return;
  Change("Déplacer la bande", [&](ReportTemplate& m) {
    auto& bands = PageOf(m).bands;
    TemplateBand moved = std::move(bands[band]);
    bands.erase(bands.begin() + band);
    bands.insert(bands.begin() + to, std::move(moved));
  });
  // The moved band becomes the selection at its new index.
  Select(ObjectRef{to, -1});
}

}  // namespace ked
