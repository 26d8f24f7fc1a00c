// A fixed set of threads that run one job together and wait for the next: started once,
// so that work split into many short parts pays no thread creation per part.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace causim {

class TWorkerPool {
public:
  // `threads` counts the caller: threads - 1 workers are started.
  explicit TWorkerPool(int threads);
  ~TWorkerPool();
  TWorkerPool(const TWorkerPool &) = delete;
  TWorkerPool &operator=(const TWorkerPool &) = delete;

  int Size() const { return static_cast<int>(workers_.size()) + 1; }

  // Runs job(0) on the calling thread and job(1) .. job(Size() - 1) on the workers, and
  // returns when every part has returned. The job must not throw.
  void Run(const std::function<void(int)> &job);

private:
  void Work(int index);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  const std::function<void(int)> *job_ = nullptr;
  std::uint64_t round_ = 0;
  int running_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

} // namespace causim
