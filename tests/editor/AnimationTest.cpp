// One tick and the operations around it: combination modes, opposite directions, on-off
// sources, self-change, asleep variables, restore and zero, and the level marks. Every
// case runs through the compiled kernel and through the tests' reference tick.
#include "EditorFixture.h"
#include "ReferenceTick.h"

#include "tests/model/ModelTestSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace causim::test {
namespace {

// tanh(3): the level of Value 6, the highest the animation reaches.
constexpr double kLevelAtSix = 0.9950547536867305;

// Whether the pixels of box r (left/top inclusive, right/bottom exclusive) are as in `before`.
bool SameIn(const Surface &now, const Surface &before, Rect r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (now.Pixel(x, y) != before.Pixel(x, y))
        return false;
  return true;
}

// Every case runs on the program's kernel and on the tests' plain reference tick, so the
// worked values check both.
class AnimationTest : public EditorTest, public ::testing::WithParamInterface<bool> {
protected:
  AnimationTest() { UseParamPath(Editor); }
  void UseParamPath(TEditor &editor) {
    if (!GetParam())
      editor.UseIntegrator(&reference_);
  }

private:
  TReferenceTick reference_;
};

INSTANTIATE_TEST_SUITE_P(Paths, AnimationTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Kernel" : "Reference"; });

struct SourceSetup {
  Extended Value;
  double Strength;
  bool Same;
};

struct CombinationCase {
  const char *Name;
  int Mode;
  bool AnyValueTarget;
  std::vector<SourceSetup> Sources;
  Extended Value;      // the target's after one tick
  Extended NextValue;  // differs where the positive floor acted
  Extended LastEffect; // Effect of the last relationship
};

const CombinationCase kCombinations[] = {
    {"SumOneSource", 1, false, {{1.2L, 1.0, true}}, 1.2L, 1.2L, 1.2L},
    {"SumStrengthTwo", 1, false, {{1.2L, 2.0, true}}, 2.4L, 2.4L, 2.4L},
    {"SumOpposite", 1, true, {{1, 1.0, true}, {0.5L, 2.0, false}}, 0, 0, -1},
    {"MeanByStrength", 3, false, {{1, 0.5, true}, {4, 2.0, true}}, 3.4L, 3.4L, 8},
    {"MeanOpposite", 3, true, {{1, 1.0, true}, {2, 1.0, false}}, -0.5L, -0.5L, -2},
    {"Product", 2, false, {{1.5L, 2.0, true}, {0.5L, 1.0, true}}, 1.5L, 1.5L, 0.5L},
    {"ProductReciprocal", 2, false, {{0.5L, 1.0, false}}, 2, 2, 2},
    {"ProductOfZeroOpposite", 2, false, {{0, 1.0, false}}, 6, 6, 6},
    {"ProductTinyPositive", 2, true, {{1e-17L, 1.0, false}, {0.5L, 1.0, true}}, 3, 3, 0.5L},
    {"ProductTinyNegative", 2, true, {{0.25L, 1.0, true}, {-1e-17L, 1.0, false}}, -1.5L, -1.5L, -6},
    {"ProductReciprocalClamped", 2, true, {{1e-16L, 1.0, false}}, 6, 6, 1 / 1e-16L},
    {"PositiveTargetFloors", 1, false, {{1, 1.0, false}}, 0, -1, -1},
};

TEST_P(AnimationTest, ProportionTargetCombinesItsSources) {
  for (const CombinationCase &c : kCombinations) {
    for (TMethod method : {TMethod::RungeKutta, TMethod::Euler}) {
      SCOPED_TRACE(std::string(c.Name) + (method == TMethod::Euler ? " Euler" : " Runge-Kutta"));
      Editor.Clear();
      Editor.Run.SetMethod(method);
      TVariavel *target =
          c.AnyValueTarget ? static_cast<TVariavel *>(
                                 &AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 200))
                           : &AddVariable(Editor, 300, 200);
      target->CombinationMode = static_cast<TCombination>(c.Mode);
      std::vector<TVariavel *> sources;
      TRelacionamento *last = nullptr;
      for (size_t i = 0; i < c.Sources.size(); ++i) {
        auto &s = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 60, 60 + 120 * int(i));
        last = &AddRelationship(Editor, s, *target, 2, c.Sources[i].Same, c.Sources[i].Strength);
        sources.push_back(&s);
      }
      Editor.Run.Resume();
      for (size_t i = 0; i < sources.size(); ++i)
        HoldValue(*sources[i], c.Sources[i].Value);
      Editor.Step();
      EXPECT_EQ(target->Value, c.Value);
      EXPECT_EQ(target->NextValue, c.NextValue);
      EXPECT_TRUE(last->Active);
      EXPECT_EQ(last->Effect, c.LastEffect);
    }
  }
}

