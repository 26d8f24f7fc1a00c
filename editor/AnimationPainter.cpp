// The animation's drawing: the start's picture and the not-xor level marks of each tick.
#include "editor/AnimationPainter.h"

#include "model/uRel.h"
#include "model/uVar.h"
#include "platform/Surface.h"

namespace causim::AnimationPainter {

namespace {

void UseLevelMarkPen(Surface &canvas) {
  canvas.SetPenMode(PenMode::NotXor);
  canvas.SetBrushStyle(BrushStyle::Clear);
}

void DrawLevelMarkInColor(Surface &canvas, TVariavel &v) {
  canvas.SetPenColor(v.Color);
  v.DrawLevelMark();
}

// Drawn twice, a mark is gone: this both shows and erases the awake variables' marks.
void DrawAwakeLevelMarks(Surface &canvas, const TTickIntegrator::VariableList &variables) {
  UseLevelMarkPen(canvas);
  for (auto &v : variables)
    if (v->Awake)
      DrawLevelMarkInColor(canvas, *v);
}

} // namespace

void ShowStart(Surface &canvas, const TTickIntegrator::RelationshipList &relationships,
               const TTickIntegrator::VariableList &variables) {
  for (auto &r : relationships)
    r->Draw();
  for (auto &v : variables) {
    if (v->Awake)
      v->DrawFixedParts();
    else
      v->Draw();
  }
  DrawAwakeLevelMarks(canvas, variables);
}

void EraseLevelMarks(Surface &canvas, const TTickIntegrator::VariableList &variables) {
  DrawAwakeLevelMarks(canvas, variables);
}

void ShowLevelMarks(Surface &canvas, const TTickIntegrator::VariableList &variables) {
  UseLevelMarkPen(canvas);
  for (auto &v : variables) {
    if (!v->Awake)
      continue;
    DrawLevelMarkInColor(canvas, *v);
    // The strip keeps the shading of the start unless the threshold lies between Value
    // and NextValue, which only the floor of the positive classes makes happen.
    if (v->IsOnOff() && v->ThresholdCrossed()) {
      canvas.SetPenMode(PenMode::Copy);
      v->DrawSwitchStrip();
      canvas.SetPenMode(PenMode::NotXor);
    }
  }
}

} // namespace causim::AnimationPainter
