// Finding the feedback loops of the bench models: every loop, or the first 10,000 when
// there are more, from the copy of the structure to the named, sorted list.
#include "BenchModel.h"

#include "editor/FeedbackLoops.h"
#include "editor/LoopStructure.h"

#include <benchmark/benchmark.h>

namespace causim::bench {
namespace {

void BM_FindFeedbackLoops(benchmark::State &state) {
  TPlainEditorHost host;
  TEditor editor(host);
  BuildBenchModel(editor, static_cast<int>(state.range(0)));
  TLoopList list;
  for (auto _ : state) {
    list = FindFeedbackLoops(TakeLoopStructure(editor));
    benchmark::DoNotOptimize(list.Loops.data());
  }
  state.counters["relationships"] = static_cast<double>(editor.Relationships.size());
  state.counters["loops"] = static_cast<double>(list.Loops.size());
  state.counters["capped"] = list.Capped;
}
BENCHMARK(BM_FindFeedbackLoops)
    ->ArgName("vars")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace causim::bench
