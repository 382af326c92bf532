#include "balancing/BalancingCommands.h"

#include <atomic>
#include <csignal>
#include <sstream>
#include <variant>

#include "balancing/BalancingSearch.h"
#include "balancing/BalancingSeeding.h"
#include "balancing/MemorisedOptimisation.h"
#include "platform/CommandArguments.h"
#include "platform/LocaleFormat.h"
#include "platform/RuntimeConvert.h"

namespace ked {

namespace {

// "--s 6,9": the positions not played in that session; the row is left as the
// fresh study has it when the flag is absent.
bool ReadRow(const cli::Arguments& args, const std::string& flag, int session,
             BalancingStudy& study, std::ostream& err) {
  const std::string* list = args.Value(flag);
  if (!list) return true;
  for (int t = 1; t <= kMaxBalancingTables; ++t) study.SetFlag(session, t, false);
  std::stringstream items(*list);
  std::string item;
  while (std::getline(items, item, ',')) {
    if (item.empty()) continue;
    const auto t = args.NumberIn(flag, item, {1, kMaxBalancingTables}, err);
    if (!t) return false;
    study.SetFlag(session, *t, true);
  }
  return true;
}

// Ctrl-C during the search stops it; the handler only sets a flag, which the
// search looks at every few milliseconds.
std::atomic<bool> interrupted{false};
// Where a handler is reset once called (Windows), it puts itself back, so that
// a second Ctrl-C still only stops the search.
extern "C" void OnInterrupt(int) {
  std::signal(SIGINT, OnInterrupt);
  interrupted.store(true);
}

SearchOutcome SearchUntilInterrupted(BalancingStudy& study, int threads) {
  interrupted.store(false);
  const auto previous = std::signal(SIGINT, OnInterrupt);
  SearchOptions options;
  options.threads = threads;
  options.stopFlag = &interrupted;
  const SearchOutcome outcome = RunSeatingSearch(study, options);
  std::signal(SIGINT, previous == SIG_ERR ? SIG_DFL : previous);
  return outcome;
}

void Print(const BalancingStudy& study, std::ostream& out) {
  const LocaleFormat fr = LocaleFormat::French();
  const int n = study.tableCount;
  out << 'E';
  for (int t = 1; t <= n; ++t) out << ' ' << study.at(t).E;
  out << "\nM";
  for (int t = 1; t <= n; ++t) out << ' ' << study.at(t).M;
  out << "\nmean " << Decimal4Text(study.mean, fr) << "\nsd "
      << Decimal4Text(study.standardDeviation, fr) << "\ninitial "
      << InitialOrderText(study.Ranks(), n) << "\ntables "
      << TableOrderText(study.Ranks(), n) << '\n';
}

// The study as the window would show it once scored: by "Calcul", or by the
// search, proven or stopped.
BalancingSession Scored(const BalancingStudy& study, const SearchOutcome* search) {
  BalancingSession session;
  session.TakeSearched(study);
  if (search) session.EndSearch(search->proven);
  else session.Score();
  return session;
}

int Balance(const cli::Arguments& args, std::ostream& out, std::ostream& err,
            const BalancePrinter& print) {
  const std::string* pdf = args.Value("--pdf");
  if (pdf && !print) {
    err << "ked-cli balance --pdf : l'impression demande les fenêtres (Qt), absentes de cette "
           "version\n";
    return 1;
  }
  BalancingStudy study;
  ResetStudy(study);
  const int tables = args.Number("--tables", 10), sessions = args.Number("--sessions", 1);
  study.tableCount = tables;
  study.sessionCount = sessions;
  study.SetRanks(SerpentineOrder(tables));
  if (!ReadRow(args, "--s", 1, study, err) || !ReadRow(args, "--ss", 2, study, err) ||
      !ReadRow(args, "--sss", 3, study, err))
    return cli::kUsageExit;
  if (const std::string* order = args.Value("--order")) {
    const auto ranks = ParseInitialOrder(*order, tables);
    if (!ranks) {
      err << kInvalidOrderMessage << '\n';
      return 1;
    }
    study.SetRanks(*ranks);
  }
  ScoreStudy(study);
  // What was printed on screen goes to paper too, then the command's own code.
  const auto printed = [&](const SearchOutcome* search, int code) {
    if (!pdf) return code;
    const int printCode = print(Scored(study, search), *pdf, err);
    return printCode ? printCode : code;
  };
  if (!args.Has("--optimise")) {
    Print(study, out);
    return printed(nullptr, 0);
  }
  // With a memory file the command does what the window does when the answer
  // to "use the memorised data?" is yes.
  const std::string* memory = args.Value("--memory");
  SearchOutcome outcome;
  outcome.tests = 0;
  const auto search = [&](BalancingStudy& searched) {
    outcome = SearchUntilInterrupted(searched, args.Number("--threads", 0));
    return outcome.proven;
  };
  if (memory) {
    std::string message;
    using Result = MemorisedOptimisation::Result;
    const Result result =
        RunMemorisedOptimisation(study, *memory, [] { return true; }, search, &message);
    if (result == Result::ReadFailed || result == Result::WriteFailed ||
        result == Result::InvalidLine) {
      err << message << '\n';
      return 1;
    }
    if (!message.empty()) err << message << '\n';  // the oldest studies forgotten
  } else {
    search(study);
  }
  Print(study, out);
  out << "tests " << outcome.tests << '\n';
  if (!outcome.proven) {
    // Ctrl-C: the best seating so far, marked as such; nothing is memorised.
    out << kSearchInterruptedMessage << '\n';
    return printed(&outcome, 130);
  }
  return printed(&outcome, 0);
}

int SeedingBalance(const cli::Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string* order = args.Value("--order");
  BalancingSections sections;
  sections.tablesA = args.Number("--a", sections.tablesA);
  sections.tablesB = args.Number("--b", sections.tablesB);
  sections.tablesC = args.Number("--c", sections.tablesC);
  sections.incomplete = args.Has("--incomplete");
  const auto lines = BalancingSeedingLines(*order, sections);
  if (const auto* message = std::get_if<std::string>(&lines)) {
    err << *message << '\n';
    return 1;
  }
  for (const std::string& line : std::get<std::vector<std::string>>(lines)) out << line << '\n';
  return 0;
}

}  // namespace

const cli::CommandSyntax& BalanceSyntax() {
  using namespace cli;
  static const CommandSyntax syntax{
      "balance",
      "--tables N --sessions S [--s LIST] [--ss LIST] [--sss LIST] [--order TEXT] [--optimise] "
      "[--memory FILE] [--threads N] [--pdf OUT.pdf]",
      {Number("--tables", kMinBalancingTables, kMaxBalancingTables),
       Number("--sessions", 1, kMaxBalancingSessions), Text("--s"), Text("--ss"), Text("--sss"),
       Text("--order"), Switch("--optimise"), Text("--memory"), Number("--threads", 1, 256),
       Text("--pdf")}};
  return syntax;
}

const cli::CommandSyntax& SeedingBalanceSyntax() {
  using namespace cli;
  static const CommandSyntax syntax{
      "seeding balance",
      "--order \"1+4+7+...\" --a NA [--b NB] [--c NC] [--incomplete]",
      {Required(Text("--order")), Required(Number("--a", 0, kBalancingSeedingTables)),
       Number("--b", 0, kBalancingSeedingTables), Number("--c", 0, kBalancingSeedingTables),
       Switch("--incomplete")}};
  return syntax;
}

int RunBalanceCommand(const std::vector<std::string>& args, std::ostream& out,
                      std::ostream& err) {
  return cli::RunCommand(BalanceSyntax(), args, out, err,
                         [](const cli::Arguments& read, std::ostream& o, std::ostream& e) {
                           return Balance(read, o, e, nullptr);
                         });
}

int RunBalanceCommand(const cli::Arguments& args, std::ostream& out, std::ostream& err,
                      const BalancePrinter& print) {
  return Balance(args, out, err, print);
}

int RunSeedingBalanceCommand(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err) {
  return cli::RunCommand(SeedingBalanceSyntax(), args, out, err, SeedingBalance);
}

}  // namespace ked
