// The level keys: Page Up and Page Down step a level or a threshold by 0.05, Home and End go
// to the ends of the variable's scale, each press one undo step, during an animation too.
#include "EditorFixture.h"

#include "editor/EditRecorder.h"
#include "editor/KeyboardEditing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace causim::test {
namespace {

using Kind = TVariableClass;

std::unique_ptr<TVariavel> Make(Kind kind) {
  return std::make_unique<TVariavel>(kind);
}

struct KeyCase {
  const char *Name;
  Kind Class;
  bool Threshold;
  double Start;
  TLevelKey Key;
  bool Changes;
  double Expected;
};

const KeyCase kKeys[] = {
    {"StepUp", Kind::Continuous, false, 0.5, TLevelKey::StepUp, true, 0.55},
    {"StepDown", Kind::Continuous, false, 0.5, TLevelKey::StepDown, true, 0.45},
    {"Lowest", Kind::Continuous, false, 0.5, TLevelKey::Lowest, true, 0.0},
    {"Highest", Kind::Continuous, false, 0.5, TLevelKey::Highest, true, 1.0},
    {"StepUpStopsAtTheTop", Kind::Continuous, false, 0.98, TLevelKey::StepUp, true, 1.0},
    {"StepUpAtTheTop", Kind::Continuous, false, 1.0, TLevelKey::StepUp, false, 1.0},
    {"StepDownAtTheBottom", Kind::Continuous, false, 0.0, TLevelKey::StepDown, false, 0.0},
    {"AnyValueGoesBelowZero", Kind::ContinuousAnyValue, false, 0.0, TLevelKey::StepDown, true,
     -0.05},
    {"AnyValueLowest", Kind::ContinuousAnyValue, false, 0.3, TLevelKey::Lowest, true, -1.0},
    {"AnyValueStopsAtMinusOne", Kind::ContinuousAnyValue, false, -0.98, TLevelKey::StepDown, true,
     -1.0},
    {"OnOffLevel", Kind::OnOff, false, 0.2, TLevelKey::StepUp, true, 0.25},
    {"Threshold", Kind::OnOff, true, 0.5, TLevelKey::StepUp, true, 0.55},
    {"ThresholdHighest", Kind::OnOff, true, 0.5, TLevelKey::Highest, true, 1.0},
    {"ThresholdLowestPositive", Kind::OnOff, true, 0.5, TLevelKey::Lowest, true, 0.0},
    {"ThresholdLowestAnyValue", Kind::OnOffAnyValue, true, 0.5, TLevelKey::Lowest, true, -1.0},
    {"NoThresholdOnAContinuous", Kind::Continuous, true, 0.3, TLevelKey::StepUp, false, 0.3},
};

class LevelKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LevelKeyTest, SetsWithinTheScale) {
  const KeyCase &c = GetParam();
  std::unique_ptr<TVariavel> v = Make(c.Class);
  TVariavel *onOff = v->IsOnOff() ? v.get() : nullptr;
  v->SetLevel(c.Threshold ? 0.3 : c.Start);
  if (onOff)
    onOff->SetThreshold(c.Threshold ? c.Start : 0.7);
  EXPECT_EQ(SetLevelByKey(*v, c.Key, c.Threshold), c.Changes);
  const Extended changed = c.Threshold && onOff ? onOff->Threshold : v->Level;
  EXPECT_DOUBLE_EQ(static_cast<double>(changed), c.Expected);
  // The other of the two stays.
  if (c.Threshold) {
    EXPECT_DOUBLE_EQ(static_cast<double>(v->Level), 0.3);
  } else if (onOff) {
    EXPECT_DOUBLE_EQ(static_cast<double>(onOff->Threshold), 0.7);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, LevelKeyTest, ::testing::ValuesIn(kKeys),
                         [](const auto &info) { return std::string(info.param.Name); });

// Twenty steps cross the whole scale exactly, without the drift of adding 0.05 twenty times.
TEST(LevelKeySteps, TwentyStepsCrossTheScaleExactly) {
  TVariavel v;
  v.SetLevel(1.0);
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(SetLevelByKey(v, TLevelKey::StepDown, false));
  EXPECT_EQ(static_cast<double>(v.Level), 0.5);
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(SetLevelByKey(v, TLevelKey::StepDown, false));
  EXPECT_EQ(static_cast<double>(v.Level), 0.0);
  EXPECT_FALSE(SetLevelByKey(v, TLevelKey::StepDown, false));
}

class LevelKeyRecorderTest : public EditorTest {
protected:
  LevelKeyRecorderTest() {
    A = &AddVariable(Editor, 100, 150, "A");
    A->SetLevel(0.5);
    Editor.Repaint();
  }

  TEditRecorder Recorder{Editor};
  TVariavel *A;
};

// Editing: one step per press, named as the drag's, which undo takes back; the area shows
// what a repaint of the new level draws.
TEST_F(LevelKeyRecorderTest, EachPressIsOneStepOfTheHistory) {
  std::unique_ptr<TEditStep> step = Recorder.LevelKey(A, TLevelKey::StepUp, false);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->Text(), "mudar nível de A");
  EXPECT_DOUBLE_EQ(static_cast<double>(A->Level), 0.55);
  EXPECT_TRUE(Editor.Run.Modified());
  const std::vector<std::uint32_t> shown(Area.Bits(), Area.Bits() + 600 * 400);
  Editor.Repaint();
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), Area.Bits()));

  step->Undo(Editor);
  EXPECT_DOUBLE_EQ(static_cast<double>(A->Level), 0.5);
  // At the end of the scale a press changes nothing and makes no step.
  A->SetLevel(1.0);
  EXPECT_FALSE(Recorder.LevelKey(A, TLevelKey::Highest, false));
  EXPECT_FALSE(Recorder.LevelKey(nullptr, TLevelKey::StepUp, false));
}

// During an animation the values are taken afresh from the levels, as after dragging the
// mark, and the animation goes on; the press is still a step.
TEST_F(LevelKeyRecorderTest, DuringAnAnimationTheValueFollowsTheLevel) {
  Editor.Run.Resume();
  EXPECT_DOUBLE_EQ(static_cast<double>(A->Value), std::log(1.5 / 0.5));
  std::unique_ptr<TEditStep> step = Recorder.LevelKey(A, TLevelKey::StepUp, false);
  EXPECT_TRUE(step);
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
  EXPECT_DOUBLE_EQ(static_cast<double>(A->Level), 0.55);
  EXPECT_DOUBLE_EQ(static_cast<double>(A->Value), std::log(1.55 / 0.45));
  Ticks(1); // the animation carries on from there
  EXPECT_EQ(Editor.Run.State(), TRunState::Animating);
}

// While the pointer holds an object the keys wait: one edit at a time.
TEST_F(LevelKeyRecorderTest, NotWhileThePointerHoldsAnObject) {
  Recorder.MouseDown(A->X, A->Y);
  ASSERT_EQ(Editor.Mode, TMode::Pressed);
  EXPECT_FALSE(Recorder.LevelKey(A, TLevelKey::StepUp, false));
  EXPECT_DOUBLE_EQ(static_cast<double>(A->Level), 0.5);
  Recorder.MouseUp();
  EXPECT_TRUE(Recorder.LevelKey(A, TLevelKey::StepUp, false));
}

} // namespace
} // namespace causim::test
