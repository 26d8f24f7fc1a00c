// Every option of causim outside the window, declared once: its name, its value, its help
// line and, for an output, where its path is kept and how it is checked. --help, the
// parser, the output checks and the run read it.
#pragma once

#include "cli/FinalOutputs.h"
#include "cli/HeadlessOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace causim {

struct TOptionSpec {
  const char *Name;        // without the dashes
  const char *ValueName;   // empty for a switch; marked for translation
  const char *Description; // marked for translation
  bool Repeatable = false;
  // An output: where THeadlessOptions keeps its path ("-": standard output).
  std::optional<std::string> THeadlessOptions::*Output = nullptr;
  bool Image = false;     // an output never written into a terminal
  bool WithSweep = false; // the one output a sweep writes, all its variants together
  // An output written once a single run is over, in the table's order; the others are
  // written before the run or as it goes.
  TFinalOutput Final = nullptr;
  bool TakesValue() const { return *ValueName != '\0'; }
  std::string Dashed() const { return std::string("--") + Name; }
};

// In the order of --help.
std::span<const TOptionSpec> OptionTable();
// The option of that name, or null.
const TOptionSpec *FindOption(std::string_view name);
// The options that name an output, in the table's order.
std::span<const TOptionSpec *const> OutputOptions();

} // namespace causim
