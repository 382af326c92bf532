#pragma once
// The command "Optimisation" with its memory, step by step: look the study up
// in Equilibre.txt, ask whether to use the memorised seating, search, store.
// The window and ked-cli both go through it; each asks the question and runs
// the search in its own way (a box and a worker; a switch and the calling
// thread), so the rules of the memory live here only:
// - a memorised line whose seating is refused is never replaced by a seating
//   that was not searched: nothing is stored;
// - a stopped search stores nothing;
// - the line is stored under an inter-process lock, from the file read again
//   under it, replacing the study's own line (or appending it): two copies of
//   the program never lose each other's studies;
// - the memory keeps within kBalancingMemoryMaxBytes: the oldest studies are
//   forgotten to make room, and the user is told.
#include <functional>
#include <string>

#include "balancing/BalancingStudy.h"

namespace ked {

class MemorisedOptimisation {
 public:
  enum class Step {
    Ask,     // the study is memorised: ask, then Answer()
    Search,  // run the search on the study, then SearchEnded()
    Done,    // see result()
  };
  enum class Result {
    Searched,      // the search ran to its end; its seating is stored
    Memorised,     // the memorised seating is taken, scored and stored again
    Stopped,       // the search was stopped: nothing stored
    InvalidLine,   // the memorised seating is refused: nothing stored
    ReadFailed,    // the memory could not be read: nothing done
    WriteFailed,   // the memory could not be written
  };

  // The study must be scored; it is changed in place by the steps.
  MemorisedOptimisation(BalancingStudy& study, std::string memoryPath);

  Step Start();
  // After Ask: true to take the memorised seating, false to search again.
  Step Answer(bool useMemorised);
  // After Search: true when the search ran to its end (the study holds its
  // answer), false when it was stopped (the study holds the best so far).
  Step SearchEnded(bool proven);

  Result result() const { return result_; }
  // The memorised seating's text, after Answer(true) ("1-9-3-...-").
  const std::string& MemorisedOrderText() const { return memorised_; }
  // The French message of a failure (ReadFailed, WriteFailed, InvalidLine);
  // after a study stored (Searched, Memorised), the note that the oldest
  // studies were forgotten to keep the memory within its size, if they were;
  // empty otherwise.
  std::string Message() const;

 private:
  Step Store(Result success);
  Step Finish(Result result);

  BalancingStudy& study_;
  std::string path_;
  std::string memorisedLine_;
  std::string memorised_;
  std::string message_;  // of a failed read or write
  Result result_ = Result::ReadFailed;
};

// The note of Message() when `count` studies were forgotten.
std::string ForgottenStudiesMessage(const std::string& path, size_t count);

// The whole command on the calling thread: `useMemorised` is asked when the
// study is memorised; `search` runs the search on the study and returns true
// when it ran to its end.
MemorisedOptimisation::Result RunMemorisedOptimisation(
    BalancingStudy& study, const std::string& memoryPath, const std::function<bool()>& useMemorised,
    const std::function<bool(BalancingStudy&)>& search, std::string* message = nullptr);

}  // namespace ked
