// The reason a bounded read refused a file, in the interface's language.
#pragma once

#include "platform/RegularFile.h"

#include <string>

namespace causim {

// "não é um arquivo comum", "o arquivo tem mais de N bytes" or the system's own reason.
std::string ReadProblemReason(const TReadOutcome &outcome, long long maxBytes);

} // namespace causim
