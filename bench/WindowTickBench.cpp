// One tick of a 100-variable model in the real main window, drawn and shown: RelogioTimer
// (Step, the clock, the repaint requests) and the event processing that paints the drawing
// area, the graph and the clock label into the window's backing store, on the offscreen
// platform. Compared with a whole-widget repaint of both surfaces per tick, with the step
// alone, and at 125 % (drawn afresh at the zoom), also with one variable far out. The timer
// fires every millisecond at the fastest speed.
#include "BenchModel.h"

#include "forms/AnimationController.h"
#include "forms/Fresultados.h"
#include "forms/GraphView.h"
#include "forms/Ieditor.h"
#include "forms/ModelArea.h"
#include "forms/ProgramStart.h"
#include "forms/ZoomView.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace causim::bench {
namespace {

constexpr int kVariables = 100;
// Values run into the limits or decay over many ticks; the model goes back to its start
// every so many ticks, outside the timing.
constexpr int kTicksBetweenRestarts = 64;

// The program's windows at a typical maximized size with the bench model, every variable
// plotted, the animation started; the timer itself is held so only the bench ticks.
struct Window {
  Window() : main(StartProgram({})) {
    main->showNormal();
    main->setGeometry(0, 0, 1280, 800);
    QApplication::processEvents();
    BuildBenchModel(main->Editor, kVariables);
    for (auto &v : main->Editor.Variables)
      v->PlotInGraph = true;
    main->Editor.Repaint();
    Start();
  }
  ~Window() { main->Editor.Run.SetModified(false); }
  void Start() {
    main->Animation->bPlayClick();
    main->Animation->Relogio->stop();
    QApplication::processEvents();
  }
  void Restart() {
    main->Animation->SpeedButton3Click();
    Start();
  }
  std::unique_ptr<TfEditor> main;
};

using TWindowStep = std::function<void(TfEditor &)>;

void Ticks(benchmark::State &state, const TWindowStep &tick, const TWindowStep &prepare = {}) {
  Window window;
  if (prepare)
    prepare(*window.main);
  int ticks = 0;
  for (auto _ : state) {
    if (++ticks % kTicksBetweenRestarts == 0) {
      state.PauseTiming();
      window.Restart();
      state.ResumeTiming();
    }
    tick(*window.main);
    QApplication::processEvents(); // paints what the tick asked for
  }
  state.counters["ticks/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The window's own path: only the awake variables' boxes and the graph's cursor columns.
void BM_WindowTick(benchmark::State &state) {
  Ticks(state, [](TfEditor &main) { main.Animation->RelogioTimer(); });
}

// The same tick with the "Resultados" window open, following the recording (its chart and
// table refresh four times a second, as they do for the user).
void BM_WindowTickResultsOpen(benchmark::State &state) {
  Ticks(
      state, [](TfEditor &main) { main.Animation->RelogioTimer(); },
      [](TfEditor &main) {
        main.Resultados1Click();
        QApplication::processEvents();
      });
}

// The same tick with both surfaces repainted whole.
void BM_WindowTickWholeWidgets(benchmark::State &state) {
  Ticks(state, [](TfEditor &main) {
    main.Animation->RelogioTimer();
    main.findChild<TModelArea *>(QStringLiteral("iModelo"))->update();
    main.findChild<TGraphView *>(QStringLiteral("iGrafico"))->update();
  });
}

// At 125 %: the touched boxes drawn afresh at the zoom, with the model as it is or with one
// more variable 30,000 pixels out, beyond the area (the extent no longer counts).
void BM_WindowTickAt125(benchmark::State &state) {
  const bool far = state.range(0) != 0;
  Ticks(
      state, [](TfEditor &main) { main.Animation->RelogioTimer(); },
      [far](TfEditor &main) {
        if (far) {
          main.Animation->SpeedButton2Click();
          auto v = std::make_unique<TVariavel>(TVariableClass::Continuous);
          v->SetCanvas(main.Editor.Canvas);
          v->SetPosition(30000, 30000);
          v->SetName("Longe");
          main.Editor.Variables.push_back(std::move(v));
          main.Animation->bPlayClick();
          main.Animation->Relogio->stop();
        }
        main.findChild<TZoomView *>(QStringLiteral("ZoomView"))->SetZoom(125);
        QApplication::processEvents();
      });
}

// The step alone, for what drawing and showing add.
void BM_StepOnly(benchmark::State &state) {
  Ticks(state, [](TfEditor &main) { main.Editor.Step(); });
}

BENCHMARK(BM_WindowTick)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WindowTickResultsOpen)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WindowTickWholeWidgets)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WindowTickAt125)
    ->ArgName("far")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_StepOnly)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace causim::bench

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The user's own state and settings stay out: a lost model's autosave there would stop
  // the window at its recovery question, and the bench's edits are no one's to keep.
  QTemporaryDir state;
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  qputenv("XDG_DATA_HOME", QFile::encodeName(state.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(state.path()));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
