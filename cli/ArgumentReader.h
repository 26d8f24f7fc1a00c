// The arguments of the headless run split into the options of the table and their values,
// before any value is read: "--name value", "--name=value", "--" before arguments that
// are no options. Mistakes are told in the program's own words.
#pragma once

#include "cli/OptionTable.h"
#include "platform/Result.h"

#include <string>
#include <vector>

namespace causim {

class TGivenOptions {
public:
  // Whether the option was given (a switch, or an option with its values).
  bool IsSet(const char *name) const;
  // The option's last value; empty when it was not given.
  std::string Value(const char *name) const;
  // Every value, in the order given.
  const std::vector<std::string> &Values(const char *name) const;

  // Filled by ReadArguments, by the option's place in the table.
  std::vector<bool> Given = std::vector<bool>(OptionTable().size());
  std::vector<std::vector<std::string>> GivenValues =
      std::vector<std::vector<std::string>>(OptionTable().size());
};

// The options given, or a BadUsage result: an unknown option (the first one), else a value
// missing after the last argument or given to a switch (the last such), else an argument that
// is no option, else an option given twice that may be given once.
TResult ReadArguments(const std::vector<std::string> &args, TGivenOptions &given);

} // namespace causim
