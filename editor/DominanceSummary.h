// Which feedback loop dominates over a run, in words: what the "Dominância" chart shows, for
// those who cannot see it. A loop dominates a tick when its relative score is the highest of
// that tick in absolute value and at least kDominanceShare (which, in a group of loops
// sharing variables, one loop at most reaches).
#pragma once

#include <string>
#include <vector>

namespace causim {

class TRecordedRun;

// Ticks in a row with the same dominant loop: its series in the record, or -1 for none.
struct TDominanceSpan {
  long long FirstTick = 0;
  long long LastTick = 0;
  int Loop = -1;

  bool operator==(const TDominanceSpan &) const = default;
};

// The spans of a run's record of loop scores (TRecordedRun::LoopScores), in tick order.
std::vector<TDominanceSpan> DominanceSpans(const TRecordedRun &scores);

// "B1 de 1 a 40; nenhum laço de 41 a 60; R1 em 61": the spans with the loops' names; of
// more than six, the first four, how many more and the last. Empty for a record with no
// rows.
std::string DescribeDominance(const TRecordedRun &scores);

} // namespace causim
