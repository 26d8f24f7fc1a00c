// The run's values, its state, and the start, hold, tick and stop of a run and zeroing of the
// clock.
#include "editor/RunController.h"

#include "editor/EditorHost.h"
#include "editor/ResultsStore.h"
#include "editor/RunListener.h"
#include "editor/uEditor.h"

#include <algorithm>

namespace causim {

// The enumerators' own values differ from these numbers (RungeKutta is 0 but gives 2), so a cast
// cannot replace this mapping.
int MethodFileNumber(TMethod method) {
  return method == TMethod::Euler ? 1 : 2;
}

void TRunController::Show(TRunValue value) {
  host_.ShowRunValue(value);
}

void TRunController::SetMethod(TMethod method) {
  // Both fields change before Show, so a host that reads them back during the call sees a matching
  // pair.
  method_ = method;
  methodNumber_ = MethodFileNumber(method);
  Show(TRunValue::Method);
}

void TRunController::SetMethodNumber(int number) {
  methodNumber_ = number;
  if (number == MethodFileNumber(TMethod::Euler))
    method_ = TMethod::Euler;
  else if (number == MethodFileNumber(TMethod::RungeKutta))
    method_ = TMethod::RungeKutta;
  Show(TRunValue::Method);
}

void TRunController::SetClock(long long ticks, const std::string &caption) {
  clock_ = ticks;
  clockCaption_ = caption;
  Show(TRunValue::Clock);
}

void TRunController::SetTimeUnit(const std::string &stored) {
  timeUnit_ = stored;
  Show(TRunValue::TimeUnit);
}

void TRunController::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Show(TRunValue::Interval);
}

// Every tick sets it: the host hears only of a turn.
void TRunController::SetModified(bool modified) {
  if (modified_ == modified)
    return;
  modified_ = modified;
  Show(TRunValue::Modified);
}

void TRunController::Listen(TRunListener &listener) {
  // Compared by address; a second entry for the same listener would have it told twice of each
  // event.
  if (!Listening(listener))
    listeners_.push_back(&listener);
}

void TRunController::StopListening(TRunListener &listener) {
  std::erase(listeners_, &listener);
}

bool TRunController::Listening(const TRunListener &listener) const {
  return std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end();
}

void TRunController::Start() {
  // Resume comes first, so the state is already Animating when the listeners hear of the start.
  Resume();
  editor_.SaveValuesBeforeAnimation();
  // A listener must not add or remove listeners from inside its callback: that would invalidate
  // this loop's iterators, as in Tick and Stop.
  for (TRunListener *listener : listeners_)
    listener->RunStarted(editor_, clock_);
}

void TRunController::Hold() {
  if (state_ != TRunState::Animating)
    return;
  editor_.ShowAnimationStart();
  state_ = TRunState::Held;
}

// Unlike Hold, this checks no state: Start comes through here from editing, and a held run goes on
// through it.
void TRunController::Resume() {
  editor_.ShowAnimationStart();
  state_ = TRunState::Animating;
}

void TRunController::Stop() {
  editor_.DrawAll();
  state_ = TRunState::Editing;
  for (TRunListener *listener : listeners_)
    listener->RunStopped(editor_);
}

void TRunController::Tick() {
  // The step precedes the count, so listeners get the new values together with the tick number
  // that produced them.
  editor_.Step();
  const long long next = NextClock(clock_);
  SetClock(next, std::to_string(next));
  for (TRunListener *listener : listeners_)
    listener->RunTicked(editor_, clock_);
}

void TRunController::ZeroClock() {
  // The clock is zeroed before the results restart; of the listeners, only the results are told.
  SetClock(0, "0");
  editor_.Results.ZeroClock(editor_);
}

} // namespace causim
