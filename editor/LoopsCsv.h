// The feedback loops as CSV: `loop,polarity,length,variables`, one line per loop in order,
// the variables' names joined by " -> " (RFC 4180 quoting, CR LF after every line).
#pragma once

#include <string>

namespace causim {

struct TLoopList;
struct TLoopStructure;

std::string LoopsCsv(const TLoopStructure &structure, const TLoopList &list);

} // namespace causim
