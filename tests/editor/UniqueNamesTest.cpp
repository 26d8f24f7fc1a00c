// Unique names: the suffixes a person would expect, and on long random sequences exactly
// the names of the plain rule (try " (2)", " (3)", ... from 2 for every name).
#include "editor/UniqueNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace causim {
namespace {

std::vector<std::string> Taken(const std::vector<std::string> &names) {
  TUniqueNames unique;
  std::vector<std::string> out;
  for (const std::string &name : names)
    out.push_back(unique.Take(name));
  return out;
}

// The rule without remembered suffixes.
std::vector<std::string> Plain(const std::vector<std::string> &names) {
  const auto folded = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return s;
  };
  std::set<std::string> used;
  std::vector<std::string> out;
  for (const std::string &name : names) {
    std::string unique = name;
    for (int n = 2; !used.insert(folded(unique)).second; ++n)
      unique = name + " (" + std::to_string(n) + ")";
    out.push_back(unique);
  }
  return out;
}

TEST(UniqueNamesTest, RepeatsGetTheFirstFreeSuffix) {
  struct Case {
    std::vector<std::string> names, expected;
  };
  const Case cases[] = {
      {{"x", "x", "x"}, {"x", "x (2)", "x (3)"}},
      {{"Chuva", "chuva", "CHUVA"}, {"Chuva", "chuva (2)", "CHUVA (3)"}},
      // A name that looks suffixed is a name like any other, and its suffix is skipped.
      {{"x", "x (2)", "x"}, {"x", "x (2)", "x (3)"}},
      {{"x (2)", "x", "x", "x (2)"}, {"x (2)", "x", "x (3)", "x (2) (2)"}},
      // A suffix taken later, by a name given whole, is skipped by the next repeat.
      {{"x", "x", "x (3)", "x"}, {"x", "x (2)", "x (3)", "x (4)"}},
      // Only ASCII letters fold: an accented capital and its small letter stay apart.
      {{"Água", "água", "ÁGUA"}, {"Água", "água", "ÁGUA (2)"}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Taken(c.names), c.expected) << c.names.front();
}

// Random names from a small stock that holds bases, cased variants and suffixed forms, so
// that repeats, names equal to a suffixed repeat and suffixes of suffixes all meet.
TEST(UniqueNamesTest, SameNamesAsThePlainRule) {
  const std::vector<std::string> stock = {"a", "A",     "a (2)",  "A (3)", "a (2) (2)",
                                          "b", "a (9)", "a (10)", "B (2)", ""};
  std::mt19937 random(11);
  for (int round = 0; round < 50; ++round) {
    std::vector<std::string> names(1 + random() % 200);
    for (std::string &name : names)
      name = stock[random() % stock.size()];
    EXPECT_EQ(Taken(names), Plain(names)) << "round " << round;
  }
}

} // namespace
} // namespace causim
