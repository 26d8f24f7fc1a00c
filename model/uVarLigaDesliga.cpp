// The on-off classes' switch: the threshold, whether the variable is on, the switch strip
// and the start of a threshold drag.
#include "model/uVar.h"

#include <algorithm>

namespace causim {

void TVariavel::SetThreshold(double threshold) {
  Threshold = std::clamp(threshold, ClassRow().LowestLevel(), 1.0);
}

// Equality counts as on in both directions.
bool TVariavel::IsOn() const {
  return SwitchOnBelow ? Level <= Threshold : Level >= Threshold;
}

bool TVariavel::ThresholdCrossed() const {
  return (Value >= ThresholdValue && NextValue < ThresholdValue) ||
         (Value <= ThresholdValue && NextValue > ThresholdValue);
}

// Pen colour and mode are the caller's: the threshold mark shows in whatever pen is set.
void TVariavel::DrawSwitchStrip() {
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

bool TVariavel::OnThresholdMark(int x, int y) const {
  const long long t = YFromLevel(Threshold);
  return StripLeft() <= x && x <= Divider() - 1 && t - 3 <= y && y <= t + 3;
}

// Wipes the inside of the strip, leaving frame and divider, then shows shading and mark in
// not-xor so that each DragTo can take them away again.
void TVariavel::BeginThresholdDrag() {
  UseErasePen();
  Canvas->Rectangle(StripLeft() + 1, Y - HalfHeight + 1, Divider(), Y + HalfHeight);
  UseDragPen();
  DrawSwitchStrip();
}

} // namespace causim
