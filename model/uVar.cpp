// TVariavel: its class, scales, drawing, placement, hit testing, dragging and relationship
// bookkeeping. The on-off classes' switch is in uVarLigaDesliga.cpp.
#include "model/uVar.h"

#include "model/AnimationArithmetic.h"
#include "model/uRel.h"
#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace causim {

namespace {

// x within [lo, hi], in 64 bits so that coordinates near the ends of the int range from a
// file cannot overflow.
bool Between(long long lo, long long x, long long hi) {
  return lo <= x && x <= hi;
}

} // namespace

Extended ValueFromLevel(Extended level) {
  if (1 - level < kNearZero)
    return kValueLimit;
  if (1 + level < kNearZero)
    return -kValueLimit;
  return std::log((1 + level) / (1 - level));
}

TVariavel::TVariavel(TVariableClass c) : Class(ClassInfo(c).Class) {
  HalfWidth = ClassRow().HalfWidth;
  HalfHeight = ClassRow().HalfHeight;
}

// The same object goes on as the new variable a class change used to make: what that one
// started with is set here, and only what was carried over to it stays.
void TVariavel::ChangeClass(TVariableClass c) {
  const bool keepsThreshold = IsOnOff() && ClassInfo(c).OnOff;
  Class = ClassInfo(c).Class;
  HalfWidth = ClassRow().HalfWidth;
  HalfHeight = ClassRow().HalfHeight;
  DragOffsetX = 0;
  DragOffsetY = 0;
  DragMode = TDragMode::None;
  SetLevel(static_cast<double>(Level));
  Value = 0;
  NextValue = 0;
  PreviousValue = 0;
  std::fill(std::begin(StageValues), std::end(StageValues), Extended{0});
  ValueBeforeAnimation = 0;
  ThresholdValue = 0;
  if (keepsThreshold)
    SetThreshold(static_cast<double>(Threshold));
  else
    Threshold = 0;
}

// --- Numeric state -------------------------------------------------------------------

void TVariavel::SetValue(Extended value) {
  Value = StoredValue(value, !AnyValue());
}

void TVariavel::SetLevel(double level) {
  Level = std::clamp(level, ClassRow().LowestLevel(), 1.0);
}

Extended TVariavel::OutputValue() const {
  return IsOnOff() ? OnOffOutput(EffectWhenOn, Value) : Value;
}

void TVariavel::UpdateValueFromLevel() {
  Value = ValueFromLevel(Level);
  NextValue = Value;
  // Unlike Value, the threshold's value is kept within the animation's range.
  if (IsOnOff())
    ThresholdValue = std::clamp(ValueFromLevel(Threshold), -kValueLimit, kValueLimit);
}

void TVariavel::UpdateLevelFromValue() {
  SetLevel(LevelFromValue(Value));
}

void TVariavel::RestoreValueBeforeAnimation() {
  SetValue(ValueBeforeAnimation);
  UpdateLevelFromValue();
}

// --- Level scales --------------------------------------------------------------------

// Rows of the scale are two pixels inside the box: bottom-based for the positive classes
// (level 0 on the bottom row), centre-based for the any-value classes.
Extended TVariavel::PositiveLevelFromY(int y) const {
  const long long top = static_cast<long long>(Y) - HalfHeight + 2;
  const long long bottom = static_cast<long long>(Y) + HalfHeight - 2;
  const long long row = std::clamp<long long>(y, top, bottom);
  return static_cast<Extended>(bottom - row) / (2 * static_cast<Extended>(HalfHeight - 2));
}

int TVariavel::PositiveYFromLevel(Extended level) const {
  const Extended bottom = static_cast<Extended>(Y) + HalfHeight - 2;
  return RoundHalfEven(bottom - level * 2 * static_cast<Extended>(HalfHeight - 2));
}

Extended TVariavel::CentredLevelFromY(int y) const {
  const long long top = static_cast<long long>(Y) - HalfHeight + 2;
  const long long bottom = static_cast<long long>(Y) + HalfHeight - 2;
  const long long row = std::clamp<long long>(y, top, bottom);
  return static_cast<Extended>(Y - row) / static_cast<Extended>(HalfHeight - 2);
}

