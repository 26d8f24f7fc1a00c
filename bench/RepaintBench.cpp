// A full repaint of the model area: 500 variables and 500 relationships on 1920 x 1080.
#include "BenchModel.h"

#include <benchmark/benchmark.h>

namespace causim::bench {
namespace {

void BM_Repaint(benchmark::State &state) {
  Surface area(1920, 1080);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  BuildBenchModel(editor, 500, 1);
  for (auto _ : state) {
    editor.Repaint();
    benchmark::DoNotOptimize(area.Bits());
  }
  state.counters["objects"] =
      static_cast<double>(editor.Variables.size() + editor.Relationships.size());
}

BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace causim::bench
