// The animation as the window and the headless runs drive it alike: the method, the clock,
// the timer's interval and the time unit (the values that travel in the model file),
// the run's state, starting, holding, resuming, ticking with the results recorded and
// stopping, and whether the model was modified. Each value has this one writer. The host is told of
// every change to the method, clock, unit and interval, and of the modified state when it turns, so
// that a window can show it.
#pragma once

#include <string>
#include <vector>

namespace causim {

class TEditor;
class TEditorHost;
class TRunListener;

enum class TMethod : int { RungeKutta = 0, Euler = 1 };

// Editing: no run; Animating: the ticks go on; Held: a press during a run, the ticks wait
// for the release.
enum class TRunState { Animating = 0, Editing = 1, Held = 2 };

// A method's number in the model file and the window's check marks: 1 Euler, 2
// Runge-Kutta; any other number names neither.
int MethodFileNumber(TMethod method);

// Which value changed, for TEditorHost::ShowRunValue.
enum class TRunValue { Method, Clock, TimeUnit, Interval, Modified };
inline constexpr int kRunValueCount = static_cast<int>(TRunValue::Modified) + 1;

class TRunController {
public:
  TRunController(TEditor &editor, TEditorHost &host) : editor_(editor), host_(host) {}
  TRunController(const TRunController &) = delete;
  TRunController &operator=(const TRunController &) = delete;

  // The method the ticks use, and its number as the file holds it. A number that names
  // no method is kept for the file and leaves the method as it was.
  TMethod Method() const { return method_; }
  int MethodNumber() const { return methodNumber_; }
  void SetMethod(TMethod method);
  void SetMethodNumber(int number);

  // The ticks counted, and the clock's caption (the line as the file holds it; after a
  // tick, the count).
  long long Clock() const { return clock_; }
  const std::string &ClockCaption() const { return clockCaption_; }
  void SetClock(long long ticks, const std::string &caption);

  // The unit as stored in the file (TimeUnits.h).
  const std::string &TimeUnit() const { return timeUnit_; }
  void SetTimeUnit(const std::string &stored);

  // Milliseconds between the window's ticks.
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  // The consumers of the run, told of Start, Tick and Stop in the order they were added;
  // the editor's results are the first, from the editor's making. Adding a listener
  // already there, or removing one that is not, changes nothing. Not owned: a listener
  // is removed before it goes.
  void Listen(TRunListener &listener);
  void StopListening(TRunListener &listener);
  bool Listening(const TRunListener &listener) const;

  // Whether the model differs from its file. Edits, starting the animation (so every run of
  // ticks), zeroing the values, a recovered autosave copy and an undo or redo away from the
  // history's clean point set it; reaching that point again, opening, saving and a new model
  // clear it.
  bool Modified() const { return modified_; }
  void SetModified(bool modified);

  TRunState State() const { return state_; }

  // "Animar": the animation starts (again) from the levels shown, remembering them for
  // "Reinicializar"; the listeners are told.
  void Start();
  // A press during the run: the selection goes, the model is drawn in the run's look and
  // the ticks wait. Does nothing unless animating.
  void Hold();
  // The ticks go on (or begin, from editing) from the levels shown, the structure read
  // afresh; nothing is remembered for "Reinicializar" and no listener is told.
  void Resume();
  // One tick shown, counted on the clock, and told to the listeners.
  void Tick();
  // "Parar": the model is drawn for editing again; the listeners are told.
  void Stop();
  // "Zerar relógio": the clock and the recorded live run start again.
  void ZeroClock();

private:
  void Show(TRunValue value);

  TEditor &editor_;
  TEditorHost &host_;
  TMethod method_ = TMethod::RungeKutta;
  int methodNumber_ = 2;
  long long clock_ = 0;
  std::string clockCaption_ = "0";
  std::string timeUnit_ = "segundos";
  int interval_ = 1;
  TRunState state_ = TRunState::Editing;
  std::vector<TRunListener *> listeners_;
  bool modified_ = false;
};

} // namespace causim
