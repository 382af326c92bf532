#include "platform/CommandArguments.h"

#include <algorithm>
#include <cctype>

#include "platform/RuntimeConvert.h"

namespace ked::cli {

FlagSyntax Switch(std::string name) {
  FlagSyntax f;
  f.name = std::move(name);
  return f;
}
FlagSyntax Text(std::string name) {
  FlagSyntax f = Switch(std::move(name));
  f.takesValue = true;
  return f;
}
FlagSyntax Number(std::string name, int low, int high) {
  FlagSyntax f = Text(std::move(name));
  f.number = NumberRange{low, high};
  return f;
}
FlagSyntax NumberList(std::string name, int low, int high, char separator) {
  FlagSyntax f = Number(std::move(name), low, high);
  f.listSeparator = separator;
  return f;
}
FlagSyntax Required(FlagSyntax flag) {
  flag.required = true;
  return flag;
}
FlagSyntax Repeatable(FlagSyntax flag) {
  flag.repeatable = true;
  return flag;
}

void PrintUsage(const CommandSyntax& syntax, std::ostream& out) {
  out << "usage : ked-cli " << syntax.name << ' ' << syntax.usage << '\n';
}

namespace {

const std::string* FirstValue(const std::vector<std::pair<std::string, std::string>>& flags,
                              const std::string& flag) {
  for (const auto& [name, value] : flags)
    if (name == flag) return &value;
  return nullptr;
}

bool IsHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// "--name", or "-x" with a letter: never a value, never a positional. A lone
// "-" and negative numbers ("-1") are ordinary arguments.
bool IsFlag(const std::string& arg) {
  if (arg.starts_with("--")) return true;
  return arg.size() >= 2 && arg[0] == '-' && std::isalpha(static_cast<unsigned char>(arg[1]));
}

// The whole number of `text` by the runtime's rules, within `range`.
std::optional<int> InRange(const std::string& text, NumberRange range) {
  const auto value = StrToInt(text);
  if (!value || *value < range.low || *value > range.high) return std::nullopt;
  return *value;
}

std::string OutOfRange(const std::string& what, NumberRange range, const std::string& text) {
  return what + " : " + std::to_string(range.low) + " à " + std::to_string(range.high) +
         " attendu, « " + text + " » reçu";
}

// What is wrong with the list value `text` of `flag`, if anything.
std::optional<std::string> ListFault(const FlagSyntax& flag, const std::string& text) {
  const char separator = flag.listSeparator;
  std::string body = text;
  if (!body.empty() && body.back() == separator) body.pop_back();
  if (body.empty())
    return flag.name + " : au moins un nombre attendu, « " + text + " » reçu";
  std::vector<int> seen;
  for (size_t start = 0;;) {
    const size_t end = body.find(separator, start);
    const std::string item = body.substr(start, end == std::string::npos ? end : end - start);
    const auto value = InRange(item, *flag.number);
    if (!value) return OutOfRange(flag.name, *flag.number, item);
    if (std::find(seen.begin(), seen.end(), *value) != seen.end())
      return flag.name + " : « " + item + " » donné deux fois dans « " + text + " »";
    seen.push_back(*value);
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}

}  // namespace

bool Arguments::Has(const std::string& flag) const { return FirstValue(flags_, flag) != nullptr; }

const std::string* Arguments::Value(const std::string& flag) const {
  return FirstValue(flags_, flag);
}

int Arguments::Number(const std::string& flag, int absent) const {
  const std::string* text = Value(flag);
  return text ? StrToInt(*text).value_or(absent) : absent;
}

int Arguments::PositionalNumber(size_t index) const {
  return StrToInt(positionals_.at(index)).value_or(0);
}

std::optional<int> Arguments::NumberIn(const std::string& flag, const std::string& text,
                                       NumberRange range, std::ostream& err) const {
  const auto value = InRange(text, range);
  if (!value) Refuse(err, OutOfRange(flag, range, text));
  return value;
}

int Arguments::Refuse(std::ostream& err, const std::string& message) const {
  err << message << '\n';
  PrintUsage(*syntax_, err);
  return kUsageExit;
}

// Fills Arguments one argument at a time; the first fault ends the reading.
struct ArgumentReader {
  explicit ArgumentReader(const CommandSyntax& syntax) : syntax(syntax), read(syntax) {}
  const CommandSyntax& syntax;
  Arguments read;
  std::string fault;

  const FlagSyntax* FindFlag(const std::string& name) const {
    for (const FlagSyntax& f : syntax.flags)
      if (f.name == name) return &f;
    return nullptr;
  }

  // Reads the flag at args[i], and its value; i is left on the last one taken.
  bool ReadFlag(const std::vector<std::string>& args, size_t& i) {
    const FlagSyntax* flag = FindFlag(args[i]);
    if (!flag) return Fail("option inconnue « " + args[i] + " »");
    if (!flag->repeatable && read.Has(flag->name))
      return Fail(flag->name + " : donnée deux fois");
    std::string value;
    if (flag->takesValue) {
      if (i + 1 == args.size() || IsFlag(args[i + 1]))
        return Fail(flag->name + " : valeur attendue");
      value = args[++i];
      if (flag->listSeparator) {
        if (const auto fault = ListFault(*flag, value)) return Fail(*fault);
      } else if (flag->number && !InRange(value, *flag->number)) {
        return Fail(OutOfRange(flag->name, *flag->number, value));
      }
    }
    read.flags_.emplace_back(flag->name, value);
    return true;
  }

  bool ReadPositional(const std::string& arg) {
    const size_t n = read.positionals_.size();
    if (n == syntax.maxPositionals || syntax.positionals.empty())
      return Fail("argument en trop « " + arg + " »");
    const PositionalSyntax& p = syntax.positionals[std::min(n, syntax.positionals.size() - 1)];
    if (p.number && !InRange(arg, *p.number)) return Fail(OutOfRange(p.name, *p.number, arg));
    read.positionals_.push_back(arg);
    return true;
  }

  bool Complete() {
    for (const FlagSyntax& f : syntax.flags)
      if (f.required && !read.Has(f.name)) return Fail(f.name + " : option obligatoire");
    const size_t n = read.positionals_.size();
    if (n < syntax.minPositionals)
      return Fail("argument manquant : " +
                  syntax.positionals[std::min(n, syntax.positionals.size() - 1)].name);
    return true;
  }

  bool Fail(std::string message) {
    fault = std::move(message);
    return false;
  }
};

int RunCommand(const CommandSyntax& syntax, const std::vector<std::string>& args,
               std::ostream& out, std::ostream& err, const ArgumentsCommand& command) {
  ArgumentReader reader{syntax};
  bool ok = true;
  for (size_t i = 0; ok && i < args.size(); ++i) {
    if (IsHelp(args[i])) {
      PrintUsage(syntax, out);
      return 0;
    }
    ok = IsFlag(args[i]) ? reader.ReadFlag(args, i) : reader.ReadPositional(args[i]);
  }
  if (ok) ok = reader.Complete();
  if (!ok) return reader.read.Refuse(err, reader.fault);
  return command(reader.read, out, err);
}

}  // namespace ked::cli