TEST_P(AnimationTest, ProportionTargetTakesTheSourcesLevel) {
  auto &source = AddVariable(Editor, 100, 100);
  auto &target = AddVariable(Editor, 300, 100);
  AddRelationship(Editor, source, target, 2);
  source.Level = 0.375L;
  Editor.Run.Resume();
  Editor.Step();
  EXPECT_EQ(target.Value, source.Value);
  EXPECT_EQ(target.Level, source.Level);
  EXPECT_DOUBLE_EQ(static_cast<double>(target.Level), 0.375);
}

struct OnOffCase {
  const char *Name;
  int EffectWhenOn;
  Extended Level;
  Extended Threshold;
  bool SwitchOnBelow;
  double Strength;
  bool On;
  Extended Effect; // when on
};

const OnOffCase kOnOff[] = {
    {"FracoOn", 2, 0.5L, 0.25L, false, 2.0, true, 0.4L},
    {"ForteOn", 3, 0.5L, 0.25L, false, 0.5, true, 0.5L},
    {"EqualToValueOn", 1, 0.5L, 0.25L, false, 1.0, true, 0}, // the source's value, below
    {"AtThresholdOnAbove", 3, 0.5L, 0.5L, false, 1.0, true, 1},
    {"AtThresholdOnBelow", 3, 0.5L, 0.5L, true, 1.0, true, 1},
    {"BelowThresholdOffAbove", 2, 0.49L, 0.5L, false, 2.0, false, 0},
    {"AboveThresholdOffBelow", 3, 0.75L, 0.5L, true, 2.0, false, 0},
};

TEST_P(AnimationTest, OnOffSourceActsOnlyWhileOn) {
  for (const OnOffCase &c : kOnOff) {
    SCOPED_TRACE(c.Name);
    Editor.Clear();
    auto &source = AddVariable<TVariableClass::OnOff>(Editor, 100, 100);
    auto &target = AddVariable(Editor, 300, 100);
    auto &r = AddRelationship(Editor, source, target, 2, true, c.Strength);
    source.EffectWhenOn = static_cast<TOnOffOutput>(c.EffectWhenOn);
    source.Level = c.Level;
    source.Threshold = c.Threshold;
    source.SwitchOnBelow = c.SwitchOnBelow;
    target.Level = 0.25L;
    Editor.Run.Resume();
    const Extended targetBefore = target.Value;
    const Extended effect = c.EffectWhenOn == 1 ? source.Value * c.Strength : c.Effect;
    Editor.Step();
    EXPECT_EQ(r.Active, c.On);
    EXPECT_EQ(target.Value, c.On ? effect : targetBefore);
    if (c.On) {
      EXPECT_EQ(r.Effect, effect);
    }
  }
}

// The value after `ticks` ticks of a variable on its own with self-change, by the rule
// itself: under Euler the change is taken once per substep, under Runge-Kutta NextValue
// carries over from stage to stage and takes it four times, from the substep's start.
Extended SelfChangeAlone(Extended y, Extended a, bool decreases, bool rungeKutta, bool floor,
                         int ticks) {
  const Extended sign = decreases ? -1 : 1;
  Extended next = y;
  for (int i = 0; i < 100 * ticks; ++i) {
    const Extended start = y;
    for (int stage = 0; stage < (rungeKutta ? 4 : 1); ++stage) {
      next = std::clamp(next + sign * a * start, Extended(-6), Extended(6));
      y = floor && next < 0 ? 0 : next;
    }
  }
  return y;
}

struct SelfChangeCase {
  const char *Name;
  bool AnyValue;
  Extended Level;
  double Rate;
  bool Decreases;
  int Ticks;
  Extended Factor[2]; // about what one substep multiplies by: Euler, Runge-Kutta
};