int TVariavel::CentredYFromLevel(Extended level) const {
  return RoundHalfEven(static_cast<Extended>(Y) - level * static_cast<Extended>(HalfHeight - 2));
}

Extended TVariavel::LevelFromY(int y) const {
  return AnyValue() ? CentredLevelFromY(y) : PositiveLevelFromY(y);
}
int TVariavel::YFromLevel(Extended level) const {
  return AnyValue() ? CentredYFromLevel(level) : PositiveYFromLevel(level);
}

// --- Name and placement --------------------------------------------------------------

void TVariavel::SetName(const std::string &text) {
  Name = text;
  HalfNameWidth = Canvas ? HalfTowardZero(Canvas->TextWidth(text)) : 0;
}

void TVariavel::KeepInsideDrawingArea() {
  if (!Canvas) // a model animated without pictures has no area to keep inside
    return;
  // 64-bit arithmetic: X and Y may come from a file anywhere in the int range. Where the
  // area is too small, the later checks win.
  const Rect clip = Canvas->ClipRect();
  long long x = X;
  long long y = Y;
  if (y - HalfHeight - NameHeight < clip.Top)
    y = static_cast<long long>(clip.Top) + HalfHeight + NameHeight;
  if (y + HalfHeight > clip.Bottom - 1LL)
    y = static_cast<long long>(clip.Bottom) - HalfHeight - 1;
  if (x - HalfWidth < clip.Left)
    x = static_cast<long long>(clip.Left) + HalfWidth;
  if (x + HalfWidth > clip.Right)
    x = static_cast<long long>(clip.Right) - HalfWidth;
  if (x - HalfNameWidth < clip.Left)
    x = static_cast<long long>(clip.Left) + HalfNameWidth;
  if (x + HalfNameWidth > clip.Right)
    x = static_cast<long long>(clip.Right) - HalfNameWidth;
  X = static_cast<int>(x);
  Y = static_cast<int>(y);
}

// --- Drawing -------------------------------------------------------------------------

// The box; the switch strip's divider; the zero ticks of the centred scale.
void TVariavel::DrawFrame() {
  Canvas->Rectangle(X - HalfWidth, Y - HalfHeight, X + HalfWidth, Y + HalfHeight + 1);
  if (IsOnOff()) {
    Canvas->MoveTo(Divider(), Y - HalfHeight);
    Canvas->LineTo(Divider(), Y + HalfHeight);
  }
  if (AnyValue())
    DrawZeroTicks(ScaleLeft() + 1);
}

void TVariavel::DrawZeroTicks(int leftColumn) {
  Canvas->Rectangle(leftColumn, Y, leftColumn + 2, Y + 1);
  Canvas->Rectangle(X + HalfWidth - 1, Y, X + HalfWidth - 3, Y + 1);
}

void TVariavel::DrawName() {
  Canvas->TextOut(X - HalfNameWidth, Y - HalfHeight - NameHeight, Name);
}

// The level mark in the scale's part of the box: the whole box, or right of the divider.
void TVariavel::DrawLevelMark() {
  const int left = ScaleLeft();
  const int m = YFromLevel(Level);
  const int right = X + HalfWidth;
  Canvas->Rectangle(left + 5, m - 1, right - 5, m + 2);
  Canvas->MoveTo(left + 6, m);
  Canvas->LineTo(right - 6, m);
}

void TVariavel::DrawFixedParts() {
  if (Awake)
    UseNormalPen();
  else
    UseDimmedPen();
  DrawFrame();
  DrawName();
  if (IsOnOff())
    DrawSwitchStrip();
}

void TVariavel::Draw() {
  if (Awake)
    UseNormalPen();
  else
    UseDimmedPen();
  DrawBody();
}

void TVariavel::DrawBody() {
  DrawFrame();
  DrawName();
  if (Awake)
    Canvas->SetPenColor(Color);
  DrawLevelMark();
  if (IsOnOff())
    DrawSwitchStrip();
}

// The white solid brush fills the box and the name's cell, so the level mark goes too.
void TVariavel::Erase() {
  UseErasePen();
  DrawFrame();
  DrawName();
}

