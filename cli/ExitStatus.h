// The one place where a result becomes what a headless run ends with: its exit status and
// the line it writes to standard error.
#pragma once

#include "platform/Result.h"

#include <ostream>
#include <string>

namespace causim {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadInput = 2; // a file, an option or a value the run could not take
inline constexpr int kExitFailure = 1;  // the run itself failed (a fault, standard output)

// 0 for Ok, 1 for Unexpected, 2 for every failure of what the run was given.
int ExitStatus(TResultKind kind);

// What standard error gets for a failure: "FILE: linha N: ..." for a line of a file (as
// compilers name a line), otherwise "causim: ..."; a usage error is followed by the short
// form of the command line. Empty for Ok.
std::string ErrorLines(const TResult &result);

// Writes the result's error lines to `err` and gives its exit status.
int Report(std::ostream &err, const TResult &result);

} // namespace causim
