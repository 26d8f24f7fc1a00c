// Reading and writing the model file's lines: 10,000 variables and 20,000 relationships.
#include "BenchModel.h"

#include <benchmark/benchmark.h>

namespace causim::bench {
namespace {

constexpr int kVariables = 10000;
constexpr int kRelationshipsPerVariable = 2;

// The lines of the benchmark model, written once.
const std::vector<std::string> &ModelLines() {
  static const std::vector<std::string> lines = [] {
    Surface area(1920, 1080);
    TPlainEditorHost host;
    TEditor editor(host);
    editor.AttachCanvas(&area);
    BuildBenchModel(editor, kVariables, kRelationshipsPerVariable);
    std::vector<std::string> out;
    editor.WriteModel(out);
    return out;
  }();
  return lines;
}

void BM_WriteModel(benchmark::State &state) {
  Surface area(1920, 1080);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  if (const TResult read = editor.ReadModel(ModelLines()); !read.Ok()) {
    state.SkipWithError(read.Message().c_str());
    return;
  }
  std::vector<std::string> lines;
  for (auto _ : state) {
    editor.WriteModel(lines);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
  state.counters["relationships"] = static_cast<double>(editor.Relationships.size());
}

// Reads the benchmark model into `editor` at every iteration.
void ReadEveryIteration(benchmark::State &state, TEditor &editor) {
  const auto &lines = ModelLines();
  for (auto _ : state) {
    TResult result = editor.ReadModel(lines);
    if (!result.Ok())
      state.SkipWithError(result.Message().c_str());
  }
  state.counters["variables"] = static_cast<double>(editor.Variables.size());
  state.counters["relationships"] = static_cast<double>(editor.Relationships.size());
}

void BM_ReadModel(benchmark::State &state) {
  Surface area(1920, 1080);
  TPlainEditorHost host;
  TEditor editor(host);
  editor.AttachCanvas(&area);
  ReadEveryIteration(state, editor);
}

// The same reading without a surface, as a headless sweep's variants read: what is left of
// BM_ReadModel without measuring the names and drawing the model.
void BM_ReadModelWithoutSurface(benchmark::State &state) {
  TPlainEditorHost host;
  TEditor editor(host);
  ReadEveryIteration(state, editor);
}

BENCHMARK(BM_WriteModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadModelWithoutSurface)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace causim::bench
