// The animation as the window and the headless runs drive it alike: the method, the clock,
// the timer's interval and the time unit (the values that travel in the model file),
// starting and ticking with the results recorded, and whether the model was modified. Each
// value has this one writer. The host is told of every change to the method, clock, unit
// and interval, and of the modified state when it turns, so that a window can show it.
#pragma once

#include <string>

namespace causim {

class TEditor;
class TEditorHost;

enum class TMethod : int { RungeKutta = 0, Euler = 1 };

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

  // Whether Start and Tick record the plotted values into the editor's results (they do
  // unless a headless run has no use for them).
  bool Recording() const { return recording_; }
  void SetRecording(bool recording) { recording_ = recording; }

  // Whether the model differs from its file. Edits, starting the animation (so every run of
  // ticks), zeroing the values, a recovered autosave copy and an undo or redo away from the
  // history's clean point set it; reaching that point again, opening, saving and a new model
  // clear it.
  bool Modified() const { return modified_; }
  void SetModified(bool modified);

  // "Animar": the animation starts (again) from the levels shown, remembering them for
  // "Reinicializar".
  void Start();
  // One tick shown, counted on the clock and recorded.
  void Tick();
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
  bool recording_ = true;
  bool modified_ = false;
};

} // namespace causim
