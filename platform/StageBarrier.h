// A reusable barrier whose completion step runs once per phase, under the lock, before any
// waiting thread goes on. A plain mutex and condition variable: libstdc++ 12's spinning
// std::barrier was seen to leave threads waiting on different phases for good.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>

namespace causim {

template <class Completion> class TStageBarrier {
public:
  TStageBarrier(std::ptrdiff_t count, Completion completion)
      : count_(count), completion_(std::move(completion)) {}

  void arrive_and_wait() {
    std::unique_lock lock(mutex_);
    const std::uint64_t phase = phase_;
    if (++arrived_ == count_) {
      completion_();
      arrived_ = 0;
      ++phase_;
      lock.unlock();
      wake_.notify_all();
      return;
    }
    wake_.wait(lock, [&] { return phase_ != phase; });
  }

private:
  std::mutex mutex_;
  std::condition_variable wake_;
  const std::ptrdiff_t count_;
  std::ptrdiff_t arrived_ = 0;
  std::uint64_t phase_ = 0;
  Completion completion_;
};

} // namespace causim
