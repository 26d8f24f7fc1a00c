// Runs of many ticks against solutions worked out independently: a rate chain from a
// constant source, a proportion following it, decay by self-change, the limit 6.
#include "EditorFixture.h"

#include <algorithm>
#include <cmath>

namespace causim::test {
namespace {

constexpr double kStep = 0.001;

class AnimationRunTest : public EditorTest {
protected:
  // An any-value variable at level 0 that a relationship from `from` drives.
  TVariavel &Driven(TVariavel &from, int kind, bool same = true, double strength = 1.0) {
    auto &v = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 60 + 90 * count_++, 200);
    AddRelationship(Editor, from, v, kind, same, strength);
    return v;
  }

  // A source whose value the run holds: no incoming relationship, no self-change.
  TVariavel &Source() {
    return AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 60, 60, "Fonte");
  }

  int count_ = 0;
};

// x1' = 1, x2' = x1, x3' = x2 from 0: x1 = t, x2 = t^2/2, x3 = t^3/6. The classical
// Runge-Kutta method integrates polynomials up to degree 4 exactly, so only rounding
// separates the result from the exact solution: some ulps of values below 6 per substep,
// under 1e-14 after 3000 substeps.
TEST_F(AnimationRunTest, RungeKuttaFollowsTheRateChainExactly) {
  auto &source = Source();
  auto &x1 = Driven(source, 1);
  auto &x2 = Driven(x1, 1);
  auto &x3 = Driven(x2, 1);
  Editor.Run.SetMethod(TMethod::RungeKutta);
  Editor.Run.Resume();
  HoldValue(source, 1);
  for (int n = 1; n <= 30; ++n) {
    Editor.Step();
    const double t = 0.1 * n;
    SCOPED_TRACE(n);
    EXPECT_NEAR(double(source.Value), 1.0, 0);
    EXPECT_NEAR(double(x1.Value), t, 1e-13);
    EXPECT_NEAR(double(x2.Value), t * t / 2, 1e-13);
    EXPECT_NEAR(double(x3.Value), t * t * t / 6, 1e-13);
  }
}

// Euler with the simultaneous update: after N substeps x1 = N h, x2 = h^2 N(N-1)/2,
// x3 = h^3 N(N-1)(N-2)/6 (each sums the one before at the substeps' starts), which lie
// t h / 2 and more below the exact solution.
TEST_F(AnimationRunTest, EulerFollowsItsOwnRecurrenceOnTheRateChain) {
  auto &source = Source();
  auto &x1 = Driven(source, 1);
  auto &x2 = Driven(x1, 1);
  auto &x3 = Driven(x2, 1);
  Editor.Run.SetMethod(TMethod::Euler);
  Editor.Run.Resume();
  HoldValue(source, 1);
  for (int n = 1; n <= 30; ++n) {
    Editor.Step();
    const double N = 100.0 * n;
    SCOPED_TRACE(n);
    EXPECT_NEAR(double(x1.Value), N * kStep, 1e-13);
    EXPECT_NEAR(double(x2.Value), kStep * kStep * N * (N - 1) / 2, 1e-13);
    EXPECT_NEAR(double(x3.Value), kStep * kStep * kStep * N * (N - 1) * (N - 2) / 6, 1e-13);
  }
  EXPECT_GT(std::fabs(double(x2.Value) - 4.5), 1e-3); // not the exact t^2/2
}

TEST_F(AnimationRunTest, RateTargetGrowsATenthPerTickUpToSix) {
  for (TMethod method : {TMethod::RungeKutta, TMethod::Euler}) {
    SCOPED_TRACE(method == TMethod::Euler ? "Euler" : "Runge-Kutta");
    Editor.Clear();
    count_ = 0;
    auto &source = Source();
    auto &target = AddVariable(Editor, 300, 100, "Alvo");
    AddRelationship(Editor, source, target, 1);
    Editor.Run.SetMethod(method);
    Editor.Run.Resume();
    HoldValue(source, 1);
    for (int n = 1; n <= 70; ++n) {
      Editor.Step();
      ASSERT_NEAR(double(target.Value), std::min(0.1 * n, 6.0), 1e-12) << "tick " << n;
    }
    EXPECT_EQ(target.Value, 6);
  }
}

// A proportion target takes the combined effect of the last evaluation of the tick: under
// Runge-Kutta the stage-3 point, which is the tick's end for a constant rate; under Euler
// the start of the last substep, one step behind.
TEST_F(AnimationRunTest, OppositeProportionFollowsTheRate) {
  struct Case {
    TMethod Method;
    bool AnyValue;
    double Lag;
  };
  for (Case c : {Case{TMethod::RungeKutta, true, 0}, Case{TMethod::Euler, true, kStep},
                 Case{TMethod::RungeKutta, false, 0}, Case{TMethod::Euler, false, kStep}}) {
    SCOPED_TRACE(std::string(c.Method == TMethod::Euler ? "Euler" : "Runge-Kutta") +
                 (c.AnyValue ? " any value" : " positive"));
    Editor.Clear();
    count_ = 0;
    auto &source = Source();
    auto &x = Driven(source, 1);
    TVariavel &y = c.AnyValue
                       ? static_cast<TVariavel &>(
                             AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 400, 300))
                       : AddVariable(Editor, 400, 300);
    AddRelationship(Editor, x, y, 2, false, 2.0);
    Editor.Run.SetMethod(c.Method);
    Editor.Run.Resume();
    HoldValue(source, 1);
    for (int n = 1; n <= 20; ++n) {
      Editor.Step();
      const double expected = -2 * (0.1 * n - c.Lag);
      ASSERT_NEAR(double(y.NextValue), expected, 1e-13) << "tick " << n;
      // The positive class stores 0 for the negative value.
      ASSERT_NEAR(double(y.Value), c.AnyValue ? expected : 0, 1e-13) << "tick " << n;
    }
  }
}