const SelfChangeCase kSelfChange[] = {
    {"PositiveDecays", false, 0.5L, 0.1, true, 1, {0.9L, 0.6L}},
    {"StrongDecayStaysPositive", false, 0.5L, 0.2, true, 3, {0.8L, 0.2L}},
    {"AnyValueNegativeDecays", true, -0.5L, 0.01, true, 2, {0.99L, 0.96L}},
    {"GrowthReachesSix", false, 0.5L, 0.05, false, 2, {1.05L, 1.2L}},
    {"AnyValueGrowsDownToMinusSix", true, -0.25L, 0.1, false, 1, {1.1L, 1.4L}},
    {"LevelZeroStays", false, 0, 0.2, false, 3, {1.2L, 1.8L}},
};

TEST_P(AnimationTest, SelfChangeFollowsTheRecurrence) {
  for (const SelfChangeCase &c : kSelfChange) {
    for (TMethod method : {TMethod::Euler, TMethod::RungeKutta}) {
      SCOPED_TRACE(std::string(c.Name) + (method == TMethod::Euler ? " Euler" : " Runge-Kutta"));
      Editor.Clear();
      Editor.Run.SetMethod(method);
      TVariavel &v = c.AnyValue
                         ? static_cast<TVariavel &>(
                               AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 200))
                         : AddVariable(Editor, 100, 200);
      v.Level = c.Level;
      v.SelfChangeRate = c.Rate;
      v.SelfChangeDecreases = c.Decreases;
      Editor.Run.Resume();
      const Extended start = v.Value;
      Ticks(c.Ticks);
      const bool rk = method == TMethod::RungeKutta;
      const Extended expected =
          SelfChangeAlone(start, c.Rate, c.Decreases, rk, !c.AnyValue, c.Ticks);
      EXPECT_NEAR(double(v.Value), double(expected), 1e-15 * std::fabs(double(expected)));
      // and the closed form y * factor^(100 ticks), within the limits
      const double closed = std::clamp(
          double(start) * std::pow(double(c.Factor[rk ? 1 : 0]), 100 * c.Ticks), -6.0, 6.0);
      EXPECT_NEAR(double(v.Value), closed, 1e-12 * std::fabs(closed) + 1e-300);
      if (!c.AnyValue) {
        EXPECT_GE(v.Value, 0);
      }
      EXPECT_NEAR(double(v.Level), std::tanh(double(v.Value) / 2), 2e-16);
    }
  }
}

TEST_P(AnimationTest, GrowthStopsAtSixAndLevelAtTanhThree) {
  auto &v = AddVariable(Editor, 100, 100);
  v.Level = 0.1L;
  v.SelfChangeRate = 0.2;
  v.SelfChangeDecreases = false;
  Editor.Run.Resume();
  Ticks(3);
  EXPECT_EQ(v.Value, 6);
  EXPECT_DOUBLE_EQ(double(v.Level), kLevelAtSix);
  Ticks(2);
  EXPECT_EQ(v.Value, 6);
}

TEST_P(AnimationTest, AsleepVariableKeepsItsLevelAndActsOnNothing) {
  auto &asleep = AddVariable(Editor, 100, 100, "Dorme");
  auto &target = AddVariable(Editor, 300, 100, "Alvo");
  auto &source = AddVariable(Editor, 100, 300, "Fonte");
  auto &resting = AddVariable(Editor, 300, 300, "Parada");
  auto &moving = AddVariable(Editor, 500, 200, "Move");
  auto &fromAsleep = AddRelationship(Editor, asleep, target, 1);
  auto &intoAsleep = AddRelationship(Editor, source, resting, 2, true, 2.0);
  asleep.Level = 0.75L;
  asleep.Awake = false;
  asleep.SelfChangeRate = 0.2;
  resting.Level = 0.25L;
  resting.Awake = false;
  source.Level = 0.5L;
  target.Level = 0.5L;
  moving.Level = 0.25L;
  moving.SelfChangeRate = 0.01;
  moving.SelfChangeDecreases = false;
  Editor.Run.Resume();
  const Surface before = Area;
  const Extended targetValue = target.Value;
  Ticks(4);

  EXPECT_EQ(asleep.Level, 0.75L);
  EXPECT_EQ(asleep.Value, 0); // never derived from its level
  EXPECT_FALSE(fromAsleep.Active);
  EXPECT_EQ(target.Value, targetValue);
  // A relationship into an asleep variable is evaluated but not combined.
  EXPECT_TRUE(intoAsleep.Active);
  EXPECT_EQ(intoAsleep.Effect, source.Value * 2);
  EXPECT_EQ(resting.Level, 0.25L);
  EXPECT_GT(moving.Level, 0.5L);
  // The asleep boxes and their names are not drawn during the ticks; the moving mark is.
  auto box = [](const TVariavel &v) {
    return Rect{v.X - v.HalfWidth, v.Y - v.HalfHeight - v.NameHeight, v.X + v.HalfWidth,
                v.Y + v.HalfHeight + 1};
  };
  for (const TVariavel *v : {&asleep, &resting})
    EXPECT_TRUE(SameIn(Area, before, box(*v))) << v->Name;
  EXPECT_FALSE(SameIn(Area, before, box(moving)));
}

