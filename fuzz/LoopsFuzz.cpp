// libFuzzer target: the feedback loop finder against a plain walk of the same graph. The
// first byte gives the number of variables (1 to 8) and the cap (1 to 32 loops); then two
// bytes per variable (awake, self-change sign) and two per relationship (its ends, which
// may lie outside the list, awake or asleep). The finder's list must be the plain walk's
// loops in the documented order, cut at the cap, and say it was cut exactly when there are
// more; each loop's name must number its polarity in list order.
#include "editor/FeedbackLoops.h"
#include "editor/LoopStructure.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

using causim::TFeedbackLoop;
using causim::TLoopRelationship;
using causim::TLoopStructure;
using causim::TLoopVariable;

constexpr std::size_t kMaxRelationships = 24;

TLoopStructure StructureOf(const uint8_t *data, size_t size, std::size_t &cap) {
  TLoopStructure s;
  const int n = 1 + data[0] % 8;
  cap = 1 + (data[0] >> 3) % 64;
  size_t at = 1;
  for (int v = 0; v < n; ++v, at += 2) {
    TLoopVariable variable;
    variable.Name = "v" + std::to_string(v);
    if (at + 1 < size) {
      variable.Awake = data[at] % 8 != 0;
      variable.SelfChange = static_cast<double>(static_cast<int>(data[at + 1] % 3) - 1);
    }
    s.Variables.push_back(variable);
  }
  for (; at + 1 < size && s.Relationships.size() < kMaxRelationships; at += 2) {
    TLoopRelationship r;
    r.Source = data[at] % 16 % (n + 1) - 1; // -1: an end outside the list
    r.Target = data[at + 1] % 16 % (n + 1) - 1;
    r.Awake = data[at] >> 4 != 0xF;
    r.SameDirection = data[at + 1] >> 7 == 0;
    s.Relationships.push_back(r);
  }
  return s;
}

bool Acts(const TLoopStructure &s, const TLoopRelationship &r) {
  const auto n = static_cast<int>(s.Variables.size());
  return r.Awake && r.Source >= 0 && r.Source < n && r.Target >= 0 && r.Target < n &&
         s.Variables[static_cast<std::size_t>(r.Source)].Awake &&
         s.Variables[static_cast<std::size_t>(r.Target)].Awake;
}

// A loop as the order sees it: length, variables, self-change first, relationships.
using TKey = std::tuple<std::size_t, std::vector<int>, bool, std::vector<int>>;

// Every loop, sorted: a plain depth-first walk from each start over the variables above it,
// each circuit expanded over every choice of relationship between its neighbours. With at
// most 8 variables and 24 relationships they are some thousands at most.
std::vector<TKey> PlainLoops(const TLoopStructure &s) {
  const auto n = static_cast<int>(s.Variables.size());
  // between[u][w]: the acting relationships from u to w, in list order.
  std::vector<std::vector<std::vector<int>>> between(
      static_cast<std::size_t>(n), std::vector<std::vector<int>>(static_cast<std::size_t>(n)));
  for (std::size_t i = 0; i < s.Relationships.size(); ++i) {
    const TLoopRelationship &r = s.Relationships[i];
    if (Acts(s, r))
      between[static_cast<std::size_t>(r.Source)][static_cast<std::size_t>(r.Target)].push_back(
          static_cast<int>(i));
  }
  std::vector<TKey> loops;
  for (int v = 0; v < n; ++v)
    if (s.Variables[static_cast<std::size_t>(v)].Awake &&
        s.Variables[static_cast<std::size_t>(v)].SelfChange != 0)
      loops.emplace_back(1, std::vector<int>{v}, false, std::vector<int>{});
  std::vector<int> path;
  const auto expand = [&](const std::vector<int> &circuit) {
    const std::size_t length = circuit.size();
    std::vector<int> picked;
    const auto pick = [&](const auto &self, std::size_t i) -> void {
      if (i == length) {
        loops.emplace_back(length, circuit, true, picked);
        return;
      }
      for (int r : between[static_cast<std::size_t>(circuit[i])]
                          [static_cast<std::size_t>(circuit[(i + 1) % length])]) {
        picked.push_back(r);
        self(self, i + 1);
        picked.pop_back();
      }
    };
    pick(pick, 0);
  };
  const auto walk = [&](const auto &self, int start, int v) -> void {
    for (int w = 0; w < n; ++w) {
      if (between[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)].empty())
        continue;
      if (w == start)
        expand(path);
      else if (w > start && std::find(path.begin(), path.end(), w) == path.end()) {
        path.push_back(w);
        self(self, start, w);
        path.pop_back();
      }
    }
  };
  for (int start = 0; start < n; ++start) {
    path = {start};
    walk(walk, start, start);
  }
  std::sort(loops.begin(), loops.end());
  return loops;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  std::size_t cap = 0;
  const TLoopStructure structure = StructureOf(data, size, cap);
  const std::vector<TKey> plain = PlainLoops(structure);
  const causim::TLoopList found = causim::FindFeedbackLoops(structure, cap);
  if (found.Capped != (plain.size() > cap))
    std::abort();
  if (found.Loops.size() != std::min(plain.size(), cap))
    std::abort();
  std::array<int, 3> count{};
  for (std::size_t i = 0; i < found.Loops.size(); ++i) {
    const TFeedbackLoop &loop = found.Loops[i];
    const TKey key{loop.Variables.size(), loop.Variables, !loop.SelfChange, loop.Relationships};
    if (key != plain[i])
      std::abort();
    const int number = ++count[static_cast<std::size_t>(loop.Polarity)];
    if (loop.Name != causim::PolarityLetter(loop.Polarity) + std::to_string(number))
      std::abort();
  }
  return 0;
}
