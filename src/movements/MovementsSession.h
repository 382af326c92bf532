#pragma once
// What the movements window shows and writes, without the window: the event
// (pairs and sessions), the catalogue's text shown for it, the section plan
// that the counts typed and the extracted selection set, and the seeding file
// of that plan. The window sends what is typed, clicked or selected here and
// shows what it holds; a refusal or a failure is told in French and changes
// nothing else.
#include <optional>
#include <string>
#include <vector>

#include "movements/SectionPlan.h"
#include "movements/SeedingFileBuilder.h"
#include "platform/Platform.h"
#include "platform/ProgramFiles.h"

namespace ked {

class MovementsSession {
 public:
  // The catalogue, if the program's folder holds it, lets the event change;
  // the memo tells what to choose.
  MovementsSession(Platform& platform, const ProgramFiles& files);

  // The pairs: section A takes all their tables, then the catalogue's block.
  void SetPairs(int pairs);
  // The sessions: the catalogue's block, then one section.
  void SetSessions(int sessions);
  void SetSectionCount(int count);
  void SetRounds(int rounds);
  void SetTables(Section section, int tables);
  // The radio items of sections A, B and C (A: 0 to 5, B and C: 0 or 1).
  void SetKind(Section section, int index);
  // "Extraction de la sélection": the memo's lines that the selection touches,
  // CR LF between them. The proposal among them sets the plan; a selection of
  // no proposal, or of two, says what to select and changes nothing.
  void Extract(const std::string& selectedLines);
  // "Création Fichier d'equilibrage pour MCF": the file of the plan, saved
  // where the director confirms; a plan without one says why. The path
  // written, nothing when refused, cancelled or failed.
  std::optional<std::string> WriteSeedingFile();

  const SectionPlan& Plan() const { return plan_; }
  const SpinValue& Sessions() const { return sessions_; }
  // Without the catalogue the event cannot change.
  bool EventOpen() const { return eventOpen_; }
  // The memo's lines as last set, and a count of their settings: a catalogue
  // that can no longer be read leaves them as they were.
  const std::vector<std::string>& Memo() const { return memo_; }
  int MemoRevision() const { return memoRevision_; }
  // The seeding file's lines for the plan as it stands, or why there is none.
  SeedingFileResult SeedingFile() const { return BuildSeedingFile(plan_.ToSetting()); }

 private:
  void ShowCatalogueEntry();
  void SetMemo(std::vector<std::string> lines);

  Platform& platform_;
  ProgramFiles files_;
  SectionPlan plan_;
  SpinValue sessions_{2, 1, 3};
  bool eventOpen_ = false;
  std::vector<std::string> memo_;
  int memoRevision_ = 0;
};

}  // namespace ked
