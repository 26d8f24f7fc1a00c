// The run's values and ticks as TRunController keeps them: one writer per value, the host
// told of each change, the clock counting ticks, and the listeners told of a run's start,
// ticks and stop in their order.
#include "EditorFixture.h"

#include "editor/ResultsStore.h"
#include "editor/RunListener.h"

#include <algorithm>
#include <limits>
#include <string>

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
  Run.StopListening(Editor.Results);
  Run.Tick();
  EXPECT_EQ(Run.Clock(), 1);
  EXPECT_EQ(Editor.Results.Live().Rows(), 1u) << "only the zeroing's row";

  // The clock stops at its largest value instead of overflowing.
  const long long most = std::numeric_limits<long long>::max();
  Run.SetClock(most, std::to_string(most));
  Run.Tick();
  EXPECT_EQ(Run.Clock(), most);
}

// Notes what it hears, under its name, with the clock it was given.
class NotingListener : public TRunListener {
public:
  NotingListener(std::string name, std::vector<std::string> &notes)
      : name_(std::move(name)), notes_(notes) {}
  void RunStarted(const TEditor &, long long tick) override {
    notes_.push_back(name_ + " start " + std::to_string(tick));
  }
  void RunTicked(const TEditor &editor, long long tick) override {
    notes_.push_back(name_ + " tick " + std::to_string(tick) + " " +
                     std::to_string(editor.Run.Clock()));
  }
  void RunStopped(const TEditor &editor) override {
    notes_.push_back(name_ + " stop " +
                     (editor.Run.State() == TRunState::Editing ? "editing" : "?"));
  }

private:
  std::string name_;
  std::vector<std::string> &notes_;
};

// Start, every tick and Stop reach each listener once, in the order they were added, after
// the controller's own change; a hold and its release are no start.
TEST_F(RunControllerTest, ListenersHearStartTicksAndStopInTheirOrder) {
  std::vector<std::string> notes;
  NotingListener first("a", notes), second("b", notes), gone("c", notes);
  Run.StopListening(Editor.Results);
  Run.Listen(first);
  Run.Listen(gone);
  Run.Listen(second);
  Run.Listen(first);
  Run.StopListening(gone);
  EXPECT_TRUE(Run.Listening(first));
  EXPECT_FALSE(Run.Listening(gone));
  AddVariable(Editor, 100, 100, "Lago");
  Run.SetClock(7, "7");
  Run.Start();
  Run.Tick();
  Run.Hold();
  Run.Resume();
  Run.Tick();
  Run.Stop();
  EXPECT_EQ(notes, (std::vector<std::string>{"a start 7", "b start 7", "a tick 8 8", "b tick 8 8",
                                             "a tick 9 9", "b tick 9 9", "a stop editing",
                                             "b stop editing"}));
  EXPECT_TRUE(Editor.Results.Live().Empty()) << "the results were no longer listening";
}

} // namespace
} // namespace causim::test
