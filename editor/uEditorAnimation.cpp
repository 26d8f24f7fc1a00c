// TEditor's animation: starting, one tick of 100 substeps (through the compiled kernel or
// the per-object phases), stopping, restoring and zeroing the values.
#include "editor/uEditor.h"

#include "editor/AnimationKernel.h"
#include "model/AnimationArithmetic.h"

namespace causim {

namespace {

// While animating, level marks exist only as not-xor drawings in the variable's colour,
// so drawing one a second time removes it.
void UseLevelMarkPen(Surface &canvas) {
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetBrushStyle(BrushStyle::Clear);
}

void DrawLevelMarkInColor(Surface &canvas, TVariavel &v) {
  canvas.SetPenColor(v.Color);
  v.DrawLevelMark();
}

} // namespace

int MethodFileNumber(TMethod method) {
  return method == TMethod::Euler ? 1 : 2;
}

std::optional<TMethod> MethodOfFileNumber(int number) {
  if (number == MethodFileNumber(TMethod::Euler))
    return TMethod::Euler;
  if (number == MethodFileNumber(TMethod::RungeKutta))
    return TMethod::RungeKutta;
  return std::nullopt;
}

void TEditor::SetIntegrationMethod(TMethod method) {
  IntegrationMethod = method;
}

void TEditor::PinTickPath(TTickPath path) {
  tickPath_ = path;
  kernel_->SetThreads(path.Threads);
}

void TEditor::StartAnimation() {
  Modified = true;
  AnyPlotted = false;
  ClearSelection();
  RunState = TRunState::Animating;
  ClearCanvas();
  if (Canvas)
    for (auto &r : Relationships)
      r->Draw();
  for (auto &v : Variables) {
    AnyPlotted = AnyPlotted || v->PlotInGraph;
    if (v->Awake) {
      if (Canvas)
        v->DrawFixedParts();
      v->UpdateValueFromLevel();
    } else if (Canvas) {
      v->Draw();
    }
  }
  if (Canvas) {
    UseLevelMarkPen(*Canvas);
    for (auto &v : Variables)
      if (v->Awake)
        DrawLevelMarkInColor(*Canvas, *v);
  }
  // Every press during an animation comes back here, so the structure is read afresh;
  // the kernel object, and with it its threads, stays.
  kernel_->Build(Variables, Relationships);
}

void TEditor::SaveValuesBeforeAnimation() {
  for (auto &v : Variables)
    v->SaveValueBeforeAnimation();
}

void TEditor::Step() {
  RememberPreviousValues();
  const bool euler = IntegrationMethod == TMethod::Euler;
  bool integrated = false;
  if (tickPath_.Kernel)
    integrated = kernel_->Integrate(Variables, Relationships, euler);
  if (!integrated) {
    for (int substep = 0; substep < kSubstepsPerTick; ++substep) {
      if (euler) {
        EvaluateRelationships();
        IntegrateEuler();
        ApplyNextValues();
        continue;
      }
      for (int stage = 1; stage <= 4; ++stage) {
        EvaluateRelationships();
        IntegrateRungeKuttaStage(stage);
        ApplyNextValues();
      }
    }
  }
  EraseLevelMarksAndUpdateLevels();
  DrawLevelMarks();
  if (AnyPlotted)
    PlotGraph();
}

void TEditor::RememberPreviousValues() {
  for (auto &v : Variables)
    if (v->Awake)
      v->RememberPreviousValue();
}

void TEditor::EvaluateRelationships() {
  for (auto &r : Relationships)
    r->EvaluateEffect();
}

void TEditor::IntegrateEuler() {
  for (auto &v : Variables)
    if (v->Awake)
      v->EulerSubstep();
}

void TEditor::IntegrateRungeKuttaStage(int stage) {
  for (auto &v : Variables)
    if (v->Awake)
      v->RungeKuttaStage(stage);
}

void TEditor::ApplyNextValues() {
  for (auto &v : Variables)
    if (v->Awake)
      v->ApplyNextValue();
}

void TEditor::EraseLevelMarksAndUpdateLevels() {
  if (Canvas)
    UseLevelMarkPen(*Canvas);
  for (auto &v : Variables) {
    if (!v->Awake)
      continue;
    if (Canvas)
      DrawLevelMarkInColor(*Canvas, *v);
    v->UpdateLevelFromValue();
  }
}

void TEditor::DrawLevelMarks() {
  if (!Canvas)
    return;
  UseLevelMarkPen(*Canvas);
  for (auto &v : Variables) {
    if (!v->Awake)
      continue;
    DrawLevelMarkInColor(*Canvas, *v);
    // The strip keeps the shading of the start unless the threshold lies between Value
    // and NextValue, which only the floor of the positive classes makes happen.
    auto *onOff = As<TVarLigaDesliga>(v.get());
    if (onOff && onOff->ThresholdCrossed()) {
      Canvas->SetPenMode(PenMode::Copy);
      onOff->DrawSwitchStrip();
      Canvas->SetPenMode(PenMode::NotXor);
    }
  }
}

void TEditor::StopAnimation() {
  DrawAll();
  RunState = TRunState::Editing;
}

void TEditor::RestoreValuesBeforeAnimation() {
  ClearCanvas();
  for (auto &v : Variables)
    v->RestoreValueBeforeAnimation();
  DrawAll();
}

void TEditor::ZeroValues() {
  Modified = true;
  ClearCanvas();
  for (auto &v : Variables) {
    v->Level = 0;
    if (auto *onOff = As<TVarLigaDesliga>(v.get()))
      onOff->Threshold = 0;
  }
  DrawAll();
}

} // namespace causim
