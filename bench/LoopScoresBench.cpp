// One animation tick of the bench model with and without the loop scores: what asking for
// them costs (the loops found once, outside the timing, up to the usual cap); and what
// making the scores costs.
#include "BenchModel.h"
#include "editor/FeedbackLoops.h"
#include "editor/LoopScores.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace causim::bench {
namespace {

constexpr int kTicksBetweenRestarts = 64;

// Arguments: variables, Euler (1) or Runge-Kutta (0), scores (1) or not (0).
void BM_TickWithLoopScores(benchmark::State &state) {
  TPlainEditorHost host;
  TEditor editor(host);
  BuildBenchModel(editor, static_cast<int>(state.range(0)));
  editor.Run.SetMethod(state.range(1) ? TMethod::Euler : TMethod::RungeKutta);
  editor.PinKernelThreads(1);
  std::optional<TLoopScores> scores;
  if (state.range(2))
    scores.emplace(editor, FindFeedbackLoops(editor).Loops);
  editor.Run.Resume();
  editor.SaveValuesBeforeAnimation();
  if (scores)
    scores->Start();
  int ticks = 0;
  for (auto _ : state) {
    if (++ticks % kTicksBetweenRestarts == 0) {
      state.PauseTiming();
      editor.RestoreValuesBeforeAnimation();
      editor.Run.Resume();
      if (scores)
        scores->Start();
      state.ResumeTiming();
    }
    editor.Step();
    if (scores)
      scores->Tick();
  }
  state.counters["loops"] = scores ? static_cast<double>(scores->Loops().size()) : 0;
  std::size_t links = 0;
  if (scores)
    for (const TFeedbackLoop &loop : scores->Loops())
      links += loop.Relationships.size() + (loop.SelfChange ? 1 : 0);
  state.counters["links"] = static_cast<double>(links);
}

BENCHMARK(BM_TickWithLoopScores)
    ->ArgNames({"vars", "euler", "scores"})
    ->ArgsProduct({{100}, {0, 1}, {0, 1}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// Making the scores for a model: each relationship found by its place, not by a search of
// all of them, so the cost grows with the model and the loops, not with its square.
void BM_LoopScoresMade(benchmark::State &state) {
  TPlainEditorHost host;
  TEditor editor(host);
  BuildBenchModel(editor, static_cast<int>(state.range(0)));
  const std::vector<TFeedbackLoop> loops = FindFeedbackLoops(editor).Loops;
  for (auto _ : state) {
    TLoopScores scores(editor, loops);
    benchmark::DoNotOptimize(scores.Loops().data());
  }
  state.counters["loops"] = static_cast<double>(loops.size());
}
BENCHMARK(BM_LoopScoresMade)
    ->ArgName("vars")
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace causim::bench
