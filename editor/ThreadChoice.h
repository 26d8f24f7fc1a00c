// Whether a tick of a large model is split between threads, decided by timing ticks both
// ways. Splitting pays only where the cores pass freshly written values to each other fast
// and are free: on two cores that share a cache a stage of a few thousand variables halves,
// while on cores far apart, or with another program holding one of them, every one of a
// tick's hundreds of stages waits and the tick takes longer than on one thread. Neither is
// known from the model, so the kernel tries both now and then and keeps the faster.
#pragma once

#include <chrono>

namespace causim {

class TThreadChoice {
public:
  // Ticks timed each way before choosing, and ticks run on the choice before trying again
  // (the machine's load changes while an animation runs).
  static constexpr int kTrialsEach = 3;
  static constexpr int kKeepFor = 250;

  // `many` is the number of threads to try against one.
  void Reset(int many);
  int ThreadsForNextTick() const;
  // The wall-clock time of the tick just run on ThreadsForNextTick() threads.
  void Record(std::chrono::nanoseconds took);

private:
  static std::chrono::nanoseconds Median(const std::chrono::nanoseconds (&times)[kTrialsEach]);

  int many_ = 1;
  int chosen_ = 1;
  int tick_ = 0; // within the trials, then within the time kept
  bool trying_ = true;
  std::chrono::nanoseconds one_[kTrialsEach]{};
  std::chrono::nanoseconds split_[kTrialsEach]{};
};

} // namespace causim
