// Writing the Insight Maker model of a bench model whose variables all have one name, so
// that every name but the first needs a suffix: the cost must grow with the model, not
// with the square of the repeats.
#include "BenchModel.h"

#include "editor/InsightMakerExport.h"

#include <benchmark/benchmark.h>

namespace causim::bench {
namespace {

void BM_InsightMakerRepeatedNames(benchmark::State &state) {
  TPlainEditorHost host;
  TEditor editor(host);
  BuildBenchModel(editor, static_cast<int>(state.range(0)), 1);
  for (auto &v : editor.Variables)
    v->Name = "x";
  std::string model;
  for (auto _ : state) {
    model = InsightMakerModel(editor, 10);
    benchmark::DoNotOptimize(model.data());
  }
  state.counters["bytes"] = static_cast<double>(model.size());
}
BENCHMARK(BM_InsightMakerRepeatedNames)
    ->ArgName("vars")
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace causim::bench
