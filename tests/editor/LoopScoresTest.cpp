// Loop scores per tick: the worked example of docs/loops.md computed by hand from values set
// tick by tick, and whole runs of small models whose relative scores are known.
#include "EditorFixture.h"

#include "editor/LoopScores.h"

#include <cmath>

namespace causim::test {
namespace {

TFeedbackLoop Loop(std::vector<int> variables, std::vector<int> relationships,
                   TLoopPolarity polarity, const char *name, bool selfChange = false) {
  TFeedbackLoop loop;
  loop.Variables = std::move(variables);
  loop.Relationships = std::move(relationships);
  loop.SelfChange = selfChange;
  loop.Polarity = polarity;
  loop.Name = name;
  return loop;
}

void Set(TVariavel &v, Extended value) {
  v.Value = value;
  v.UpdateLevelFromValue();
}

// The worked example: Represa grows by itself (R1) and drains through Rio = Represa x
// Comporta (B1); the values of each tick are given, Comporta opens wider every tick.
class WorkedExample : public EditorTest {
protected:
  WorkedExample() {
    represa.SelfChangeRate = 0.002;
    represa.SelfChangeDecreases = false;
    rio.CombinationMode = TCombination::Product;
    AddRelationship(Editor, represa, rio, 2);
    AddRelationship(Editor, comporta, rio, 2);
    AddRelationship(Editor, rio, represa, 1, false, 2.0);
    loops.push_back(Loop({0}, {}, TLoopPolarity::Reinforcing, "R1", true));
    loops.push_back(Loop({0, 1}, {0, 2}, TLoopPolarity::Balancing, "B1"));
  }
  void SetTick(Extended s, Extended c) {
    Set(represa, s);
    Set(comporta, c);
    Set(rio, s * c);
  }

  TVariavel &represa = AddVariable(Editor, 100, 100, "Represa");
  TVariavel &rio = AddVariable(Editor, 300, 100, "Rio");
  TVariavel &comporta = AddVariable(Editor, 300, 300, "Comporta");
  std::vector<TFeedbackLoop> loops;
};

TEST_F(WorkedExample, ScoresAndTheSwitchAreThoseWorkedByHand) {
  TLoopScores scores(Editor, loops);
  SetTick(1.0L, 0.5L);
  scores.Start();
  struct Row {
    Extended Represa, Comporta;
    double R1, B1; // loop scores
    int Dominant;
  };
  // R1 = 0.2 |dS| / |D|; B1 = -0.2 C(t-1) |dS| / |D|; D = dS(t) - dS(t-1), dS(0) = 0.
  const Row rows[] = {
      {1.1L, 0.8L, 0.2, -0.1, 0},
      {1.3L, 1.25L, 0.4, -0.32, 0},
      {1.4L, 2.0L, 0.2, -0.25, 1},
  };
  for (const Row &row : rows) {
    SetTick(row.Represa, row.Comporta);
    scores.Tick();
    EXPECT_NEAR(scores.Scores()[0], row.R1, 1e-12);
    EXPECT_NEAR(scores.Scores()[1], row.B1, 1e-12);
    const double sum = std::fabs(row.R1) + std::fabs(row.B1);
    EXPECT_NEAR(scores.Relative()[0], row.R1 / sum, 1e-12);
    EXPECT_NEAR(scores.Relative()[1], row.B1 / sum, 1e-12);
    EXPECT_EQ(scores.Dominant(), row.Dominant);
  }
  // Tick 3 by hand: 0.2 / 0.45 and -0.25 / 0.45.
  EXPECT_NEAR(scores.Relative()[0], 0.4444444444444444, 1e-12);
  EXPECT_NEAR(scores.Relative()[1], -0.5555555555555556, 1e-12);
}

TEST_F(WorkedExample, NoChangeScoresZero) {
  TLoopScores scores(Editor, loops);
  SetTick(1.0L, 0.5L);
  scores.Start();
  scores.Tick();
  EXPECT_EQ(scores.Scores(), std::vector<double>({0.0, 0.0}));
  EXPECT_EQ(scores.Relative(), std::vector<double>({0.0, 0.0}));
  EXPECT_EQ(scores.Dominant(), -1);
  // A steady change: the net flow does not change after the first tick, so D = 0.
  SetTick(1.1L, 0.5L);
  scores.Tick();
  EXPECT_NE(scores.Scores()[0], 0.0);
  SetTick(1.2L, 0.5L);
  scores.Tick();
  EXPECT_EQ(scores.Relative(), std::vector<double>({0.0, 0.0}));
}

// Whole runs: the values come from the animation itself.
class LoopRun : public EditorTest, public ::testing::WithParamInterface<TMethod> {
protected:
  LoopRun() { Editor.Run.SetMethod(GetParam()); }

