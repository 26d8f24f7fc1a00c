// The run's values and ticks as TRunController keeps them: one writer per value, the host
// told of each change, the clock counting ticks and the results recorded only when asked.
#include "EditorFixture.h"

#include "editor/ResultsStore.h"

#include <algorithm>
#include <limits>

namespace causim::test {
namespace {

class ShownValues : public TPlainEditorHost {
public:
  void ShowRunValue(TRunValue value) override { Shown.push_back(value); }
  std::vector<TRunValue> Shown;
};

struct RunControllerTest : ::testing::Test {
  ShownValues Host;
  TEditor Editor{Host};
  TRunController &Run = Editor.Run;
};

TEST_F(RunControllerTest, EveryChangeIsShownAndTheMethodFollowsItsNumber) {
  Run.SetMethod(TMethod::Euler);
  EXPECT_EQ(Run.MethodNumber(), 1);
  Run.SetMethodNumber(2);
  EXPECT_EQ(Run.Method(), TMethod::RungeKutta);
  Run.SetMethodNumber(7); // names no method: kept for the file, the method stays
  EXPECT_EQ(Run.MethodNumber(), 7);
  EXPECT_EQ(Run.Method(), TMethod::RungeKutta);
  Run.SetClock(12, "012");
  EXPECT_EQ(Run.ClockCaption(), "012");
  Run.SetTimeUnit("dias");
  Run.SetInterval(250);
  EXPECT_EQ(Host.Shown,
            (std::vector<TRunValue>{TRunValue::Method, TRunValue::Method, TRunValue::Method,
                                    TRunValue::Clock, TRunValue::TimeUnit, TRunValue::Interval}));
}

// Every tick sets the modified state; a window hears only when it turns.
TEST_F(RunControllerTest, TheModifiedStateIsShownWhenItTurns) {
  Run.SetModified(true);
  Run.SetModified(true);
  auto &v = AddVariable(Editor, 100, 100, "Lago");
  v.SelfChangeRate = 0.1;
  Run.Start();
  Run.Tick();
  Run.SetModified(false);
  Run.SetModified(false);
  EXPECT_FALSE(Run.Modified());
  const auto turns = std::count(Host.Shown.begin(), Host.Shown.end(), TRunValue::Modified);
  EXPECT_EQ(turns, 2);
}

TEST_F(RunControllerTest, TicksCountOnTheClockAndAreRecordedOnlyWhenAsked) {
  auto &v = AddVariable(Editor, 100, 100, "Lago");
  v.Level = 0.5L;
  v.SelfChangeRate = 0.1;
  v.SelfChangeDecreases = false;
  Run.SetClock(40, "40");
  Run.Start();
  Run.Tick();
  Run.Tick();
  EXPECT_EQ(Run.Clock(), 42);
  EXPECT_EQ(Run.ClockCaption(), "42");
  EXPECT_GT(v.Level, 0.5L);
  const TRecordedRun &live = Editor.Results.Live();
  ASSERT_EQ(live.Rows(), 3u);
  EXPECT_EQ(live.Tick(0), 40);
  EXPECT_EQ(live.Tick(2), 42);

  Run.ZeroClock();
  EXPECT_EQ(Run.Clock(), 0);
  EXPECT_EQ(Run.ClockCaption(), "0");
  Run.SetRecording(false);
  Run.Tick();
  EXPECT_EQ(Run.Clock(), 1);
  EXPECT_EQ(Editor.Results.Live().Rows(), 1u) << "only the zeroing's row";

  // The clock stops at its largest value instead of overflowing.
  const long long most = std::numeric_limits<long long>::max();
  Run.SetClock(most, std::to_string(most));
  Run.Tick();
  EXPECT_EQ(Run.Clock(), most);
}

} // namespace
} // namespace causim::test
