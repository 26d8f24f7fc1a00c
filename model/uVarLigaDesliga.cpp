// The on-off variables: switching at a threshold, the switch strip and the threshold drag.
#include "model/uVar.h"

#include "model/AnimationArithmetic.h"

#include <algorithm>

namespace causim {

TVarLigaDesliga::TVarLigaDesliga() {
  HalfWidth += 5;
}

TVarLigaDesligaQualquerValor::TVarLigaDesligaQualquerValor() {
  HalfHeight *= 2;
}

// --- Numeric state -------------------------------------------------------------------

void TVarLigaDesliga::SetLevel(double level) {
  TVariavel::SetLevel(level);
}
void TVarLigaDesligaQualquerValor::SetLevel(double level) {
  Level = std::clamp(level, -1.0, 1.0);
}
void TVarLigaDesligaQualquerValor::SetValue(Extended value) {
  Value = StoredValue(value, false);
}

void TVarLigaDesliga::SetThreshold(double threshold) {
  Threshold = std::clamp(threshold, 0.0, 1.0);
}
void TVarLigaDesligaQualquerValor::SetThreshold(double threshold) {
  Threshold = std::clamp(threshold, -1.0, 1.0);
}

// Equality counts as on in both directions.
bool TVarLigaDesliga::IsOn() const {
  return SwitchOnBelow ? Level <= Threshold : Level >= Threshold;
}

Extended TVarLigaDesliga::OutputValue() const {
  return OnOffOutput(EffectWhenOn, Value);
}

void TVarLigaDesliga::UpdateValueFromLevel() {
  TVariavel::UpdateValueFromLevel();
  // Unlike Value, the threshold's value is kept within the animation's range.
  ThresholdValue = std::clamp(ValueFromLevel(Threshold), -kValueLimit, kValueLimit);
}

bool TVarLigaDesliga::ThresholdCrossed() const {
  return (Value >= ThresholdValue && NextValue < ThresholdValue) ||
         (Value <= ThresholdValue && NextValue > ThresholdValue);
}

// --- Scales of the any-value class ---------------------------------------------------

Extended TVarLigaDesligaQualquerValor::LevelFromY(int y) const {
  return CentredLevelFromY(y);
}
int TVarLigaDesligaQualquerValor::YFromLevel(Extended level) const {
  return CentredYFromLevel(level);
}

// --- Drawing -------------------------------------------------------------------------

void TVarLigaDesliga::DrawFrame() {
  TVariavel::DrawFrame();
  Canvas->MoveTo(Divider(), Y - HalfHeight);
  Canvas->LineTo(Divider(), Y + HalfHeight);
}

void TVarLigaDesligaQualquerValor::DrawFrame() {
  TVarLigaDesliga::DrawFrame();
  DrawZeroTicks(Divider() + 1);
}

void TVarLigaDesliga::DrawLevelMark() {
  DrawLevelMarkFrom(Divider());
}

// Pen colour and mode are the caller's: the threshold mark shows in whatever pen is set.
void TVarLigaDesliga::DrawSwitchStrip() {
  const int t = YFromLevel(Threshold);
  Canvas->SetPenStyle(PenStyle::Clear);
  Canvas->SetBrushColor(IsOn() ? kSilver : kLightGrey);
  // Without an outline the fill stops one column and one row short of the corners.
  if (SwitchOnBelow)
    Canvas->Rectangle(StripLeft() + 1, Y + HalfHeight + 1, Divider() + 1, t);
  else
    Canvas->Rectangle(StripLeft() + 1, Y - HalfHeight + 1, Divider() + 1, t + 2);
  Canvas->SetPenStyle(PenStyle::Solid);
  Canvas->SetBrushStyle(BrushStyle::Clear);
  Canvas->Rectangle(StripLeft() + 3, t - 1, StripLeft() + 8, t + 2);
}

void TVarLigaDesliga::DrawBody() {
  TVariavel::DrawBody();
  DrawSwitchStrip();
}

void TVarLigaDesliga::DrawFixedParts() {
  TVariavel::DrawFixedParts();
  DrawSwitchStrip();
}

// --- Hit testing ---------------------------------------------------------------------

bool TVarLigaDesliga::OnLevelMark(int x, int y) const {
  return OnLevelMarkFrom(Divider(), x, y);
}

bool TVarLigaDesliga::OnThresholdMark(int x, int y) const {
  const long long t = YFromLevel(Threshold);
  return StripLeft() <= x && x <= Divider() - 1 && t - 3 <= y && y <= t + 3;
}

// The level and threshold bands share no column, so at most one of them applies.
bool TVarLigaDesliga::HitTest(int x, int y) {
  const bool hit = TVariavel::HitTest(x, y);
  if (hit && OnThresholdMark(x, y))
    DragMode = TDragMode::Threshold;
  return hit;
}

// --- Dragging: the threshold mark here, the rest as TVariavel drags ------------------

void TVarLigaDesliga::BeginDrag(int x, int y) {
  TVariavel::BeginDrag(x, y);
  if (DragMode != TDragMode::Threshold)
    return;
  // Wipe the inside of the strip, leaving frame and divider, then show shading and mark
  // in not-xor so that each DragTo can take them away again.
  UseErasePen();
  Canvas->Rectangle(StripLeft() + 1, Y - HalfHeight + 1, Divider(), Y + HalfHeight);
  UseDragPen();
  DrawSwitchStrip();
}

void TVarLigaDesliga::DragTo(int x, int y) {
  TVariavel::DragTo(x, y);
  if (DragMode != TDragMode::Threshold)
    return;
  DrawSwitchStrip();
  Threshold = LevelFromY(y); // LevelFromY keeps it within the scale
  DrawSwitchStrip();
}

void TVarLigaDesliga::EndDrag() {
  TVariavel::EndDrag();
  if (DragMode == TDragMode::Threshold)
    DrawSwitchStrip();
}

} // namespace causim
