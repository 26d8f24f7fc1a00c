// TRelacionamento: the arrow from a source variable to a target variable, with its
// symbol (circle for a rate, square for a proportion), direction glyph, arrow head, and
// the result of its last evaluation in the animation.
#pragma once

#include "model/ModelValues.h"
#include "model/uObjGrf.h"
#include "platform/Extended.h"
#include "platform/Geometry.h"

namespace causim {

class TVariavel;

class TRelacionamento : public TObjGrafico {
public:
  TRelacionamento();

  void SetPosition(int x, int y) override;
  void KeepInsideDrawingArea() override;
  void DrawBody() override;
  void Draw() override;
  void DrawSelectionMark() override;
  bool HitTest(int x, int y) override;
  bool ContainsPoint(int x, int y) const;

  void Join(TVariavel *source, TVariavel *target);
  void UpdateAttachPoints();
  // One evaluation of the relationship for the animation: Active and, when active, Effect.
  void EvaluateEffect();

  void DrawSymbol();
  void DrawArrowHead();
  Point ArrowBarbPoint(double offset) const;
  // Direction of (dx, dy) in screen coordinates, between -pi/2 and 3*pi/2.
  static double DirectionAngle(double dx, double dy);

  // Fields, in declaration order.
  TVariavel *Source = nullptr;
  TVariavel *Target = nullptr;
  int SourceAttachX = 0;
  int SourceAttachY = 0;
  int TargetAttachX = 0;
  int TargetAttachY = 0;
  Extended Effect = 0;
  bool Active = false;
  TRelationshipKind Kind = TRelationshipKind::Proportion;
  bool SameDirection = true;
  bool Awake = true;
  double Strength = 1.0;
};

// The point where a line from (px, py) meets a variable's box side facing it.
Point AttachPoint(const TVariavel &v, int px, int py);

} // namespace causim
