// What a run feeds: each consumer of a run (the results, and whatever follows its ticks)
// implements this and is registered with TRunController, which tells every listener, in
// the order they were registered, of the run's start, each tick and its stop.
#pragma once

namespace causim {

class TEditor;

class TRunListener {
public:
  virtual ~TRunListener() = default;
  // Right after "Animar": the levels shown, the clock at `tick`.
  virtual void RunStarted(const TEditor &editor, long long tick) = 0;
  // After a tick shown; the clock shows `tick`.
  virtual void RunTicked(const TEditor &editor, long long tick) = 0;
  // After "Parar" (or the end of a headless run): the model drawn for editing again.
  virtual void RunStopped(const TEditor &editor) = 0;
};

} // namespace causim
