// A headless sweep as `causim --simulate --sweep` runs it: 64 variants of the 100-variable
// bench model over 1,000 ticks each, on one thread and on all of them, every tick's CSV row
// made and thrown away. runs/s is per wall-clock second; cpu_s adds up every thread.
#include "BenchModel.h"

#include "cli/HeadlessOptions.h"
#include "cli/SweepRun.h"
#include "editor/EditorHost.h"
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace causim::bench {
namespace {

constexpr int kVariants = 64;

// CPU seconds of every thread of the process so far.
double ProcessCpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::string BenchModelLines(int variables) {
  Surface area(800, 600);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  BuildBenchModel(editor, variables);
  std::vector<std::string> lines;
  editor.WriteModel(lines);
  std::string kept; // as the sweep keeps a model read from its file
  for (const std::string &line : lines)
    kept += line + '\n';
  return kept;
}

// jobs 0: one per core.
void BM_Sweep(benchmark::State &state) {
  const std::string model = BenchModelLines(100);
  THeadlessOptions o;
  o.Ticks = state.range(0);
  o.CsvPath = "-";
  TSweep sweep;
  sweep.Parameter = {"V0", "level", "V0.level"};
  sweep.From = 0;
  sweep.To = 1;
  sweep.Count = kVariants;
  o.Sweeps = {sweep};
  o.Jobs = static_cast<int>(state.range(1));
  size_t bytes = 0;
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state)
    if (const TResult swept = RunSweep(
            o, model, "/tmp",
            [&](const std::string &rows) {
              bytes += rows.size();
              return TResult::Success();
            },
            nullptr);
        !swept.Ok()) {
      state.SkipWithError(swept.Message().c_str());
      return;
    }
  const double cpu = ProcessCpuSeconds() - cpuBefore;
  benchmark::DoNotOptimize(bytes);
  // What the runs cost whoever else shares the cores: wall-clock rates need the cores free.
  state.counters["cpu_s"] = cpu;
  state.counters["runs/cpu_s"] = static_cast<double>(state.iterations()) * kVariants / cpu;
  state.counters["threads"] = SweepJobs(o);
  state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kVariants,
                                                benchmark::Counter::kIsRate);
}

BENCHMARK(BM_Sweep)
    ->ArgNames({"ticks", "jobs"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
} // namespace causim::bench
