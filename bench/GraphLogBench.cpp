// The graph panel's column of one tick, drawn by the editor with ten plotted variables on a
// 1280 x 100 graph: on the raster alone, and with the drawing log the panel keeps for
// printing attached (its cost on every tick of an animation).
#include "BenchModel.h"

#include "platform/DrawingLog.h"

#include <benchmark/benchmark.h>

namespace causim::bench {
namespace {

void BM_GraphTick(benchmark::State &state) {
  const bool logged = state.range(0) != 0;
  Surface area(1920, 1080), graph(1280, 100);
  TDrawingLog log;
  if (logged)
    graph.SetRecorder(&log);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  editor.PointGraphAt(&graph);
  BuildBenchModel(editor, 10, 1);
  for (auto &v : editor.Variables)
    v->PlotInGraph = true;
  editor.ResetGraph();
  for (auto _ : state) {
    editor.PlotGraph();
    benchmark::DoNotOptimize(graph.Bits());
  }
  state.counters["kept"] = static_cast<double>(log.Size());
}

BENCHMARK(BM_GraphTick)->Arg(0)->Arg(1);

} // namespace
} // namespace causim::bench
