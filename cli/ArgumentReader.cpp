/*
 * Splits the arguments in one pass and looks each long option up in the table, whose order gives
 * the index shared by Given and GivenValues. Mistakes met on the way are kept and judged after the
 * loop, so which kind is told does not depend on where it stands. The lookups by name turn the
 * name into the same index. ReadArguments adds to what it is handed and clears nothing, so it
 * needs a fresh TGivenOptions.
 */
#include "cli/ArgumentReader.h"

#include "platform/UserText.h"

#include <cassert>
#include <optional>

namespace causim {

namespace {

size_t IndexOf(const char *name) {
  // The subtraction below gives an index only because FindOption points into the table; the name
  // must be one of its options.
  const TOptionSpec *option = FindOption(name);
  assert(option && "an option of the table");
  return static_cast<size_t>(option - OptionTable().data());
}

TResult Usage(std::string reason) {
  return TResult::Failure(TResultKind::BadUsage, std::move(reason));
}

} // namespace

bool TGivenOptions::IsSet(const char *name) const {
  return Given[IndexOf(name)];
}

std::string TGivenOptions::Value(const char *name) const {
  const auto &values = Values(name);
  return values.empty() ? std::string() : values.back();
}

const std::vector<std::string> &TGivenOptions::Values(const char *name) const {
  return GivenValues[IndexOf(name)];
}

TResult ReadArguments(const std::vector<std::string> &args, TGivenOptions &given) {
  // The first unknown option decides over any other mistake; of the values, the last.
  std::optional<std::string> unknown;
  std::optional<std::string> badValue;
  std::optional<std::string> extra; // the first argument that is no option
  bool onlyArguments = false;
  const auto unknownName = [&](std::string dashed) {
    if (!unknown)
      unknown = std::move(dashed);
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (onlyArguments || arg == "-" || arg.empty() || arg[0] != '-') {
      if (!extra)
        extra = arg;
      continue;
    }
    if (arg == "--") {
      onlyArguments = true;
      continue;
    }
    // arg[1] exists here: the empty argument and "-" were taken above.
    if (arg[1] != '-') {
      // One dash: letters, each a short option, and there are none.
      unknownName(std::string("-") + arg[1]);
      continue;
    }
    const size_t equals = arg.find('=');
    // The first '=' ends the name: "--set=A.level=3" has it at 5, so 3 characters give "set" and
    // the value is "A.level=3".
    const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
    const TOptionSpec *option = FindOption(name);
    if (!option) {
      // A one-letter name is told as the short option it would be.
      unknownName((name.size() == 1 ? "-" : "--") + name);
      continue;
    }
    const size_t index = static_cast<size_t>(option - OptionTable().data());
    given.Given[index] = true;
    if (!option->TakesValue()) {
      if (equals != std::string::npos)
        badValue = Fill(Tr("CommandLine", "%1 não leva valor"), {option->Dashed()});
    } else if (equals != std::string::npos) {
      given.GivenValues[index].push_back(arg.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, so "--csv -" works; ++i keeps it from
      // being read again.
      given.GivenValues[index].push_back(args[++i]);
    } else {
      badValue = Fill(Tr("CommandLine", "%1 pede um valor"), {option->Dashed()});
    }
  }
  if (unknown)
    return Usage(Fill(Tr("CommandLine", "opção desconhecida: %1"), {*unknown}));
  if (badValue)
    return Usage(*badValue);
  if (extra)
    return Usage(Fill(Tr("CommandLine", "argumento inesperado: %1"), {*extra}));
  // Switches store no values, so one given twice passes.
  for (size_t i = 0; i < OptionTable().size(); ++i)
    if (!OptionTable()[i].Repeatable && given.GivenValues[i].size() > 1)
      return Usage(
          Fill(Tr("CommandLine", "--%1 foi dada mais de uma vez"), {OptionTable()[i].Name}));
  return TResult::Success();
}

} // namespace causim
