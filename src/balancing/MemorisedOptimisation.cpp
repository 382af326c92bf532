#include "balancing/MemorisedOptimisation.h"

#include <utility>

#include "balancing/BalancingMemory.h"
#include "platform/RuntimeConvert.h"

namespace ked {

MemorisedOptimisation::MemorisedOptimisation(BalancingStudy& study, std::string memoryPath)
    : study_(study), path_(std::move(memoryPath)) {}

MemorisedOptimisation::Step MemorisedOptimisation::Start() {
  const auto lines = OpenMemory(path_);
  if (!lines) return Finish(Result::ReadFailed);
  const size_t found = FindStudy(*lines, StudyKey(study_));
  if (found == 0) return Step::Search;
  memorisedLine_ = (*lines)[found - 1];
  return Step::Ask;
}

MemorisedOptimisation::Step MemorisedOptimisation::Answer(bool useMemorised) {
  if (!useMemorised) return Step::Search;
  memorised_ = MemorisedOrder(memorisedLine_);
  const auto ranks = ParseInitialOrder(memorised_, study_.tableCount);
  // A line edited by hand: the seating on screen was never searched, so it
  // must not take the line's place.
  if (!ranks) return Finish(Result::InvalidLine);
  study_.SetRanks(*ranks);
  ScoreStudy(study_);
  return Store(Result::Memorised);
}

MemorisedOptimisation::Step MemorisedOptimisation::SearchEnded(bool proven) {
  if (!proven) return Finish(Result::Stopped);
  return Store(Result::Searched);
}

MemorisedOptimisation::Step MemorisedOptimisation::Store(Result success) {
  // Read again: another copy of the program may have stored studies since.
  auto lines = OpenMemory(path_);
  if (!lines) return Finish(Result::ReadFailed);
  StoreStudy(*lines, FindStudy(*lines, StudyKey(study_)), study_);
  if (!WriteMemory(path_, *lines)) return Finish(Result::WriteFailed);
  return Finish(success);
}

MemorisedOptimisation::Step MemorisedOptimisation::Finish(Result result) {
  result_ = result;
  return Step::Done;
}

std::string MemorisedOptimisation::Message() const {
  switch (result_) {
    case Result::ReadFailed:
    case Result::WriteFailed:
      return CannotOpenFileMessage(path_);
    case Result::InvalidLine:
      return kInvalidOrderMessage;
    default:
      return "";
  }
}

MemorisedOptimisation::Result RunMemorisedOptimisation(
    BalancingStudy& study, const std::string& memoryPath, const std::function<bool()>& useMemorised,
    const std::function<bool(BalancingStudy&)>& search, std::string* message) {
  MemorisedOptimisation command(study, memoryPath);
  auto step = command.Start();
  if (step == MemorisedOptimisation::Step::Ask) step = command.Answer(useMemorised());
  if (step == MemorisedOptimisation::Step::Search) step = command.SearchEnded(search(study));
  if (message) *message = command.Message();
  return command.result();
}

}  // namespace ked