  // Runs `ticks` ticks and calls `check` after each with the tick number.
  template <class Check> void Run(TLoopScores &scores, int ticks, Check check) {
    Editor.Run.Resume();
    scores.Start();
    for (int t = 1; t <= ticks; ++t) {
      Editor.Step();
      scores.Tick();
      check(t);
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Methods, LoopRun, ::testing::Values(TMethod::Euler, TMethod::RungeKutta),
                         [](const auto &info) {
                           return info.param == TMethod::Euler ? "Euler" : "RungeKutta";
                         });

struct TwoVariableLoop {
  const char *Name;
  bool SameBack; // the rate relationship back into the stock
  double Sign;   // the relative score while the stock changes
  bool SelfChange;
};

TEST_P(LoopRun, ALoneLoopScoresItsSignWholeWhileItChanges) {
  const TwoVariableLoop cases[] = {
      {"reinforcing", true, 1.0, false},
      {"balancing", false, -1.0, false},
      {"growing by itself", true, 1.0, true},
  };
  for (const TwoVariableLoop &c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.Clear();
    auto &stock = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 100, "Estoque");
    stock.Level = 0.3;
    std::vector<TFeedbackLoop> loops;
    if (c.SelfChange) {
      stock.SelfChangeRate = 0.0005; // about 5 % a tick
      stock.SelfChangeDecreases = false;
      loops.push_back(Loop({0}, {}, TLoopPolarity::Reinforcing, "R1", true));
    } else {
      auto &aux = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100, "Aux");
      AddRelationship(Editor, stock, aux, 2);
      AddRelationship(Editor, aux, stock, 1, c.SameBack);
      loops.push_back(Loop({0, 1}, {0, 1}, TLoopPolarity::Undetermined, "U1"));
    }
    TLoopScores scores(Editor, loops);
    int changing = 0, still = 0;
    Run(scores, 400, [&](int) {
      if (stock.Value != stock.PreviousValue) {
        ++changing;
        EXPECT_DOUBLE_EQ(scores.Relative()[0], c.Sign) << stock.Value;
        EXPECT_EQ(scores.Dominant(), 0);
      } else {
        ++still;
        EXPECT_EQ(scores.Relative()[0], 0.0);
      }
    });
    EXPECT_GT(changing, 10);
    // The reinforcing ones run into the limit of 6 and stop there.
    if (c.Sign > 0) {
      EXPECT_GT(still, 10);
    }
  }
}

TEST_P(LoopRun, LoopsSharingAVariableShareTheWholeAndSeparateOnesDoNot) {
  // Represa grows by itself and drains through Rio: one group of two loops. Lago, on its
  // own, decays by itself: a group of its own.
  auto &represa = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 100, "Represa");
  auto &rio = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100, "Rio");
  auto &lago = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 300, "Lago");
  represa.Level = 0.2;
  represa.SelfChangeRate = 0.001; // 0.1 x itself a tick, against a drain of 0.05
  represa.SelfChangeDecreases = false;
  lago.Level = 0.9;
  lago.SelfChangeRate = 0.001;
  AddRelationship(Editor, represa, rio, 2);
  AddRelationship(Editor, rio, represa, 1, false, 0.5);
  const std::vector<TFeedbackLoop> loops = {
      Loop({0}, {}, TLoopPolarity::Reinforcing, "R1", true),
      Loop({2}, {}, TLoopPolarity::Balancing, "B1", true),
      Loop({0, 1}, {0, 1}, TLoopPolarity::Balancing, "B2"),
  };
  TLoopScores scores(Editor, loops);
  EXPECT_EQ(scores.Groups(), std::vector<int>({0, 1, 0}));
  int counted = 0;
  Run(scores, 60, [&](int) {
    const auto &rel = scores.Relative();
    if (represa.Value != represa.PreviousValue) {
      ++counted;
      EXPECT_NEAR(std::fabs(rel[0]) + std::fabs(rel[2]), 1.0, 1e-12);
      EXPECT_GT(rel[0], 0.0);
      EXPECT_LT(rel[2], 0.0);
    }
    EXPECT_DOUBLE_EQ(rel[1], -1.0);
  });
  EXPECT_GT(counted, 40);
}

