// Exit statuses and error lines of the headless runs.
#include "cli/ExitStatus.h"

#include "cli/HeadlessOptions.h"
#include "platform/UserText.h"

namespace causim {

// Maps a result to an exit status and an error text, which Report combines for its callers by
// writing the one and returning the other. A kind outside the cases ends as a failure, like
// Unexpected.
int ExitStatus(TResultKind kind) {
  switch (kind) {
  case TResultKind::Ok:
    return kExitSuccess;
  case TResultKind::FileError:
  case TResultKind::Refused:
  case TResultKind::BadLine:
  case TResultKind::BadInput:
  case TResultKind::BadUsage:
    return kExitBadInput;
  case TResultKind::Unexpected:
    break;
  }
  return kExitFailure;
}

std::string ErrorLines(const TResult &result) {
  if (result.Ok())
    return {};
  // The system's reasons name their file themselves.
  const std::string named =
      result.Line != 0 && !result.File.empty() ? result.File : std::string("causim");
  // A line number without a file name still gets the program's name.
  std::string lines = named + ": " + result.Message() + "\n";
  if (result.Kind == TResultKind::BadUsage)
    lines += Tr("CommandLine", kHeadlessUsage);
  return lines;
}

int Report(std::ostream &err, const TResult &result) {
  err << ErrorLines(result);
  return ExitStatus(result.Kind);
}

} // namespace causim
