// The model's variables: one type carrying its class (model/VariableClasses.h). Every
// variable shows a level mark in a box; the on-off classes add a switch strip with a
// threshold. The positive classes keep their level in 0..1, the any-value classes in -1..1.
#pragma once

#include "model/ModelValues.h"
#include "model/VariableClasses.h"
#include "model/uObjGrf.h"
#include "platform/Color.h"
#include "platform/Extended.h"

#include <string>
#include <vector>

namespace causim {

class TRelacionamento;

class TVariavel : public TObjGrafico {
public:
  explicit TVariavel(TVariableClass c = TVariableClass::Continuous);

  // Overrides of TObjGrafico.
  void KeepInsideDrawingArea() override;
  void DrawBody() override;
  void Draw() override;
  void Erase() override;
  void DrawDragOutline() override;
  void BeginDrag(int x, int y) override;
  void DragTo(int x, int y) override;
  void EndDrag() override;
  bool HitTest(int x, int y) override;

  // The class and what its row in the table decides.
  const TVariableClassInfo &ClassRow() const { return ClassInfo(Class); }
  bool IsOnOff() const { return ClassRow().OnOff; }
  bool AnyValue() const { return ClassRow().AnyValue; }
  // Another class, as a variable of that class would start: the box of the class, the level
  // (and, between on-off classes, the threshold) limited to its range, the animation's
  // values from zero. Place, name, links and the other settings stay.
  void ChangeClass(TVariableClass c);

  // Numeric state, limited to the class's range.
  void SetValue(Extended value);
  void SetLevel(double level);
  void SetThreshold(double threshold);
  // What a relationship from this variable multiplies by its strength: the value, or for an
  // on-off variable what its effect when on makes of it.
  Extended OutputValue() const;
  void UpdateValueFromLevel();

  // The level scale of the class.
  Extended LevelFromY(int y) const;
  int YFromLevel(Extended level) const;

  // Drawing.
  void DrawFrame();
  void DrawName();
  void DrawLevelMark();
  void DrawFixedParts();
  bool OnLevelMark(int x, int y) const;

  // Non-virtual operations.
  void SetName(const std::string &text);
  void SetIncomingKind(TRelationshipKind kind);
  void AddRelationship(TRelacionamento *r);
  bool RemoveRelationship(TRelacionamento *r);
  bool ContainsPoint(int x, int y) const;

  // What a variable does around a tick's integration (the kernel's): the value remembered
  // before it, the level after it, and the values of the animation's start.
  void RememberPreviousValue() { PreviousValue = Value; }
  void UpdateLevelFromValue();
  void SaveValueBeforeAnimation() { ValueBeforeAnimation = Value; }
  void RestoreValueBeforeAnimation();

  // The switch of the on-off classes (meaningful only for them).
  bool IsOn() const;
  // Whether relationships from the variable act now: always, or while an on-off one is on.
  bool ActsOnTargets() const { return !IsOnOff() || IsOn(); }
  void DrawSwitchStrip();
  bool OnThresholdMark(int x, int y) const;
  bool ThresholdCrossed() const;
  int StripLeft() const { return X - HalfWidth; }
  int Divider() const { return X - HalfWidth + SwitchWidth; }

  // Fields, in declaration order (after those of TObjGrafico).
  TVariableClass Class = TVariableClass::Continuous;
  std::string Name; // UTF-8
  int HalfNameWidth = 0;
  int NameHeight = 16;
  std::vector<TRelacionamento *> Relationships;
  TRelationshipKind IncomingKind = TRelationshipKind::Proportion;
  Extended Level = 0;
  Extended Value = 0;
  Extended NextValue = 0;
  Extended PreviousValue = 0;
  Extended StageValues[5] = {0, 0, 0, 0, 0};
  Extended ValueBeforeAnimation = 0;
  TDragMode DragMode = TDragMode::None;
  TColor Color = kBlack;
  bool PlotInGraph = false;
  bool Awake = true;
  double SelfChangeRate = 0;
  bool SelfChangeDecreases = true;
  TCombination CombinationMode = TCombination::Sum;
  // The switch's settings, read only for the on-off classes.
  int SwitchWidth = 10;
  Extended Threshold = 0;
  Extended ThresholdValue = 0;
  bool SwitchOnBelow = false;
  TOnOffOutput EffectWhenOn = TOnOffOutput::Value;

private:
  // The positive scale's rows: top = Y - HalfHeight + 2, bottom = Y + HalfHeight - 2.
  Extended PositiveLevelFromY(int y) const;
  int PositiveYFromLevel(Extended level) const;
  // The centre-based scale of the any-value classes.
  Extended CentredLevelFromY(int y) const;
  int CentredYFromLevel(Extended level) const;
  // Two one-row zero ticks on the centre row, at the given inner-left column and
  // against the right side.
  void DrawZeroTicks(int leftColumn);
  // Where the level scale's part of the box begins: the left side, or the divider of an
  // on-off variable's switch strip.
  int ScaleLeft() const { return IsOnOff() ? Divider() : X - HalfWidth; }
  // The threshold drag of the on-off classes, around the level and move drags.
  void BeginThresholdDrag();
};

// Value on the unbounded scale for a level (or threshold), with the 1e-16 guards near
// +-1: ln((1 + level) / (1 - level)), or +-6 at the ends.
Extended ValueFromLevel(Extended level);

} // namespace causim
