// The model's variables: TVariavel and its four concrete classes. Continuous variables
// (TVarContinua, TVarContinuaQualquerValor) show a level mark in a box; on-off variables
// (TVarLigaDesliga, TVarLigaDesligaQualquerValor) add a switch strip with a threshold.
// The positive classes keep their level in 0..1, the any-value classes in -1..1.
#pragma once

#include "model/ModelValues.h"
#include "model/uObjGrf.h"
#include "platform/Color.h"
#include "platform/Extended.h"

#include <string>
#include <vector>

namespace causim {

class TRelacionamento;

class TVariavel : public TObjGrafico {
public:
  TVariavel();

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

  // Eleven added slots, in this order.
  virtual void SetValue(Extended value);
  virtual void SetLevel(double level);
  virtual Extended OutputValue() const;
  virtual void DrawFrame();
  virtual void DrawName();
  virtual void DrawLevelMark();
  virtual void DrawFixedParts();
  virtual Extended LevelFromY(int y) const;
  virtual int YFromLevel(Extended level) const;
  virtual bool OnLevelMark(int x, int y) const;
  virtual void UpdateValueFromLevel();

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

  // Fields, in declaration order (after those of TObjGrafico).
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

protected:
  // The positive scale's rows: top = Y - HalfHeight + 2, bottom = Y + HalfHeight - 2.
  Extended PositiveLevelFromY(int y) const;
  int PositiveYFromLevel(Extended level) const;
  // The centre-based scale of the any-value classes.
  Extended CentredLevelFromY(int y) const;
  int CentredYFromLevel(Extended level) const;
  // Two one-row zero ticks on the centre row, at the given inner-left column and
  // against the right side.
  void DrawZeroTicks(int leftColumn);
  // The level mark and its hit band in the part of the box from column `left` to the
  // right side: the whole box for continuous variables, right of the divider for on-off.
  void DrawLevelMarkFrom(int left);
  bool OnLevelMarkFrom(int left, int x, int y) const;
};

class TVarContinua : public TVariavel {
public:
  TVarContinua() = default;
};

class TVarContinuaQualquerValor : public TVarContinua {
public:
  TVarContinuaQualquerValor();

  void SetValue(Extended value) override;
  void SetLevel(double level) override;
  void DrawFrame() override;
  Extended LevelFromY(int y) const override;
  int YFromLevel(Extended level) const override;
};

class TVarLigaDesliga : public TVariavel {
public:
  TVarLigaDesliga();

  // Overrides of TObjGrafico.
  void DrawBody() override;
  void BeginDrag(int x, int y) override;
  void DragTo(int x, int y) override;
  void EndDrag() override;
  bool HitTest(int x, int y) override;
  // Overrides of TVariavel.
  void SetLevel(double level) override;
  Extended OutputValue() const override;
  void DrawFrame() override;
  void DrawLevelMark() override;
  void DrawFixedParts() override;
  bool OnLevelMark(int x, int y) const override;
  void UpdateValueFromLevel() override;
  // Added slot.
  virtual void SetThreshold(double threshold);

  bool IsOn() const;
  void DrawSwitchStrip();
  bool OnThresholdMark(int x, int y) const;
  bool ThresholdCrossed() const;

  int StripLeft() const { return X - HalfWidth; }
  int Divider() const { return X - HalfWidth + SwitchWidth; }

  // Fields, in declaration order (after those of TVariavel).
  int SwitchWidth = 10;
  Extended Threshold = 0;
  Extended ThresholdValue = 0;
  bool SwitchOnBelow = false;
  TOnOffOutput EffectWhenOn = TOnOffOutput::Value;
};

class TVarLigaDesligaQualquerValor : public TVarLigaDesliga {
public:
  TVarLigaDesligaQualquerValor();

  void SetValue(Extended value) override;
  void SetLevel(double level) override;
  void DrawFrame() override;
  Extended LevelFromY(int y) const override;
  int YFromLevel(Extended level) const override;
  void SetThreshold(double threshold) override;
};

// Value on the unbounded scale for a level (or threshold), with the 1e-16 guards near
// +-1: ln((1 + level) / (1 - level)), or +-6 at the ends.
Extended ValueFromLevel(Extended level);

} // namespace causim
