#include "balancing/MemorisedOptimisation.h"

#include <utility>

#include "balancing/BalancingMemory.h"
#include "platform/FileLock.h"
#include "platform/WholeFile.h"

namespace ked {

std::string ForgottenStudiesMessage(const std::string& path, size_t count) {
  return "Le fichier " + path + " ne devant pas dépasser " +
         std::to_string(kBalancingMemoryMaxBytes / kMegabyte) + " Mo, " +
         (count == 1 ? std::string("l'étude la plus ancienne a été oubliée.")
                     : std::to_string(count) + " études parmi les plus anciennes ont été oubliées.");
}

MemorisedOptimisation::MemorisedOptimisation(BalancingStudy& study, std::string memoryPath)
    : study_(study), path_(std::move(memoryPath)) {}

MemorisedOptimisation::Step MemorisedOptimisation::Start() {
  // A memory not there yet holds no study; one that cannot be read stops here.
  const FileRead read = ReadWholeFile(path_, kBalancingMemoryReadLimit);
  if (read.failed()) {
    message_ = read.message;
    return Finish(Result::ReadFailed);
  }
  if (read.missing()) {
    // Created empty, as the director expects to find it; under the lock, so
    // as not to empty one that another copy has just written.
    const FileResult created = UpdateFileLocked(
        path_, kBalancingMemoryReadLimit, [](const std::string& current) {
          return current.empty() ? std::optional<std::string>("") : std::nullopt;
        });
    if (!created) {
      message_ = created.message;
      return Finish(Result::WriteFailed);
    }
  }
  const auto lines = MemoryLines(read.bytes);
  const size_t found = FindStudy(lines, StudyKey(study_));
  if (found == 0) return Step::Search;
  memorisedLine_ = lines[found - 1];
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
  // Under the lock, from the file as it is now: another copy of the program
  // may have stored studies since this one read it, and they stay.
  // The memory keeps within its size: the oldest studies make room.
  size_t forgotten = 0;
  const FileResult written =
      UpdateFileLocked(path_, kBalancingMemoryReadLimit, [&](const std::string& current) {
        std::vector<std::string> lines = MemoryLines(current);
        const size_t found = FindStudy(lines, StudyKey(study_));
        StoreStudy(lines, found, study_);
        forgotten =
            ForgetOldestStudies(lines, found ? found : lines.size(), kBalancingMemoryMaxBytes);
        return std::optional<std::string>(MemoryBytes(lines));
      });
  if (!written) {
    message_ = written.message;
    return Finish(Result::WriteFailed);
  }
  if (forgotten > 0) message_ = ForgottenStudiesMessage(path_, forgotten);
  return Finish(success);
}

MemorisedOptimisation::Step MemorisedOptimisation::Finish(Result result) {
  result_ = result;
  return Step::Done;
}

std::string MemorisedOptimisation::Message() const {
  if (result_ == Result::InvalidLine) return kInvalidOrderMessage;
  return message_;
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