TEST_P(AnimationTest, LevelAtTheEndsGivesValueSix) {
  auto &top = AddVariable(Editor, 100, 100);
  auto &bottom = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 150);
  top.Level = 1;
  bottom.Level = -1;
  Editor.Run.Resume();
  EXPECT_EQ(top.Value, 6);
  EXPECT_EQ(bottom.Value, -6);
}

TEST_P(AnimationTest, RestoreBringsBackTheLevelsOfTheStart) {
  auto &quarter = AddVariable(Editor, 100, 100);
  auto &full = AddVariable(Editor, 200, 100);
  auto &low = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 150);
  auto &asleep = AddVariable(Editor, 400, 100);
  auto &source = AddVariable(Editor, 100, 300);
  quarter.Level = 0.25L;
  full.Level = 1;
  low.Level = -1;
  asleep.Level = 0.75L;
  asleep.Awake = false;
  source.Level = 0.5L;
  for (TVariavel *v : std::initializer_list<TVariavel *>{&quarter, &full, &low})
    AddRelationship(Editor, source, *v, 1, v != &low);
  Editor.Run.Resume();
  Editor.SaveValuesBeforeAnimation();
  Ticks(5);
  ASSERT_GT(quarter.Level, 0.3L); // the rate moved it
  Editor.Run.Stop();
  Editor.RestoreValuesBeforeAnimation();

  EXPECT_DOUBLE_EQ(double(quarter.Level), 0.25);
  EXPECT_DOUBLE_EQ(double(full.Level), kLevelAtSix);
  EXPECT_DOUBLE_EQ(double(low.Level), -kLevelAtSix);
  // An asleep variable takes the value it last had while awake in an animation: none.
  EXPECT_EQ(asleep.Level, 0);
  const auto restored = Snapshot(Area);
  Editor.Repaint();
  EXPECT_TRUE(Unchanged(Area, restored));
}

TEST_P(AnimationTest, ZeroValuesZeroesLevelsAndThresholdsOnly) {
  auto &v = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 150);
  auto &onOff = AddVariable<TVariableClass::OnOffAnyValue>(Editor, 300, 150);
  v.Level = -0.5L;
  onOff.Level = 0.75L;
  onOff.Threshold = -0.25L;
  Editor.Run.Resume();
  const Extended value = onOff.Value;
  Editor.Run.Stop();
  Editor.Run.SetModified(false);
  Editor.ZeroValues();
  EXPECT_EQ(v.Level, 0);
  EXPECT_EQ(onOff.Level, 0);
  EXPECT_EQ(onOff.Threshold, 0);
  EXPECT_EQ(onOff.Value, value);
  EXPECT_TRUE(Editor.Run.Modified());
}