// A press brings the variable pressed to the end of the drawing order; the scores keep
// reading the variables their loops name: a run with presses scores as one without.
TEST_P(LoopRun, APressDuringTheRunKeepsEachLoopOnItsVariables) {
  auto &represa = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 100, "Represa");
  auto &rio = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100, "Rio");
  auto &lago = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 300, "Lago");
  represa.SelfChangeRate = 0.001;
  represa.SelfChangeDecreases = false;
  lago.SelfChangeRate = 0.001;
  AddRelationship(Editor, represa, rio, 2);
  AddRelationship(Editor, rio, represa, 1, false, 0.5);
  const TLoopList list = FindFeedbackLoops(Editor);
  ASSERT_EQ(list.Loops.size(), 3u); // B1 Lago, R1 Represa, B2 Represa -> Rio
  auto press = [&](const TObjGrafico *pressed) {
    Editor.DownX = pressed->X;
    Editor.DownY = pressed->Y;
    Editor.PressTarget = const_cast<TObjGrafico *>(pressed);
    Editor.SelectAt();
    Editor.PressTarget = nullptr;
    Editor.ClearSelection();
  };
  std::vector<std::vector<double>> runs[2];
  for (int pressing = 0; pressing < 2; ++pressing) {
    represa.SetLevel(0.2);
    rio.SetLevel(0);
    lago.SetLevel(0.9);
    TLoopScores scores(Editor, list.Loops);
    Run(scores, 40, [&](int t) {
      runs[pressing].push_back(scores.Relative());
      if (pressing && t == 10) { // Represa, then the link back into it, to their lists' ends
        press(&represa);
        press(Editor.Relationships[1].get());
        ASSERT_EQ(Editor.Variables.back().get(), &represa);
        ASSERT_EQ(Editor.Relationships.back()->Target, &represa);
      }
    });
    Editor.Run.Stop();
  }
  EXPECT_EQ(runs[1], runs[0]);
  for (std::size_t t = 0; t < runs[1].size(); ++t) {
    SCOPED_TRACE(t + 1);
    EXPECT_DOUBLE_EQ(runs[1][t][0], -1.0); // Lago, alone, decays by itself
    EXPECT_GT(runs[1][t][1], 0.0);
    EXPECT_NEAR(runs[1][t][1] - runs[1][t][2], 1.0, 1e-12);
  }
}

