// TEditor's animation: the start's look, one tick (Simulate computes, Step also paints),
// restoring and zeroing the values.
#include "editor/uEditor.h"

#include "editor/AnimationKernel.h"
#include "editor/AnimationPainter.h"

#include <stdexcept>

namespace causim {

void TEditor::PinKernelThreads(int threads) {
  kernel_->SetThreads(threads);
}

void TEditor::UseIntegrator(TTickIntegrator *integrator) {
  integrator_ = integrator ? integrator : kernel_.get();
}

void TEditor::ShowAnimationStart() {
  Run.SetModified(true);
  ClearSelection();
  AnyPlotted = false;
  for (auto &v : Variables) {
    AnyPlotted = AnyPlotted || v->PlotInGraph;
    if (v->Awake)
      v->UpdateValueFromLevel();
  }
  // Every press during an animation comes back here, so the structure is read afresh;
  // the kernel object, and with it its threads, stays.
  kernel_->Build(Variables, Relationships);
  if (Canvas) {
    ClearCanvas();
    AnimationPainter::ShowStart(*Canvas, Relationships, Variables);
  }
}

void TEditor::SaveValuesBeforeAnimation() {
  for (auto &v : Variables)
    v->SaveValueBeforeAnimation();
}

void TEditor::Simulate() {
  for (auto &v : Variables)
    if (v->Awake)
      v->RememberPreviousValue();
  // The editor keeps its lists a graph the kernel reads; anything else is a fault of the
  // editing code, not of the model, and must not pass as a tick.
  if (!integrator_->Integrate(Variables, Relationships, Run.Method() == TMethod::Euler))
    throw std::logic_error("the model's lists do not form a graph the tick can read");
  for (auto &v : Variables)
    if (v->Awake)
      v->UpdateLevelFromValue();
}

void TEditor::Step() {
  if (Canvas)
    AnimationPainter::EraseLevelMarks(*Canvas, Variables);
  Simulate();
  if (Canvas)
    AnimationPainter::ShowLevelMarks(*Canvas, Variables);
  if (AnyPlotted)
    PlotGraph();
}

void TEditor::RestoreValuesBeforeAnimation() {
  ClearCanvas();
  for (auto &v : Variables)
    v->RestoreValueBeforeAnimation();
  DrawAll();
}

void TEditor::ZeroValues() {
  Run.SetModified(true);
  ClearCanvas();
  for (auto &v : Variables) {
    v->Level = 0;
    if (v->IsOnOff())
      v->Threshold = 0;
  }
  DrawAll();
}

} // namespace causim
