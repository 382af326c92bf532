#include "movements/MovementsSession.h"

#include "movements/MovementCatalogue.h"
#include "movements/SeedingGrid.h"
#include "movements/SelectionExtract.h"
#include "platform/FileIO.h"
#include "platform/RuntimeConvert.h"

namespace ked {

MovementsSession::MovementsSession(Platform& platform, const ProgramFiles& files)
    : platform_(platform), files_(files) {
  eventOpen_ = FileExists(files_.Read(kCatalogueFileName));
  SetMemo(CreationText());
}

void MovementsSession::SetPairs(int pairs) {
  plan_.SetPairs(pairs);
  ShowCatalogueEntry();
}

void MovementsSession::SetSessions(int sessions) {
  sessions_.Assign(sessions);
  ShowCatalogueEntry();
  plan_.SetSectionCount(1);
}

void MovementsSession::SetSectionCount(int count) { plan_.SetSectionCount(count); }

void MovementsSession::SetRounds(int rounds) { plan_.SetRounds(rounds); }

void MovementsSession::SetTables(Section section, int tables) { plan_.SetTables(section, tables); }

void MovementsSession::SetKind(Section section, int index) {
  switch (section) {
    case Section::A: plan_.SetKindA(index); break;
    case Section::B: plan_.SetKindB(index); break;
    case Section::C: plan_.SetKindC(index); break;
    case Section::D: break;  // section D has no kind of its own
  }
}

void MovementsSession::Extract(const std::string& selectedLines) {
  const SelectedProposal proposal = ProposalOfSelection(selectedLines);
  if (proposal.refusal) {
    platform_.MessageBox(MessageKind::Information, *proposal.refusal, BtnOk);
    return;
  }
  const Extraction extraction = ExtractSelection(proposal.lines);
  // A number that does not read ends the extraction: what was set before it stands.
  plan_.Apply(extraction.settings);
  if (extraction.error) platform_.MessageBox(MessageKind::Error, *extraction.error, BtnOk);
}

std::optional<std::string> MovementsSession::WriteSeedingFile() {
  const SeedingFileResult result = SeedingFile();
  if (!result.HasFile()) {
    platform_.ShowMessage(result.message);
    return std::nullopt;
  }
  return SaveSeedingFile(platform_, result.lines);
}

void MovementsSession::ShowCatalogueEntry() {
  if (!eventOpen_) return;
  const std::string path = files_.Read(kCatalogueFileName);
  const auto lines = ReadCatalogueLines(path);
  if (!lines) {
    // The runtime's error ends the command: the memo keeps what it showed.
    platform_.MessageBox(MessageKind::Error, CannotOpenFileMessage(path), BtnOk);
    return;
  }
  const auto entry = CatalogueEntry(*lines, sessions_.value, plan_.Pairs());
  SetMemo(entry ? *entry : NoEntryText());
}

void MovementsSession::SetMemo(std::vector<std::string> lines) {
  memo_ = std::move(lines);
  ++memoRevision_;
}

}  // namespace ked
