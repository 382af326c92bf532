/*
 * Carries out the fake platform's recording. Each override appends a Call, filled with the fields
 * that call has, and returns a scripted or configured result, so tests read calls back in order
 * through CallsOf and Count. Probes are queued instead of answered. AnswerProbes later drains the
 * queue through pageAnswer, including probes queued by the answers it gives.
 */
#include "support/FakePlatform.h"

#include "report/ReportDocument.h"

namespace ked::test {

bool FakePlatform::ShellOpen(const std::string& target) {
  Add("ShellOpen", target);
  return shellOpenResult;
}

MessageButton FakePlatform::MessageBox(MessageKind kind, const std::string& text,
                                       MessageButtons buttons) {
  Call c;
  c.what = "MessageBox";
  c.text = text;
  c.kind = kind;
  c.buttons = buttons;
  calls.push_back(c);
  // Scripted answers are used first, one per box, whatever buttons that box offers.
  if (!boxAnswers.empty()) {
    MessageButton answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  // Unscripted boxes fall back in a fixed order. With Yes|No the answer is No; with Yes alone,
  // Yes; with no buttons, Ok.
  if (buttons & BtnCancel) return BtnCancel;
  if (buttons & BtnNo) return BtnNo;
  for (MessageButton b : {BtnOk, BtnYes})
    if (buttons & b) return b;
  return BtnOk;
}

void FakePlatform::ShowMessage(const std::string& text) { Add("ShowMessage", text); }

namespace {
// An empty queue and an empty scripted entry both read as a cancelled dialog. The empty entry is
// still consumed.
std::optional<std::string> NextFile(std::deque<std::string>& answers) {
  if (answers.empty()) return std::nullopt;
  std::string a = answers.front();
  answers.pop_front();
  if (a.empty()) return std::nullopt;
  return a;
}
}  // namespace

std::optional<std::string> FakePlatform::OpenFileDialog(const FileDialogRequest& request) {
  Call c;
  c.what = "OpenFileDialog";
  c.text = request.title;
  c.dialog = request;
  calls.push_back(c);
  // Open and save dialogs draw from the same fileAnswers queue, in the order the dialogs are
  // asked.
  return NextFile(fileAnswers);
}

std::optional<std::string> FakePlatform::SaveFileDialog(const FileDialogRequest& request) {
  Call c;
  c.what = "SaveFileDialog";
  c.text = request.title;
  c.dialog = request;
  calls.push_back(c);
  return NextFile(fileAnswers);
}

bool FakePlatform::RequestPowerOff() {
  Add("RequestPowerOff", "");
  return powerOffResult;
}

void FakePlatform::ShowHelp(const std::string& helpFile, int helpNumber) {
  Call c;
  c.what = "ShowHelp";
  c.text = helpFile;
  c.number = helpNumber;
  calls.push_back(c);
}

void FakePlatform::ProbePage(const std::string& address,
                             std::function<void(PageAnswer)> answered) {
  Add("ProbePage", address);
  pendingProbes.emplace_back(address, std::move(answered));
}

void FakePlatform::AnswerProbes() {
  // Without pageAnswer, the probes stay pending, as with no network.
  while (pageAnswer && !pendingProbes.empty()) {
    // The probe is taken off the queue before its callback runs, because the callback may queue
    // the next probe. That probe is then answered by this same loop.
    auto [address, answered] = std::move(pendingProbes.front());
    pendingProbes.pop_front();
    answered(pageAnswer(address));
  }
}

void FakePlatform::ShowReportPreview(const ReportDocument& document) {
  Add("ShowReportPreview", document.templatePath);
  // The shared copy keeps the report available to tests after the caller's document is gone.
  previews.push_back(std::make_shared<ReportDocument>(document));
}

void FakePlatform::EditReportTemplate(const std::string& templatePath) {
  Add("EditReportTemplate", templatePath);
}

// Returns copies in recorded order. Count builds this vector on every call.
std::vector<Call> FakePlatform::CallsOf(const std::string& what) const {
  std::vector<Call> out;
  for (const Call& c : calls)
    if (c.what == what) out.push_back(c);
  return out;
}

}  // namespace ked::test