// Self-change alone: y0 (1 - a)^(100 n) under Euler; under Runge-Kutta NextValue carries the
// change through the four stages, y0 (1 - 4a)^(100 n).
TEST_F(AnimationRunTest, SelfChangeDecaysExponentially) {
  constexpr double a = 0.001;
  for (TMethod method : {TMethod::Euler, TMethod::RungeKutta}) {
    SCOPED_TRACE(method == TMethod::Euler ? "Euler" : "Runge-Kutta");
    Editor.Clear();
    auto &v = AddVariable(Editor, 100, 100);
    v.Level = 0.5L;
    v.SelfChangeRate = a;
    Editor.Run.SetMethod(method);
    Editor.Run.Resume();
    const double y0 = std::log(3.0);
    const double factor = method == TMethod::Euler ? 1 - a : 1 - 4 * a;
    for (int n = 1; n <= 10; ++n) {
      Editor.Step();
      const double expected = y0 * std::pow(factor, 100.0 * n);
      ASSERT_NEAR(double(v.Value), expected, 1e-13 * expected) << "tick " << n;
    }
  }
}

// A constant inflow c against self-change a: y <- y + c h - a y per substep under both
// methods (under Runge-Kutta the stages recompute NextValue from y0, so only the last
// stage's change stays), so y = y* + (y0 - y*) (1 - a)^N with the balance y* = c h / a.
TEST_F(AnimationRunTest, InflowAndSelfChangeSettleAtTheirBalance) {
  constexpr double a = 0.002;
  constexpr double c = 1.5;
  for (TMethod method : {TMethod::Euler, TMethod::RungeKutta}) {
    SCOPED_TRACE(method == TMethod::Euler ? "Euler" : "Runge-Kutta");
    Editor.Clear();
    count_ = 0;
    auto &source = Source();
    auto &y = Driven(source, 1);
    y.Level = 0.5L;
    y.SelfChangeRate = a;
    Editor.Run.SetMethod(method);
    Editor.Run.Resume();
    HoldValue(source, c);
    const double balance = c * kStep / a;
    const double y0 = std::log(3.0);
    for (int n = 1; n <= 20; ++n) {
      Editor.Step();
      const double expected = balance + (y0 - balance) * std::pow(1 - a, 100.0 * n);
      ASSERT_NEAR(double(y.Value), expected, 1e-13) << "tick " << n;
    }
  }
}

TEST_F(AnimationRunTest, ValuesStayWithinSix) {
  struct Case {
    bool Same;
    double Limit;
  };
  for (Case k : {Case{true, 6}, Case{false, -6}}) {
    for (TMethod method : {TMethod::Euler, TMethod::RungeKutta}) {
      SCOPED_TRACE(std::string(k.Same ? "same" : "opposite") +
                   (method == TMethod::Euler ? " Euler" : " Runge-Kutta"));
      Editor.Clear();
      count_ = 0;
      auto &source = AddVariable(Editor, 60, 60);
      source.Level = 1; // Value 6
      auto &target = Driven(source, 1, k.Same, 2.0);
      Editor.Run.SetMethod(method);
      Editor.Run.Resume();
      for (int n = 1; n <= 5; ++n) {
        Editor.Step();
        ASSERT_NEAR(double(target.Value), k.Limit * 0.2 * n, 1e-12) << "tick " << n;
      }
      for (int n = 6; n <= 8; ++n) {
        Editor.Step();
        ASSERT_EQ(double(target.Value), k.Limit) << "tick " << n;
      }
    }
  }
}

// A method chosen between ticks applies from the next tick on; Euler ignores what
// Runge-Kutta left in StageValues and leaves it alone.
TEST_F(AnimationRunTest, SwitchingMethodChangesTheNextTickOnly) {
  auto &source = Source();
  auto &x1 = Driven(source, 1);
  auto &x2 = Driven(x1, 1);
  Editor.Run.Resume();
  HoldValue(source, 1);
  Editor.Run.SetMethod(TMethod::RungeKutta);
  Editor.Step();
  EXPECT_NEAR(double(x2.Value), 0.005, 1e-15); // t^2/2

  for (Extended &s : x2.StageValues)
    s = 99;
  Editor.Run.SetMethod(TMethod::Euler);
  Editor.Step();
  // Euler over the second tick from x1 = 0.1: x2 gains h * sum(0.1 + i h), i < 100.
  EXPECT_NEAR(double(x2.Value), 0.005 + 0.01 + kStep * kStep * 4950, 1e-15);
  for (Extended s : x2.StageValues)
    EXPECT_EQ(s, 99);

  Editor.Run.SetMethod(TMethod::RungeKutta);
  Editor.Step();
  // Runge-Kutta from (0.2, 0.01995): exact for the linear rate, x2 gains 0.2 t + t^2/2.
  EXPECT_NEAR(double(x2.Value), 0.01995 + 0.02 + 0.005, 1e-15);
}

} // namespace
} // namespace causim::test
