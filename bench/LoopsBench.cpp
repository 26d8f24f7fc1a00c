// Finding the feedback loops of the bench models: every loop, or the first 10,000 when
// there are more, from the copy of the structure to the named, sorted list. And two shapes
// whose cost must grow with the model, not with its square: one ring through every
// variable, and many small rings side by side.
#include "BenchModel.h"

#include "editor/ElementaryCircuits.h"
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

// Variable i acts on i + 1 within each ring of `ringSize`, the last one on the first.
TLoopStructure Rings(int variables, int ringSize) {
  TLoopStructure structure;
  structure.Variables.resize(static_cast<std::size_t>(variables));
  for (int v = 0; v < variables; ++v) {
    const int first = v - v % ringSize;
    const int next = v + 1 < first + ringSize && v + 1 < variables ? v + 1 : first;
    structure.Relationships.push_back({v, next});
  }
  return structure;
}

// One loop through every variable, as the headless `--loops` finds it.
void BM_FindOneRingLoop(benchmark::State &state) {
  const auto n = static_cast<int>(state.range(0));
  const TLoopStructure ring = Rings(n, n);
  TLoopList list;
  for (auto _ : state) {
    list = FindFeedbackLoops(ring);
    benchmark::DoNotOptimize(list.Loops.data());
  }
  state.counters["loops"] = static_cast<double>(list.Loops.size());
}
BENCHMARK(BM_FindOneRingLoop)
    ->ArgName("vars")
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

// Johnson's walk alone over rings of two: one small component per start vertex.
void BM_JohnsonManySmallRings(benchmark::State &state) {
  const auto n = static_cast<int>(state.range(0));
  TDigraph graph(static_cast<std::size_t>(n));
  for (int v = 0; v < n; ++v)
    graph[static_cast<std::size_t>(v)].push_back(v % 2 == 0 ? v + 1 : v - 1);
  if (n % 2 == 1)
    graph.back() = {n - 1};
  std::size_t circuits = 0;
  for (auto _ : state) {
    circuits = 0;
    JohnsonCircuits(graph, [&](const std::vector<int> &) { return ++circuits, true; });
  }
  state.counters["circuits"] = static_cast<double>(circuits);
}
BENCHMARK(BM_JohnsonManySmallRings)
    ->ArgName("vars")
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace causim::bench