// After any run, stopping leaves exactly what a repaint of the model shows: every not-xor
// level mark was removed by its second drawing. On-off variables leave a grey brush for the
// symbols drawn next, so they are tried in a model without relationships.
TEST_P(AnimationTest, StoppingLeavesTheAreaOfARepaint) {
  for (bool onOff : {false, true}) {
    for (TMethod method : {TMethod::RungeKutta, TMethod::Euler}) {
      SCOPED_TRACE(std::string(onOff ? "on-off and asleep" : "continuous") +
                   (method == TMethod::Euler ? " Euler" : " Runge-Kutta"));
      Editor.Clear();
      Editor.Run.SetMethod(method);
      auto &source = AddVariable(Editor, 80, 100, "Fonte");
      source.Level = 0.5L;
      source.Color = RGB(0, 0, 255);
      TVariavel *floored = nullptr;
      if (!onOff) {
        auto &rate = AddVariable(Editor, 250, 100, "Taxa");
        auto &any = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 400, 200, "Qualquer");
        rate.Color = RGB(255, 0, 0);
        any.Color = RGB(0, 128, 0);
        AddRelationship(Editor, source, rate, 1, true, 2.0);
        AddRelationship(Editor, rate, any, 2, false);
      } else {
        floored = &AddVariable<TVariableClass::OnOff>(Editor, 250, 100, "Chave");
        floored->Color = RGB(255, 0, 255);
        floored->Level = 0.5L;
        auto &asleep = AddVariable(Editor, 400, 100, "Dorme");
        asleep.Awake = false;
        asleep.Level = 0.5L;
      }
      Editor.Run.Resume();
      if (floored) {
        // NextValue below 0 is carried while the floor holds Value at 0: the threshold's
        // value 0 lies between them after every tick, so the strip is repainted in copy mode.
        HoldValue(*floored, 0);
        floored->NextValue = -1;
      }
      Ticks(7);
      if (floored) {
        EXPECT_TRUE(floored->ThresholdCrossed());
      }
      Editor.Run.Stop();
      const auto stopped = Snapshot(Area);
      Editor.Repaint();
      EXPECT_TRUE(Unchanged(Area, stopped));
    }
  }
}

// The floor keeps Value at 0 while NextValue is negative, so the threshold's value 0 lies
// between them; the strip then shows the new state during the animation.
TEST_P(AnimationTest, SwitchStripIsRepaintedWhenTheThresholdIsCrossed) {
  auto &v = AddVariable<TVariableClass::OnOff>(Editor, 100, 100);
  v.SwitchOnBelow = true; // on only at level 0
  v.Level = 0.5L;
  Editor.Run.Resume();
  // The on-region covers strip columns 81 to 89 on rows 123 (threshold 0) and 124; the
  // threshold mark covers columns 83 to 87.
  EXPECT_TRUE(RegionIs(Area, {81, 123, 83, 125}, kLightGrey));
  HoldValue(v, 0);
  v.NextValue = -1;
  Editor.Step();
  EXPECT_TRUE(v.IsOn());
  EXPECT_TRUE(RegionIs(Area, {81, 123, 83, 125}, kSilver));
}

// Strengths and levels read from a file are unbounded: a product of many huge effects is
// held finite, so a later zero factor gives 0 rather than NaN, and a huge remembered value
// gives level 1.
TEST_P(AnimationTest, ExtremeInputsStayFinite) {
  auto &proportion = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100);
  auto &rate = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 300);
  proportion.CombinationMode = TCombination::Product;
  rate.CombinationMode = TCombination::Product;
  std::vector<TVariavel *> sources;
  for (int i = 0; i < 20; ++i) {
    auto &s = AddVariable(Editor, 60, 60);
    AddRelationship(Editor, s, proportion, 2, true, 1e300);
    AddRelationship(Editor, s, rate, 1, true, 1e300);
    sources.push_back(&s);
  }
  auto &zero = AddVariable(Editor, 60, 60);
  AddRelationship(Editor, zero, proportion, 2, true, 1e300);
  Editor.Run.Resume();
  for (TVariavel *s : sources)
    HoldValue(*s, 6);
  Editor.Step();
  EXPECT_EQ(proportion.Value, 0);
  EXPECT_EQ(rate.Value, 6);

  proportion.ValueBeforeAnimation = 1e5L;
  rate.ValueBeforeAnimation = -1e5L;
  Editor.RestoreValuesBeforeAnimation();
  EXPECT_EQ(proportion.Level, 1);
  EXPECT_EQ(rate.Level, -1);
}

TEST_P(AnimationTest, StartAndStopSetTheRunState) {
  auto &plotted = AddVariable(Editor, 100, 100);
  AddVariable(Editor, 300, 100);
  Editor.AnyPlotted = true;
  Editor.SelectedObject = &plotted;
  plotted.Select();
  Editor.Run.Resume();
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
  EXPECT_TRUE(Editor.Run.Modified());
  EXPECT_FALSE(Editor.AnyPlotted);
  EXPECT_EQ(Editor.SelectedObject, nullptr);
  plotted.PlotInGraph = true;
  Editor.Run.Resume();
  EXPECT_TRUE(Editor.AnyPlotted);
  Editor.Run.Stop();
  EXPECT_EQ(Editor.Run.State(), TRunState::Editing);
}

