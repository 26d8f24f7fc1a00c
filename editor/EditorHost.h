// What TEditor needs of the main window: the four environment values that travel in the
// model file, the information message box and the selection tool button. The window
// implements it; headless runs and tests use plain implementations.
#pragma once

#include "editor/DialogPorts.h"

#include <limits>
#include <string>
#include <vector>

namespace causim {

class TEditorHost {
public:
  virtual ~TEditorHost() = default;

  // Environment values written to and read from the model file.
  virtual int MethodNumber() const = 0;         // 1 Euler, 2 Runge-Kutta
  virtual long long Clock() const = 0;          // ticks shown in lTempo
  virtual std::string TimeUnitText() const = 0; // text of cBoxUnidades (UTF-8)
  virtual int TimerInterval() const = 0;        // interval of Relogio, ms

  // MethodNumber with the method check marks: Euler checked exactly for 1, Runge-Kutta
  // exactly for 2.
  virtual void SetMethodNumber(int method) = 0;
  // Clock and the caption of lTempo (the line as the file holds it).
  virtual void SetClock(long long clock, const std::string &caption) = 0;
  virtual void SetTimeUnitText(const std::string &text) = 0;
  virtual void SetTimerInterval(int milliseconds) = 0;

  // An information message box with a single OK button.
  virtual void ShowInformation(const std::string &text) = 0;
  // Show the selection tool button as down, without running its click.
  virtual void ShowSelectionToolDown() = 0;

  // The property dialogs opened by a double click; none where there are no windows.
  virtual TVariableDialogPort *VariableDialog() { return nullptr; }
  virtual TRelationshipDialogPort *RelationshipDialog() { return nullptr; }
};

// The clock after one more tick. It counts in 64 bits, as the model file holds it (a file
// from before, with a 32-bit clock, reads and writes the same bytes); at its largest value
// it stops instead of overflowing: 9,223,372,036,854,775,807 ticks are out of any run's
// reach, but a file may say so.
inline long long NextClock(long long clock) {
  return clock < std::numeric_limits<long long>::max() ? clock + 1 : clock;
}

// A host that keeps the environment values in fields and records what it was asked to
// show: headless runs and tests.
class TPlainEditorHost : public TEditorHost {
public:
  int MethodNumber() const override { return Method; }
  long long Clock() const override { return ClockTicks; }
  std::string TimeUnitText() const override { return TimeUnit; }
  int TimerInterval() const override { return Interval; }
  void SetMethodNumber(int method) override { Method = method; }
  void SetClock(long long clock, const std::string &caption) override {
    ClockTicks = clock;
    ClockCaption = caption;
  }
  void SetTimeUnitText(const std::string &text) override { TimeUnit = text; }
  void SetTimerInterval(int milliseconds) override { Interval = milliseconds; }
  void ShowInformation(const std::string &text) override { Messages.push_back(text); }
  void ShowSelectionToolDown() override { ++SelectionToolShown; }

  int Method = 2;
  long long ClockTicks = 0;
  std::string ClockCaption = "0";
  std::string TimeUnit = "segundos";
  int Interval = 1;
  std::vector<std::string> Messages;
  int SelectionToolShown = 0;
};

} // namespace causim
