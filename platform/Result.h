// TResult: the answer of anything in causim and extreg that can fail (opening, reading or
// saving a model, writing a picture or a CSV, a command line, a registration). Success, or
// the kind of failure, the file and line it is about and the reason in the interface's
// language. A value rather than an exception: a bad file or a full disk is an ordinary
// answer that each caller shows its own way (the headless run as an exit status and an error
// line, the windows as a message box), and no exception may pass through Qt's event
// handlers. Exceptions are kept for faults of the program itself. No Qt here: extreg uses
// it too.
#pragma once

#include <string>
#include <utility>

namespace causim {

enum class TResultKind {
  Ok,
  FileError,  // a file (for extreg, a key of the desktop's associations) could not be
              // found, opened, read or written: Reason names it and says why
  Refused,    // a file that is not a model of this version (its first line says so)
  BadLine,    // a line of a file does not hold what it should: Line names it
  BadInput,   // a value or name the user gave does not fit the model or the other options
  BadUsage,   // the command line itself is wrong: its short form follows the reason
  Unexpected, // the program, or a library it asked, failed in a way it did not foresee
};

// Not to be dropped: a failure nobody looks at is one the user is never told of.
struct [[nodiscard]] TResult {
  TResultKind Kind = TResultKind::Ok;
  std::string File;   // the path as given; empty when the failure is about no file
  int Line = 0;       // 1-based line of a refusal or a bad line; 0 when no line is meant
  std::string Reason; // the whole sentence for FileError, otherwise what went wrong

  bool Ok() const { return Kind == TResultKind::Ok; }
  // "linha N: ..." for a line, or the reason alone. Translated, so it lives in
  // causim_platform (platform/Result.cpp); extreg, which has its own texts, shows Reason.
  std::string Message() const;

  static TResult Success() { return {}; }
  static TResult Failure(TResultKind kind, std::string reason, std::string file = {},
                         int line = 0) {
    return {kind, std::move(file), line, std::move(reason)};
  }
};

} // namespace causim