// A press holds only a running animation; the release resumes it; Stop ends a held run
// too.
TEST_P(AnimationTest, HoldWaitsOnlyDuringARunAndResumeAndStopEndIt) {
  auto &variable = AddVariable(Editor, 100, 100);
  Editor.SelectedObject = &variable;
  variable.Select();
  Editor.Run.Hold();
  EXPECT_EQ(Editor.Run.State(), TRunState::Editing);
  EXPECT_EQ(Editor.SelectedObject, &variable);
  EXPECT_FALSE(Editor.Run.Modified());

  Editor.Run.Start();
  Editor.SelectedObject = &variable;
  Editor.Run.Hold();
  EXPECT_EQ(Editor.Run.State(), TRunState::Held);
  EXPECT_EQ(Editor.SelectedObject, nullptr);
  Editor.Run.Hold();
  EXPECT_EQ(Editor.Run.State(), TRunState::Held);
  Editor.Run.Resume();
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
  Editor.Run.Hold();
  Editor.Run.Stop();
  EXPECT_EQ(Editor.Run.State(), TRunState::Editing);
}

TEST_P(AnimationTest, RunsWithoutASurface) {
  TPlainEditorHost host;
  TEditor headless(host);
  UseParamPath(headless);
  auto &source = AddVariable<TVariableClass::OnOff>(headless, 100, 100);
  auto &target = AddVariable(headless, 300, 100);
  AddRelationship(headless, source, target, 1);
  source.Level = 0.5L;
  source.EffectWhenOn = TOnOffOutput::Strong;
  source.PlotInGraph = true;
  headless.Run.Resume();
  headless.SaveValuesBeforeAnimation();
  for (int i = 0; i < 10; ++i)
    headless.Step();
  headless.Run.Stop();
  EXPECT_NEAR(double(target.Value), 1.0, 1e-15);
  headless.RestoreValuesBeforeAnimation();
  EXPECT_EQ(target.Level, 0);
  headless.ZeroValues();
  EXPECT_EQ(source.Level, 0);
}

// Simulate is the tick without its picture: it leaves the area and the graph as they are,
// and gives the values, levels and graph inputs Step gives on a twin model.
TEST_P(AnimationTest, SimulateComputesWhatStepShowsAndDrawsNothing) {
  TPlainEditorHost host;
  TEditor twin(host);
  UseParamPath(twin);
  for (TEditor *e : {&Editor, &twin}) {
    auto &source = AddVariable(*e, 80, 100, "Fonte");
    auto &target = AddVariable<TVariableClass::OnOff>(*e, 250, 100, "Chave");
    source.Level = 0.5L;
    source.PlotInGraph = true;
    target.SelfChangeRate = 0.1;
    AddRelationship(*e, source, target, 2);
    e->Run.Resume();
  }
  const auto area = Snapshot(Area);
  const auto graph = Snapshot(Graph);
  for (int tick = 0; tick < 5; ++tick) {
    Editor.Simulate();
    twin.Step();
  }
  EXPECT_TRUE(Unchanged(Area, area));
  EXPECT_TRUE(Unchanged(Graph, graph));
  for (size_t i = 0; i < twin.Variables.size(); ++i) {
    const TVariavel &a = *Editor.Variables[i];
    const TVariavel &b = *twin.Variables[i];
    EXPECT_EQ(a.Value, b.Value) << i;
    EXPECT_EQ(a.Level, b.Level) << i;
    EXPECT_EQ(a.PreviousValue, b.PreviousValue) << i;
  }
  EXPECT_GT(Editor.Variables[1]->Level, 0); // the ticks moved the target
}

// Lists that are no graph (a relationship whose source is not in the model) come only from
// a fault in the editing code; the kernel's tick says so instead of passing as done.
TEST_F(EditorTest, ATickRefusesListsThatAreNoGraph) {
  TPlainEditorHost host;
  TEditor other(host);
  auto &outside = AddVariable(other, 80, 100);
  auto &target = AddVariable(Editor, 250, 100);
  auto relationship = std::make_unique<TRelacionamento>();
  relationship->Source = &outside;
  relationship->Target = &target;
  relationship->SetCanvas(Editor.Canvas);
  target.AddRelationship(relationship.get());
  Editor.Relationships.push_back(std::move(relationship));
  Editor.Run.Resume();
  EXPECT_THROW(Editor.Simulate(), std::logic_error);
  target.RemoveRelationship(Editor.Relationships.back().get());
  Editor.Relationships.pop_back();
}

} // namespace
} // namespace causim::test
