#pragma once
// What one edit of the designer changed in a template, and nothing more: the
// objects, bands or pages that differ, or a page's or band's own settings. A
// step of undo keeps this, so that nudging a text beside a large picture does
// not keep the picture again at every step.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "report/ReportTemplate.h"

namespace ked {

class TemplateDelta {
 public:
  static TemplateDelta Between(const ReportTemplate& before, const ReportTemplate& after);

  void Redo(ReportTemplate& model) const;  // from before to after
  void Undo(ReportTemplate& model) const;  // from after to before
  bool Empty() const;
  std::size_t Bytes() const;  // what it holds in memory, near enough for a budget

  // A run of a sequence replaced: at `at`, `before` became `after`. A sequence
  // is the template's pages (page -1), a page's bands (band -1) or a band's objects.
  template <class T>
  struct Run {
    int page = -1, band = -1;
    std::size_t at = 0;
    std::vector<T> before, after;
  };
  // A page's or band's own settings, without its bands or objects.
  template <class T>
  struct Settings {
    int page = -1, band = -1;
    T before, after;
  };

 private:
  std::optional<std::pair<std::string, std::string>> title_;
  std::vector<Run<TemplatePage>> pages_;
  std::vector<Run<TemplateBand>> bands_;
  std::vector<Run<TemplateObject>> objects_;
  std::vector<Settings<TemplatePage>> pageSettings_;
  std::vector<Settings<TemplateBand>> bandSettings_;

  void DiffPages(const std::vector<TemplatePage>& before, const std::vector<TemplatePage>& after);
  void DiffBands(int page, const std::vector<TemplateBand>& before, const std::vector<TemplateBand>& after);
  void DiffObjects(int page, int band, const std::vector<TemplateObject>& before,
                   const std::vector<TemplateObject>& after);
  void Apply(ReportTemplate& model, bool forward) const;
};

}  // namespace ked
