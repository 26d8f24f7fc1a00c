// What the headless fuzz targets share: an input read as lines of a word and a value, and
// the checks every run must pass however it ends.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace causim::fuzz {

// Calls `option(word, value)` for each line "WORD VALUE" (the value may be empty); stops
// when it returns false, and returns false then.
template <class F> bool ForEachLine(std::string_view lines, F option) {
  while (!lines.empty()) {
    const size_t end = lines.find('\n');
    const std::string_view line = lines.substr(0, end);
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
    const size_t blank = line.find(' ');
    const std::string value(blank == std::string_view::npos ? "" : line.substr(blank + 1));
    if (!option(line.substr(0, blank), value))
      return false;
  }
  return true;
}

// A run ends with 0 or 2; a failure says why and a success says nothing; standard output
// gets something exactly when a success was asked for it.
inline void RequireSaneEnd(int status, const std::string &out, const std::string &err,
                           bool outputAsked) {
  if (status != 0 && status != 2)
    std::abort();
  if ((status == 2) == err.empty())
    std::abort();
  if (status == 0 && outputAsked && out.empty())
    std::abort();
  if (status == 2 && !out.empty())
    std::abort();
}

} // namespace causim::fuzz
