// Unique names with remembered suffixes.
#include "editor/UniqueNames.h"

namespace causim {

namespace {

std::string Folded(std::string s, TUniqueNames::TCase names) {
  if (names == TUniqueNames::TCase::Kept)
    return s;
  for (char &c : s)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return s;
}

} // namespace

std::string TUniqueNames::Take(const std::string &name) {
  const std::string folded = Folded(name, case_);
  if (taken_.insert(folded).second)
    return name;
  // Taken names are never given back, so a suffix found taken stays taken.
  long long &next = nextSuffix_.try_emplace(folded, 2).first->second;
  for (;;) {
    const std::string suffix = " (" + std::to_string(next++) + ")";
    if (taken_.insert(folded + suffix).second)
      return name + suffix;
  }
}

} // namespace causim
