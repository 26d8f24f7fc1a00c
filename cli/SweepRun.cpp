// Workers take the next variant from a shared counter; the caller's thread writes the
// finished ones in order. Workers run at most a few variants ahead of the writer, so the
// rows held in memory stay bounded however many variants there are.
#include "cli/SweepRun.h"

#include "cli/VariantRun.h"
#include "editor/ResultsCsv.h"
#include "platform/NumberFormat.h"
#include "platform/UserText.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace causim {

namespace {

std::string RowPrefix(long long run, const std::vector<double> &values) {
  std::string prefix = std::to_string(run + 1) + ',';
  for (double value : values)
    prefix += FormatRealC17(value) + ',';
  return prefix;
}

std::string RunVariant(const THeadlessOptions &options, const std::vector<std::string> &model,
                       long long run) {
  TVariantRun variant(options, TPictures::None);
  // The variants already share the cores; the kernel's own split of a large model's tick
  // gives the same values on one thread.
  variant.Editor().PinTickPath({.Kernel = true, .Threads = 1});
  const std::vector<double> values = SweepValuesOf(options.Sweeps, run);
  std::string error;
  if (!variant.Read(model).Ok() || !variant.Apply(options.Sets, options.Sweeps, values, error))
    throw std::runtime_error(Fill(Tr("HeadlessRun", "a variante %1 não pôde ser preparada: %2"),
                                  {std::to_string(run + 1), error}));
  std::string rows;
  variant.Animate(RowPrefix(run, values), &rows, nullptr);
  return rows;
}

} // namespace

long long SweepRunCount(const std::vector<TSweep> &sweeps) {
  long long count = 1;
  for (const TSweep &s : sweeps)
    count *= s.Count;
  return count;
}

std::vector<double> SweepValuesOf(const std::vector<TSweep> &sweeps, long long run) {
  std::vector<double> values(sweeps.size());
  for (size_t i = sweeps.size(); i-- > 0;) {
    const long long index = run % sweeps[i].Count;
    run /= sweeps[i].Count;
    values[i] = sweeps[i].Value(static_cast<int>(index));
  }
  return values;
}

long long ShardRunCount(const THeadlessOptions &options) {
  const long long first = options.Shard.Index - 1;
  const long long total = SweepRunCount(options.Sweeps);
  return first < total ? (total - first + options.Shard.Count - 1) / options.Shard.Count : 0;
}

long long ShardRun(const THeadlessOptions &options, long long i) {
  return options.Shard.Index - 1 + i * options.Shard.Count;
}

std::string SweepColumns(const std::vector<TSweep> &sweeps) {
  std::string columns = "run,";
  for (const TSweep &s : sweeps)
    columns += CsvField("set:" + s.Parameter.Text) + ',';
  return columns;
}

int SweepJobs(const THeadlessOptions &options) {
  return options.Jobs > 0 ? options.Jobs
                          : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RunSweep(const THeadlessOptions &options, const std::vector<std::string> &model,
              const std::function<void(const std::string &rows)> &write,
              const std::function<void(long long done, long long total)> &progress) {
  const long long total = ShardRunCount(options);
  const int threads = static_cast<int>(std::min<long long>(SweepJobs(options), total));
  const long long ahead = 2LL * threads;

  std::mutex mutex;
  std::condition_variable changed;
  long long next = 0, written = 0;
  std::map<long long, std::string> finished;
  std::exception_ptr failure;
  bool stop = false;

  auto work = [&] {
    for (;;) {
      long long run;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || next >= total || next < written + ahead; });
        if (stop || next >= total)
          return;
        run = next++;
      }
      try {
        std::string rows = RunVariant(options, model, ShardRun(options, run));
        std::lock_guard lock(mutex);
        finished.emplace(run, std::move(rows));
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!failure)
          failure = std::current_exception();
        stop = true;
      }
      changed.notify_all();
    }
  };

  std::vector<std::thread> pool;
  auto finish = [&] {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    for (std::thread &t : pool)
      t.join();
    pool.clear();
  };
  try {
    for (int i = 0; i < threads; ++i)
      pool.emplace_back(work);
    while (written < total) {
      std::string rows;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || finished.count(written) > 0; });
        if (finished.count(written) == 0)
          break; // a variant failed
        rows = std::move(finished[written]);
        finished.erase(written);
      }
      write(rows);
      {
        std::lock_guard lock(mutex);
        ++written;
      }
      changed.notify_all();
      if (progress)
        progress(written, total);
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace causim
