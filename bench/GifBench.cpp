// Recording an example model as an animated GIF, as `causim --simulate --gif` does: 300
// frames of a 1280 x 800 model area with the 1280 x 100 graph under it (1280 x 904 in all),
// one every tick, written to a file in the temporary folder.
//
// BM_GifRecord times the whole recording (ticks, frames, encoding, the file);
// BM_GifWrite only the frames' part of it (each frame drawn as at a stop, stacked with the
// graph, differenced, encoded and written). MB is the file's size, frames/s per wall-clock
// second of what is timed.
#include "cli/HeadlessOptions.h"
#include "cli/VariantRun.h"
#include "image/AnimationGif.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace causim::bench {
namespace {

constexpr int kFrames = 300;
const char *const kExamples[] = {"chuva-represa-rio.csm", "preco-e-procura.csm", "termostato.csm"};

void Record(benchmark::State &state, bool framesOnly) {
  THeadlessOptions o;
  o.ModelPath = std::string(CAUSIM_EXAMPLES_DIR) + "/" + kExamples[state.range(0)];
  o.Ticks = kFrames - 1;
  o.AreaWidth = 1280;
  o.AreaHeight = 800;
  o.GraphWidth = 1280;
  o.GraphHeight = 100;
  const std::string path =
      (std::filesystem::temp_directory_path() / "causim-gif-bench.gif").string();
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    TVariantRun run(o, TPictures::Drawn);
    if (!run.Editor().OpenFile(o.ModelPath).Ok()) {
      state.SkipWithError("the example cannot be read");
      return;
    }
    TAnimationGif gif(run.Editor());
    if (const TResult opened = gif.Open(path); !opened.Ok()) {
      state.SkipWithError(opened.Message().c_str());
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> writing{};
    run.OnTick = [&](long long) {
      const auto before = std::chrono::steady_clock::now();
      // A failed frame fails the file: Commit below tells it.
      static_cast<void>(gif.AddFrame(4));
      writing += std::chrono::steady_clock::now() - before;
    };
    run.Animate("", nullptr, nullptr);
    const auto before = std::chrono::steady_clock::now();
    if (const TResult committed = gif.Commit(); !committed.Ok()) {
      state.SkipWithError(committed.Message().c_str());
      return;
    }
    writing += std::chrono::steady_clock::now() - before;
    const std::chrono::duration<double> all = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(framesOnly ? writing.count() : all.count());
    bytes = std::filesystem::file_size(path);
  }
  std::filesystem::remove(path);
  state.counters["MB"] = double(bytes) / 1e6;
  state.counters["frames/s"] =
      benchmark::Counter(double(kFrames), benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel(kExamples[state.range(0)]);
}

void BM_GifRecord(benchmark::State &state) {
  Record(state, false);
}
void BM_GifWrite(benchmark::State &state) {
  Record(state, true);
}

BENCHMARK(BM_GifRecord)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifWrite)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace causim::bench
