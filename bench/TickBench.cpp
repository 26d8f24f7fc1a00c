// One animation tick on models of 10 to 10,000 variables, through the compiled kernel, the
// tests' per-object reference tick and the plain flat-array kernel, counted as relationship
// evaluations per second (relationships x 100 substeps x 4 stages under Runge-Kutta, x 1 under
// Euler).
#include "BenchModel.h"
#include "FlatKernel.h"
#include "model/AnimationArithmetic.h"
#include "tests/editor/ReferenceTick.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace causim::bench {
namespace {

// Values run into the limits or decay towards tiny numbers over many ticks; every so many
// ticks the model goes back to its start, outside the timing.
constexpr int kTicksBetweenRestarts = 64;

void SetEvaluationCounter(benchmark::State &state, size_t relationships, bool euler) {
  state.counters["evals/s"] =
      benchmark::Counter(static_cast<double>(relationships) * kSubstepsPerTick * (euler ? 1 : 4) *
                             static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  state.counters["relationships"] = static_cast<double>(relationships);
}

struct Model {
  TPlainEditorHost Host;
  TEditor Editor{Host};

  Model(int variables, bool euler) {
    BuildBenchModel(Editor, variables);
    Editor.Run.SetMethod(euler ? TMethod::Euler : TMethod::RungeKutta);
    Editor.Run.Resume();
    Editor.SaveValuesBeforeAnimation();
  }

  void Restart() {
    Editor.RestoreValuesBeforeAnimation();
    Editor.Run.Resume();
  }
};

// Arguments: variables, Euler (1) or Runge-Kutta (0), compiled kernel (1) or reference (0),
// threads of the kernel (0: its own choice by size).
void BM_Tick(benchmark::State &state) {
  const bool euler = state.range(1) != 0;
  Model model(static_cast<int>(state.range(0)), euler);
  test::TReferenceTick reference;
  if (state.range(2) == 0)
    model.Editor.UseIntegrator(&reference);
  model.Editor.PinKernelThreads(static_cast<int>(state.range(3)));
  int ticks = 0;
  for (auto _ : state) {
    if (++ticks % kTicksBetweenRestarts == 0) {
      state.PauseTiming();
      model.Restart();
      state.ResumeTiming();
    }
    model.Editor.Step();
  }
  SetEvaluationCounter(state, model.Editor.Relationships.size(), euler);
}

// The floor: the same arithmetic done plainly over flat arrays.
void BM_FlatBaseline(benchmark::State &state) {
  const bool euler = state.range(1) != 0;
  Model model(static_cast<int>(state.range(0)), euler);
  auto flat = std::make_unique<FlatKernel>(model.Editor);
  int ticks = 0;
  for (auto _ : state) {
    if (++ticks % kTicksBetweenRestarts == 0) {
      state.PauseTiming();
      flat = std::make_unique<FlatKernel>(model.Editor);
      state.ResumeTiming();
    }
    flat->Tick(euler);
    benchmark::ClobberMemory();
  }
  SetEvaluationCounter(state, model.Editor.Relationships.size(), euler);
}

void Sizes(benchmark::internal::Benchmark *b, bool withPath) {
  b->ArgNames(withPath ? std::vector<std::string>{"vars", "euler", "kernel", "threads"}
                       : std::vector<std::string>{"vars", "euler"});
  for (long vars : {10, 100, 1000, 10000})
    for (long euler : {0, 1}) {
      if (!withPath) {
        b->Args({vars, euler});
        continue;
      }
      b->Args({vars, euler, 1, 1});
      if (vars >= 1000) {
        b->Args({vars, euler, 1, 2});
        b->Args({vars, euler, 1, 0});
      }
      b->Args({vars, euler, 0, 1});
    }
  // Wall-clock time, so that a tick split between threads counts as the time it takes.
  b->UseRealTime();
  b->Unit(benchmark::kMicrosecond);
}

// Where splitting a tick starts to pay: the kernel on one and on two threads, and left to
// choose.
void ThreadSizes(benchmark::internal::Benchmark *b) {
  b->ArgNames({"vars", "euler", "kernel", "threads"});
  for (long vars : {500, 1000, 1500, 2000, 3000, 5000})
    for (long euler : {0, 1})
      for (long threads : {1, 2, 0})
        b->Args({vars, euler, 1, threads});
  b->UseRealTime();
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Tick)->Apply([](auto *b) { Sizes(b, true); });
BENCHMARK(BM_Tick)->Name("BM_TickThreshold")->Apply(ThreadSizes);
BENCHMARK(BM_FlatBaseline)->Apply([](auto *b) { Sizes(b, false); });

} // namespace
} // namespace causim::bench
