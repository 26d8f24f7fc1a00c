// TRelacionamento: joining, attachment points, drawing, hit testing and evaluation.
#include "model/uRel.h"

#include "model/AnimationArithmetic.h"
#include "model/uVar.h"
#include "platform/Rounding.h"

#include <cmath>
#include <numbers>

namespace causim {

namespace {

constexpr double kBarbAngle = 0.3490658503988659; // 20 degrees
constexpr int kBarbLength = 15;

// Midpoint of two pixel coordinates, halved toward zero; the sum is taken in 64 bits.
int Midpoint(int a, int b) {
  return static_cast<int>((static_cast<long long>(a) + static_cast<long long>(b)) / 2);
}

} // namespace

TRelacionamento::TRelacionamento() {
  HalfWidth = 10;
  HalfHeight = 10;
}

void TRelacionamento::Join(TVariavel *source, TVariavel *target) {
  Source = source;
  Target = target;
  X = Midpoint(source->X, target->X);
  Y = Midpoint(source->Y, target->Y);
  UpdateAttachPoints();
  // The attachment points stay as chosen from the centres' midpoint.
  X = Midpoint(SourceAttachX, TargetAttachX);
  Y = Midpoint(SourceAttachY, TargetAttachY);
  KeepInsideDrawingArea();
}

Point AttachPoint(const TVariavel &v, int px, int py) {
  const double cx = v.X;
  const double cy = v.Y;
  const double hw = v.HalfWidth;
  const double hh = v.HalfHeight;
  const double m = (2 * hh) / (2 * hw);
  const double top = cy - hh;
  const double diagonal1 = top + m * (px - (cx - hw)); // top-left to bottom-right
  const double diagonal2 = top - m * (px - (cx + hw)); // top-right to bottom-left
  // Screen y grows downwards; a symbol exactly on a diagonal counts as below it.
  const bool below1 = py >= diagonal1;
  const bool below2 = py >= diagonal2;
  if (!below1 && !below2)
    return {v.X, v.Y - v.HalfHeight - v.NameHeight};
  if (!below1)
    return {v.X + v.HalfWidth, v.Y};
  if (!below2)
    return {v.X - v.HalfWidth, v.Y};
  return {v.X, v.Y + v.HalfHeight};
}

void TRelacionamento::UpdateAttachPoints() {
  const Point s = AttachPoint(*Source, X, Y);
  SourceAttachX = s.X;
  SourceAttachY = s.Y;
  const Point t = AttachPoint(*Target, X, Y);
  TargetAttachX = t.X;
  TargetAttachY = t.Y;
}

void TRelacionamento::SetPosition(int x, int y) {
  TObjGrafico::SetPosition(x, y);
  // A relationship not yet joined has no ends to follow.
  if (Source && Target)
    UpdateAttachPoints();
}

void TRelacionamento::KeepInsideDrawingArea() {
  if (!Canvas)
    return;
  // 64-bit comparisons: a position read from a file may lie anywhere in the int range.
  const Rect clip = Canvas->ClipRect();
  long long x = X;
  long long y = Y;
  if (x - HalfWidth < clip.Left)
    x = clip.Left + HalfWidth;
  if (x + HalfWidth > clip.Right)
    x = clip.Right - HalfWidth;
  if (y - HalfHeight < clip.Top)
    y = clip.Top + HalfHeight;
  if (y + HalfHeight > clip.Bottom)
    y = clip.Bottom - HalfHeight;
  X = static_cast<int>(x);
  Y = static_cast<int>(y);
}

void TRelacionamento::DrawBody() {
  Canvas->MoveTo(SourceAttachX, SourceAttachY);
  Canvas->LineTo(X, Y);
  Canvas->LineTo(TargetAttachX, TargetAttachY);
  // The brush colour is whatever the surface holds (white after a clear).
  Canvas->SetBrushStyle(BrushStyle::Solid);
  DrawSymbol();
  DrawArrowHead();
}

void TRelacionamento::DrawSymbol() {
  for (const TStrengthPen &pen : kStrengthPens)
    if (Strength == pen.Strength)
      Canvas->SetPenWidth(pen.PenWidth);
  if (Kind == TRelationshipKind::Rate)
    Canvas->Ellipse(X - HalfWidth, Y - HalfHeight, X + HalfWidth, Y + HalfHeight);
  else
    Canvas->Rectangle(X - HalfWidth, Y - HalfHeight, X + HalfWidth, Y + HalfHeight);
  Canvas->SetPenWidth(1);

  // Direction glyph: the left arrow always points up, the right one shows the direction.
  Canvas->MoveTo(X - 2, Y + 6);
  Canvas->LineTo(X - 2, Y - 6);
  Canvas->LineTo(X - 6, Y - 2);
  if (SameDirection) {
    Canvas->MoveTo(X + 1, Y + 6);
    Canvas->LineTo(X + 1, Y - 6);
    Canvas->LineTo(X + 5, Y - 2);
  } else {
    Canvas->MoveTo(X + 1, Y - 6);
    Canvas->LineTo(X + 1, Y + 6);
    Canvas->LineTo(X + 5, Y + 2);
  }
}

void TRelacionamento::DrawArrowHead() {
  const Point p1 = ArrowBarbPoint(+kBarbAngle);
  Canvas->MoveTo(p1.X, p1.Y);
  Canvas->LineTo(TargetAttachX, TargetAttachY);
  const Point p2 = ArrowBarbPoint(-kBarbAngle);
  Canvas->LineTo(p2.X, p2.Y);
}

Point TRelacionamento::ArrowBarbPoint(double offset) const {
  const double theta = DirectionAngle(static_cast<double>(TargetAttachX) - X,
                                      static_cast<double>(TargetAttachY) - Y);
  const double t = theta - offset;
  return {TargetAttachX - TruncToPixel(kBarbLength * std::cos(t)),
          TargetAttachY - TruncToPixel(kBarbLength * std::sin(t))};
}

double TRelacionamento::DirectionAngle(double dx, double dy) {
  if (dx == 0)
    return dy < 0 ? 4.71238898038469 : 1.5707963267948966;
  if (dx < 0)
    return std::atan(dy / dx) + std::numbers::pi;
  return std::atan(dy / dx);
}

void TRelacionamento::Draw() {
  UseNormalPen();
  if (!Awake) {
    Canvas->SetPenColor(kSilver);
    Canvas->SetFontColor(kSilver);
  }
  DrawBody();
}

void TRelacionamento::DrawSelectionMark() {
  UseSelectionPen();
  const int left = X - HalfWidth - 3;
  const int top = Y - HalfHeight - 3;
  const int right = X + HalfWidth + 2;
  const int bottom = Y + HalfHeight + 2;
  if (Kind == TRelationshipKind::Rate)
    Canvas->Ellipse(left, top, right, bottom);
  else
    Canvas->Rectangle(left, top, right, bottom);
}

bool TRelacionamento::HitTest(int x, int y) {
  return ContainsPoint(x, y);
}

bool TRelacionamento::ContainsPoint(int x, int y) const {
  return X - HalfWidth <= x && x <= X + HalfWidth && Y - HalfHeight <= y && y <= Y + HalfHeight;
}

void TRelacionamento::EvaluateEffect() {
  Active = RelationshipActs(Awake, Source->Awake, Source->ActsOnTargets());
  if (!Active)
    return; // Effect keeps its old content
  Effect =
      RelationshipEffect(Source->OutputValue(), Strength, SameDirection, Target->CombinationMode);
}

} // namespace causim