void TVariavel::DrawDragOutline() {
  Canvas->Rectangle(X - HalfNameWidth, Y - HalfHeight - NameHeight, X + HalfNameWidth,
                    Y - HalfHeight - 2);
  Canvas->Rectangle(X - HalfWidth, Y - HalfHeight, X + HalfWidth, Y + HalfHeight + 1);
}

// --- Hit testing ---------------------------------------------------------------------

bool TVariavel::ContainsPoint(int x, int y) const {
  const long long cx = X;
  const long long cy = Y;
  const bool inBox =
      Between(cx - HalfWidth, x, cx + HalfWidth) && Between(cy - HalfHeight, y, cy + HalfHeight);
  const bool inName = Between(cx - HalfNameWidth, x, cx + HalfNameWidth) &&
                      Between(cy - HalfHeight - NameHeight, y, cy - HalfHeight);
  return inBox || inName;
}

bool TVariavel::OnLevelMark(int x, int y) const {
  const long long m = YFromLevel(Level);
  return Between(ScaleLeft() + 5LL, x, static_cast<long long>(X) + HalfWidth - 5) &&
         Between(m - 3, y, m + 3);
}

// The level and threshold bands share no column, so at most one of them applies.
bool TVariavel::HitTest(int x, int y) {
  if (!ContainsPoint(x, y)) {
    DragMode = TDragMode::None;
    return false;
  }
  DragMode = TDragMode::Move;
  if (OnLevelMark(x, y))
    DragMode = TDragMode::Level;
  if (IsOnOff() && OnThresholdMark(x, y))
    DragMode = TDragMode::Threshold;
  return true;
}

// --- Dragging: the whole variable, its level mark or an on-off variable's threshold ---

void TVariavel::BeginDrag(int x, int y) {
  DragOffsetX = x - X;
  DragOffsetY = y - Y;
  if (DragMode == TDragMode::Move) {
    UseDragPen();
    DrawDragOutline();
    for (TRelacionamento *r : Relationships)
      r->DrawDragOutline();
  } else if (DragMode == TDragMode::Level) {
    UseErasePen();
    DrawLevelMark();
    UseDragPen();
    DrawLevelMark();
  } else if (DragMode == TDragMode::Threshold && IsOnOff()) {
    BeginThresholdDrag();
  }
}

void TVariavel::DragTo(int x, int y) {
  if (DragMode == TDragMode::Move) {
    DrawDragOutline();
    SetPosition(x - DragOffsetX, y - DragOffsetY);
    // The relationships' symbols stay put; only their line ends follow.
    for (TRelacionamento *r : Relationships) {
      r->DrawDragOutline();
      r->UpdateAttachPoints();
      r->DrawDragOutline();
    }
    DrawDragOutline();
  } else if (DragMode == TDragMode::Level) {
    DrawLevelMark();
    Level = LevelFromY(y); // LevelFromY keeps it within the scale
    DrawLevelMark();
  } else if (DragMode == TDragMode::Threshold && IsOnOff()) {
    DrawSwitchStrip();
    Threshold = LevelFromY(y);
    DrawSwitchStrip();
  }
}

void TVariavel::EndDrag() {
  if (DragMode == TDragMode::Move) {
    DrawDragOutline();
    for (TRelacionamento *r : Relationships)
      r->DrawDragOutline();
  } else if (DragMode == TDragMode::Level) {
    DrawLevelMark();
  } else if (DragMode == TDragMode::Threshold && IsOnOff()) {
    DrawSwitchStrip();
  }
}

// --- Relationships -------------------------------------------------------------------

void TVariavel::SetIncomingKind(TRelationshipKind kind) {
  IncomingKind = kind;
  for (TRelacionamento *r : Relationships)
    if (r->Target == this)
      r->Kind = kind;
}

void TVariavel::AddRelationship(TRelacionamento *r) {
  Relationships.push_back(r);
}

bool TVariavel::RemoveRelationship(TRelacionamento *r) {
  const auto it = std::find(Relationships.begin(), Relationships.end(), r);
  if (it != Relationships.end())
    Relationships.erase(it);
  const bool incomingLeft =
      std::any_of(Relationships.begin(), Relationships.end(),
                  [this](const TRelacionamento *o) { return o->Target == this; });
  if (!incomingLeft)
    IncomingKind = TRelationshipKind::Proportion;
  return incomingLeft;
}

} // namespace causim
