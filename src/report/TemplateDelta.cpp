/*
 * Records the difference between two templates as a few replaced runs and changed settings, and
 * replays it in either direction. Between compares the title, then descends into pages, bands and
 * objects. Where two sequences have the same length, each element is compared and descended into;
 * otherwise the differing run is kept whole. Apply replays the recorded runs by index, so a delta
 * fits only the template in the state it was recorded from: its before for Redo, its after for
 * Undo. Bytes gives an estimate that the editor uses to hold its undo history to a budget.
 */
#include "report/TemplateDelta.h"

#include <algorithm>

namespace ked {

namespace {

// The struct's own size plus the text, image and format strings it holds; only these are added, so
// the figure is an estimate.
std::size_t BytesOf(const TemplateObject& object) {
  return sizeof(TemplateObject) + object.item.text.size() + object.item.image.size() +
         object.format.size();
}

std::size_t BytesOf(const TemplateBand& band) {
  std::size_t bytes = sizeof(TemplateBand) + band.name.size() + band.dataset.size();
  for (const TemplateObject& object : band.objects) bytes += BytesOf(object);
  return bytes;
}

std::size_t BytesOf(const TemplatePage& page) {
  std::size_t bytes = sizeof(TemplatePage);
  for (const TemplateBand& band : page.bands) bytes += BytesOf(band);
  return bytes;
}

template <class T>
std::size_t BytesOf(const std::vector<T>& items) {
  std::size_t bytes = 0;
  for (const T& item : items) bytes += BytesOf(item);
  return bytes;
}

// A page or band without what it holds: its own settings alone.
TemplatePage Shell(const TemplatePage& page) {
  // Only settings are copied and the bands stay empty, so comparing two shells compares their
  // settings, and a settings entry holds no bands.
  TemplatePage shell;
  shell.widthMm = page.widthMm;
  shell.heightMm = page.heightMm;
  shell.marginLeft = page.marginLeft;
  shell.marginTop = page.marginTop;
  shell.marginRight = page.marginRight;
  shell.marginBottom = page.marginBottom;
  shell.sourceLine = page.sourceLine;
  return shell;
}

TemplateBand Shell(const TemplateBand& band) {
  TemplateBand shell;
  shell.kind = band.kind;
  shell.name = band.name;
  shell.dataset = band.dataset;
  shell.heightMm = band.heightMm;
  shell.visibleIf = band.visibleIf;
  shell.sourceLine = band.sourceLine;
  return shell;
}

// The settings of `shell` given to `target`, which keeps what it holds.
void TakeSettings(TemplatePage& target, const TemplatePage& shell) {
  // The held bands are moved from target into the copy before it is assigned back, so target ends
  // with shell's settings and its own bands, and the bands are not copied.
  TemplatePage page = shell;
  page.bands = std::move(target.bands);
  target = std::move(page);
}

void TakeSettings(TemplateBand& target, const TemplateBand& shell) {
  TemplateBand band = shell;
  band.objects = std::move(target.objects);
  target = std::move(band);
}

// The shortest run that differs between two sequences: what lies before it and
// after it is the same in both.
template <class T>
TemplateDelta::Run<T> RunBetween(const std::vector<T>& before, const std::vector<T>& after) {
  // Example: before [A,B,C,D] and after [A,X,D] give head 1 and tail 1, so the run lies at 1 with
  // before [B,C] and after [X].
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  // The tail is bounded by what the head leaves, so the two never overlap: [A,A] against [A] gives
  // head 1 and tail 0, a run at 1 that removes one A.
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
    ++tail;
  TemplateDelta::Run<T> run;
  run.at = head;
  run.before.assign(before.begin() + head, before.end() - tail);
  run.after.assign(after.begin() + head, after.end() - tail);
  return run;
}

template <class T>
void Replace(std::vector<T>& items, std::size_t at, std::size_t count, const std::vector<T>& by) {
  items.erase(items.begin() + at, items.begin() + at + count);
  items.insert(items.begin() + at, by.begin(), by.end());
}

template <class T>
void ApplyRun(std::vector<T>& items, const TemplateDelta::Run<T>& run, bool forward) {
  // Forward erases the recorded before and puts the after in its place; backward does the reverse,
  // so the sequence must hold the side being replaced.
  const auto& from = forward ? run.before : run.after;
  const auto& to = forward ? run.after : run.before;
  Replace(items, run.at, from.size(), to);
}

}  // namespace

TemplateDelta TemplateDelta::Between(const ReportTemplate& before, const ReportTemplate& after) {
  TemplateDelta delta;
  if (before.title != after.title) delta.title_.emplace(before.title, after.title);
  delta.DiffPages(before.pages, after.pages);
  return delta;
}

// Sequences of the same length are compared element by element, so that a change
// deep inside keeps only what changed there; otherwise the run that differs is
// kept whole (a page, band or object added, removed or moved).
void TemplateDelta::DiffPages(const std::vector<TemplatePage>& before,
                              const std::vector<TemplatePage>& after) {
  // A change in page count records a single page run and returns, so such a delta has no band or
  // object runs.
  if (before.size() != after.size()) {
    pages_.push_back(RunBetween(before, after));
    return;
  }
  for (std::size_t p = 0; p < before.size(); ++p) {
    if (before[p] == after[p]) continue;
    const int page = static_cast<int>(p);
    TemplatePage shellBefore = Shell(before[p]), shellAfter = Shell(after[p]);
    if (!(shellBefore == shellAfter))
      pageSettings_.push_back({page, -1, std::move(shellBefore), std::move(shellAfter)});
    DiffBands(page, before[p].bands, after[p].bands);
  }
}

void TemplateDelta::DiffBands(int page, const std::vector<TemplateBand>& before,
                              const std::vector<TemplateBand>& after) {
  if (before.size() != after.size()) {
    Run<TemplateBand> run = RunBetween(before, after);
    run.page = page;
    bands_.push_back(std::move(run));
    return;
  }
  for (std::size_t b = 0; b < before.size(); ++b) {
    if (before[b] == after[b]) continue;
    const int band = static_cast<int>(b);
    TemplateBand shellBefore = Shell(before[b]), shellAfter = Shell(after[b]);
    if (!(shellBefore == shellAfter))
      bandSettings_.push_back({page, band, std::move(shellBefore), std::move(shellAfter)});
    DiffObjects(page, band, before[b].objects, after[b].objects);
  }
}

void TemplateDelta::DiffObjects(int page, int band, const std::vector<TemplateObject>& before,
                                const std::vector<TemplateObject>& after) {
  if (before.size() != after.size()) {
    Run<TemplateObject> run = RunBetween(before, after);
    run.page = page;
    run.band = band;
    objects_.push_back(std::move(run));
    return;
  }
  for (std::size_t o = 0; o < before.size(); ++o)
    if (!(before[o] == after[o])) objects_.push_back({page, band, o, {before[o]}, {after[o]}});
}

void TemplateDelta::Apply(ReportTemplate& model, bool forward) const {
  if (title_) model.title = forward ? title_->second : title_->first;
  // Each run lies in a sequence whose length the others leave as it is, and
  // settings never touch what a page or band holds: any order gives the same.
  for (const auto& run : pages_) ApplyRun(model.pages, run, forward);
  // The recorded page index still points at the right page, because band runs are made only when
  // the page count did not change.
  for (const auto& run : bands_) ApplyRun(model.pages[run.page].bands, run, forward);
  for (const auto& run : objects_)
    ApplyRun(model.pages[run.page].bands[run.band].objects, run, forward);
  for (const auto& change : pageSettings_)
    TakeSettings(model.pages[change.page], forward ? change.after : change.before);
  for (const auto& change : bandSettings_)
    TakeSettings(model.pages[change.page].bands[change.band], forward ? change.after : change.before);
}

void TemplateDelta::Redo(ReportTemplate& model) const { Apply(model, true); }
void TemplateDelta::Undo(ReportTemplate& model) const { Apply(model, false); }

// True when nothing was recorded; the editor drops a merged step that ends up like this.
bool TemplateDelta::Empty() const {
  return !title_ && pages_.empty() && bands_.empty() && objects_.empty() && pageSettings_.empty() &&
         bandSettings_.empty();
}

// Each part adds its struct size and the strings it holds; page settings count only their struct,
// and band settings add their names and datasets.
std::size_t TemplateDelta::Bytes() const {
  std::size_t bytes = sizeof(TemplateDelta);
  if (title_) bytes += title_->first.size() + title_->second.size();
  for (const auto& run : pages_) bytes += sizeof(run) + BytesOf(run.before) + BytesOf(run.after);
  for (const auto& run : bands_) bytes += sizeof(run) + BytesOf(run.before) + BytesOf(run.after);
  for (const auto& run : objects_) bytes += sizeof(run) + BytesOf(run.before) + BytesOf(run.after);
  for (const auto& change : pageSettings_) bytes += sizeof(change);
  for (const auto& change : bandSettings_)
    bytes += sizeof(change) + change.before.name.size() + change.after.name.size() +
             change.before.dataset.size() + change.after.dataset.size();
  return bytes;
}

}  // namespace ked
