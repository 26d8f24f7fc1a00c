// Texts for the refusals of platform/RegularFile.h.
#include "platform/ReadProblem.h"

#include "platform/UserText.h"

#include <cstring>

namespace causim {

// Words the outcome of a bounded read for display. Missing and System share the system's text for
// the errno they carry; `maxBytes` must be the bound the read used, since the message quotes it.
std::string ReadProblemReason(const TReadOutcome &outcome, long long maxBytes) {
  switch (outcome.Problem) {
  case TReadProblem::None:
    return {};
  case TReadProblem::NotRegular:
    return Tr("RegularFile", "não é um arquivo comum");
  case TReadProblem::TooLarge:
    return Fill(Tr("RegularFile", "o arquivo tem mais de %1 bytes"), {std::to_string(maxBytes)});
  case TReadProblem::Missing:
  case TReadProblem::System:
    break;
  }
  return std::strerror(outcome.Errno);
}

} // namespace causim
