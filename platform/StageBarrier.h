// A reusable barrier whose completion step runs once per phase, on the last thread to
// arrive, before any waiting thread goes on.
//
// A tick of a large model ends hundreds of stages of a few hundred microseconds each, so the
// waiters first spin on the phase for a short while (a sleeping thread takes tens of
// microseconds to wake, every stage), then sleep on a condition variable so that a waiter
// descheduled on a busy machine does not hold a core. libstdc++ 12's std::barrier was not
// used: it was seen to leave threads waiting on different phases for good.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>

namespace causim {

template <class Completion> class TStageBarrier {
public:
  // How long a waiter spins before it sleeps: longer than the imbalance between the parts
  // of one stage, far shorter than a time slice.
  static constexpr std::chrono::microseconds kSpinFor{50};

  TStageBarrier(std::ptrdiff_t count, Completion completion)
      : count_(count), completion_(std::move(completion)) {}

  void arrive_and_wait() {
    const std::uint64_t phase = phase_.load(std::memory_order_acquire);
    // acq_rel: the last to arrive sees every part's writes before its completion step.
    if (arrived_.fetch_add(1, std::memory_order_acq_rel) + 1 == count_) {
      completion_();
      arrived_.store(0, std::memory_order_relaxed);
      {
        // Under the lock, so a waiter between its check and its sleep cannot miss it.
        std::lock_guard lock(mutex_);
        phase_.store(phase + 1, std::memory_order_release);
      }
      wake_.notify_all();
      return;
    }
    if (SpinUntilPassed(phase))
      return;
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return phase_.load(std::memory_order_acquire) != phase; });
  }

private:
  bool SpinUntilPassed(std::uint64_t phase) const {
    const auto until = std::chrono::steady_clock::now() + kSpinFor;
    for (;;) {
      for (int i = 0; i < 64; ++i) {
        if (phase_.load(std::memory_order_acquire) != phase)
          return true;
        Pause();
      }
      if (std::chrono::steady_clock::now() >= until)
        return false;
    }
  }

  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  const std::ptrdiff_t count_;
  std::atomic<std::ptrdiff_t> arrived_ = 0;
  std::atomic<std::uint64_t> phase_ = 0;
  Completion completion_;
};

} // namespace causim
