// The worker pool: each worker sleeps until the next round, runs its part and reports back.
#include "platform/WorkerPool.h"

namespace causim {

TWorkerPool::TWorkerPool(int threads) {
  for (int i = 1; i < threads; ++i)
    workers_.emplace_back([this, i] { Work(i); });
}

TWorkerPool::~TWorkerPool() {
  {
    // Set under the mutex, so a worker between testing its condition and going to sleep cannot
    // miss the change.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread &t : workers_)
    t.join();
}

void TWorkerPool::Run(const std::function<void(int)> &job) {
  {
    std::lock_guard lock(mutex_);
    // Keeping just the address is enough, because Run does not return until the workers have
    // finished with the job.
    job_ = &job;
    running_ = static_cast<int>(workers_.size());
    ++round_;
  }
  wake_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
}

void TWorkerPool::Work(int index) {
  std::uint64_t seen = 0;
  for (;;) {
    const std::function<void(int)> *job = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
      if (stopping_)
        return;
      // Remembering the round keeps a worker that finishes early from running the same job twice.
      seen = round_;
      job = job_;
    }
    (*job)(index);
    bool last = false;
    {
      std::lock_guard lock(mutex_);
      last = --running_ == 0;
    }
    if (last)
      finished_.notify_one();
  }
}

} // namespace causim
