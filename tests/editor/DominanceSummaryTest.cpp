// The dominant loops of a run told in words, from a record of relative scores made by hand.
#include "editor/DominanceSummary.h"
#include "editor/ResultsStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace causim {
namespace {

struct Row {
  long long Tick;
  // Shares may be negative; dominance goes by magnitude, so {0.3, -0.7} belongs to the second
  // loop.
  std::vector<Extended> Shares; // one per loop
};

// The order of the names fixes the loop indices that spans refer to. Each row needs one share per
// name, because Append is handed bare pointers without a length.
TRecordedRun Record(const std::vector<std::string> &loops, const std::vector<Row> &rows) {
  TRecordedRun run(TResultsStore::kDefaultRunBudget);
  std::vector<TSeriesInfo> series;
  for (const std::string &name : loops)
    series.push_back({name});
  run.Restart(series);
  for (const Row &row : rows) {
    // Zeros fill the second array Append takes, sized like the shares so that both pointers cover
    // the same number of entries.
    const std::vector<Extended> levels(row.Shares.size(), 0);
    run.Append(row.Tick, row.Shares.data(), levels.data());
  }
  return run;
}

TEST(DominanceSummaryTest, SpansFollowTheLoopOfTheLargestShareOfAtLeastHalf) {
  const struct {
    const char *What;
    std::vector<Row> Rows;
    // First tick, last tick and loop index, with -1 where no share reaches half. Ends are recorded
    // ticks, so rows at 2, 4 and 6 under one loop make {2, 6, 0} despite the gaps.
    std::vector<TDominanceSpan> Spans;
    const char *Text;
  } cases[] = {
      {"one loop all along, ticks thinned apart",
       {{2, {-1, 0}}, {4, {-1, 0}}, {6, {-0.9L, 0.1L}}},
       {{2, 6, 0}},
       "B1 de 2 a 6"},
      {"a tick of no loop between two",
       {{1, {-1, 0}}, {2, {-0.8L, 0.2L}}, {3, {0.4L, 0.4L}}, {4, {0.3L, -0.7L}}, {5, {0, 1}}},
       {{1, 2, 0}, {3, 3, -1}, {4, 5, 1}},
       "B1 de 1 a 2; nenhum laço em 3; R1 de 4 a 5"},
      {"half is enough, a tie goes to the first",
       {{1, {0.5L, 0.4999L}}, {2, {0.4999L, -0.5L}}, {3, {-0.5L, 0.5L}}},
       {{1, 1, 0}, {2, 2, 1}, {3, 3, 0}},
       "B1 em 1; R1 em 2; B1 em 3"},
      {"nothing moves", {{1, {0, 0}}, {2, {0, 0}}}, {{1, 2, -1}}, "nenhum laço de 1 a 2"},
      {"no rows", {}, {}, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    const TRecordedRun run = Record({"B1", "R1"}, c.Rows);
    EXPECT_EQ(DominanceSpans(run), c.Spans);
    EXPECT_EQ(DescribeDominance(run), c.Text);
  }
}

// Nine turns: the first four, the four between them untold, the last.
TEST(DominanceSummaryTest, ManySpansAreToldAsTheFirstHowManyMoreAndTheLast) {
  std::vector<Row> rows;
  // Alternating the full share between the loops keeps neighbouring ticks from merging, so nine
  // rows give nine spans of one tick each.
  for (long long tick = 1; tick <= 9; ++tick)
    rows.push_back({tick, tick % 2 ? std::vector<Extended>{1, 0} : std::vector<Extended>{0, 1}});
  const TRecordedRun run = Record({"B1", "R1"}, rows);
  EXPECT_EQ(DominanceSpans(run).size(), 9u);
  EXPECT_EQ(DescribeDominance(run), "B1 em 1; R1 em 2; B1 em 3; R1 em 4; mais 4 períodos; B1 em 9");
}

} // namespace
} // namespace causim
