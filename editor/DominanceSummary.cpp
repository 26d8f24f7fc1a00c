// The dominant loops of a run, found in its record and told as text.
#include "editor/DominanceSummary.h"

#include "editor/LoopScores.h"
#include "editor/ResultsStore.h"
#include "platform/UserText.h"

#include <cmath>

namespace causim {

namespace {

// Beyond this many spans a listener hears the first ones, how many more and the last.
constexpr std::size_t kSpansTold = 6;
// Must stay at least two below kSpansTold, so that a shortened text still leaves out a span
// between the first ones and the last.
constexpr std::size_t kFirstSpansTold = 4;

// Series index of the loop that dominates this row, or -1 when no share reaches kDominanceShare.
// The sign of a score is ignored, and the strict comparison with bestShare leaves a tie to the
// series that comes first.
int DominantAt(const TRecordedRun &scores, std::size_t row) {
  int best = -1;
  double bestShare = 0;
  for (std::size_t s = 0; s < scores.Series().size(); ++s) {
    const double share = std::fabs(static_cast<double>(scores.Value(row, s)));
    if (share >= kDominanceShare && share > bestShare) {
      best = static_cast<int>(s);
      bestShare = share;
    }
  }
  return best;
}

std::string SpanText(const TRecordedRun &scores, const TDominanceSpan &span) {
  // The -1 of a span without a dominant loop has to be caught before the cast, which would turn it
  // into a huge index.
  const std::string loop = span.Loop < 0
                               ? Tr("DominanceSummary", "nenhum laço")
                               : scores.Series()[static_cast<std::size_t>(span.Loop)].Name;
  const std::string first = std::to_string(span.FirstTick);
  if (span.FirstTick == span.LastTick)
    return Fill(Tr("DominanceSummary", "%1 em %2"), {loop, first});
  return Fill(Tr("DominanceSummary", "%1 de %2 a %3"),
              {loop, first, std::to_string(span.LastTick)});
}

} // namespace

std::vector<TDominanceSpan> DominanceSpans(const TRecordedRun &scores) {
  std::vector<TDominanceSpan> spans;
  for (std::size_t row = 0; row < scores.Rows(); ++row) {
    const long long tick = scores.Tick(row);
    const int loop = DominantAt(scores, row);
    // Only the latest span can grow, and -1 counts as a value like the others. Loops 0, 0, -1, 0
    // at ticks 1 to 4 give three spans: 1 to 2, 3 alone and 4 alone.
    if (!spans.empty() && spans.back().Loop == loop)
      spans.back().LastTick = tick;
    else
      spans.push_back({tick, tick, loop});
  }
  return spans;
}

std::string DescribeDominance(const TRecordedRun &scores) {
  const std::vector<TDominanceSpan> spans = DominanceSpans(scores);
  std::vector<std::string> parts;
  if (spans.size() <= kSpansTold) {
    for (const TDominanceSpan &span : spans)
      parts.push_back(SpanText(scores, span));
  } else {
    for (std::size_t i = 0; i < kFirstSpansTold; ++i)
      parts.push_back(SpanText(scores, spans[i]));
    // At least seven spans reach this branch, so the unsigned subtraction cannot wrap. With nine,
    // four are told, 9 - 4 - 1 = 4 are counted here and the last follows.
    parts.push_back(Fill(Tr("DominanceSummary", "mais %1 períodos"),
                         {std::to_string(spans.size() - kFirstSpansTold - 1)}));
    parts.push_back(SpanText(scores, spans.back()));
  }
  std::string text;
  for (const std::string &part : parts)
    text += (text.empty() ? "" : "; ") + part;
  return text;
}

} // namespace causim
