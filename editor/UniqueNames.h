// Names made unique (with or without regard to ASCII case): a name already taken gets the
// first free " (2)", " (3)", ... after it.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace causim {

class TUniqueNames {
public:
  // Whether "Chuva" and "chuva" are the same name.
  enum class TCase { Ignored, Kept };
  explicit TUniqueNames(TCase names = TCase::Ignored) : case_(names) {}

  // `name`, or the first of "name (2)", "name (3)", ... not yet taken; taken from now on.
  std::string Take(const std::string &name);

private:
  TCase case_;
  std::unordered_set<std::string> taken_; // folded
  // Per folded name, the suffix to try first: every one below it is taken. Without it,
  // thousands of equal names would each try every suffix from 2 again.
  std::unordered_map<std::string, long long> nextSuffix_;
};

} // namespace causim