// Many loops share their beginnings and are scored together; each must score exactly as
// it does alone, including the loops that pass a link scoring 0 (a source at its limit,
// or standing still) while others move.
TEST_P(LoopRun, EveryLoopScoresAsItDoesAlone) {
  auto &a = AddVariable(Editor, 100, 100, "A"); // stored at 0 when it goes negative
  auto &b = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 200, 100, "B");
  auto &c = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100, "C");
  auto &d = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 200, "D");
  auto &e = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 200, 200, "E");
  auto &f = AddVariable<TVariableClass::OnOff>(Editor, 300, 200, "F");
  a.Level = 0.1;
  b.Level = -0.3;
  c.Level = 0.5;
  c.SelfChangeRate = 0.001;
  c.SelfChangeDecreases = false;
  e.CombinationMode = TCombination::Product;
  f.Level = 0.6;
  std::vector<TVariavel *> all = {&a, &b, &c, &d, &e, &f};
  const int kinds[] = {1, 1, 1, 2, 2, 1}; // rate into A, B, C and F; proportion into D, E
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = 0; j < all.size(); ++j)
      if (i != j && (i + 2 * j) % 7 != 3)
        AddRelationship(Editor, *all[i], *all[j], kinds[j], (i * j + i) % 2 == 0,
                        0.1 + 0.05 * double((i + j) % 3));
  const TLoopList list = FindFeedbackLoops(Editor);
  ASSERT_GT(list.Loops.size(), 100u);
  TLoopScores together(Editor, list.Loops);
  std::vector<TLoopScores> alone;
  for (const TFeedbackLoop &loop : list.Loops)
    alone.emplace_back(Editor, std::vector<TFeedbackLoop>{loop});
  Editor.Run.Resume();
  together.Start();
  for (TLoopScores &one : alone)
    one.Start();
  int differ = 0, zero = 0, moving = 0;
  for (int t = 1; t <= 60; ++t) {
    Editor.Step();
    together.Tick();
    std::vector<double> groupSums(list.Loops.size(), 0.0);
    for (std::size_t i = 0; i < alone.size(); ++i) {
      alone[i].Tick();
      const double score = together.Scores()[i];
      differ += score != alone[i].Scores()[0];
      (score == 0 ? zero : moving) += 1;
      groupSums[together.Groups()[i]] += std::fabs(together.Relative()[i]);
    }
    for (double sum : groupSums)
      EXPECT_TRUE(sum == 0 || std::fabs(sum - 1) < 1e-12) << sum << " at tick " << t;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(zero, 1000);
  EXPECT_GT(moving, 1000) << list.Loops.size() << " loops";
}

// Represa grows by 0.2 x itself per tick and drains by 0.1 x Rio x Comporta per tick, while
// Comporta grows by a constant 0.1 per tick from 0: the drain's score over the growth's is
// about C(t-1) / 2, so the balancing loop takes over once Comporta passes 2, near tick 20.
TEST_P(LoopRun, DominanceSwitchesWhereTheRatioOfTheFlowsSaysSo) {
  auto &represa = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 100, 100, "Represa");
  auto &rio = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 100, "Rio");
  auto &comporta = AddVariable<TVariableClass::ContinuousAnyValue>(Editor, 300, 300, "Comporta");
  auto &motor = AddVariable<TVariableClass::OnOff>(Editor, 500, 300, "Motor");
  represa.Level = 0.1;
  represa.SelfChangeRate = 0.002;
  represa.SelfChangeDecreases = false;
  rio.CombinationMode = TCombination::Product;
  motor.EffectWhenOn = TOnOffOutput::Strong;
  motor.Level = 0.5;
  AddRelationship(Editor, represa, rio, 2);
  AddRelationship(Editor, comporta, rio, 2);
  AddRelationship(Editor, rio, represa, 1, false);
  AddRelationship(Editor, motor, comporta, 1);
  const std::vector<TFeedbackLoop> loops = {
      Loop({0}, {}, TLoopPolarity::Reinforcing, "R1", true),
      Loop({0, 1}, {0, 2}, TLoopPolarity::Balancing, "B1"),
  };
  TLoopScores scores(Editor, loops);
  int switchTick = 0;
  Run(scores, 40, [&](int t) {
    if (t < 3)
      return;
    // Comporta at the end of tick t-1 is 0.1 (t-1).
    const double expected = 2 / (2 + 0.1 * (t - 1));
    EXPECT_NEAR(scores.Relative()[0], expected, 0.02) << t;
    if (!switchTick && scores.Dominant() == 1)
      switchTick = t;
  });
  // R1 below a half: 2 / (2 + 0.1 (t - 1)) < 0.5 from t - 1 > 20 (tie at t = 21).
  EXPECT_GE(switchTick, 21);
  EXPECT_LE(switchTick, 22);
}

} // namespace
} // namespace causim::test
