// Workers take the next variant from a shared counter; the caller's thread writes the
// variants in order, each as its rows come. Workers run at most a few variants ahead of the
// writer, and what they make before their turn waits on the disk, so the rows held in
// memory stay bounded however many variants and ticks there are.
#include "cli/SweepRun.h"

#include "cli/SpillFile.h"
#include "cli/VariantRun.h"
#include "editor/ResultsCsv.h"
#include "platform/NumberFormat.h"
#include "platform/UserText.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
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

// The rows of one variant on their way out. The variant the writer is at hands its rows to
// it as they come, a few pieces at a time; one further on keeps them in a file without a
// name until the writer reaches it. So the memory a sweep needs does not grow with its
// ticks nor with its threads.
struct TVariantRows {
  explicit TVariantRows(const std::string &spillFolder) : Spill(spillFolder) {}
  std::deque<std::string> Pieces; // for the writer, once Head
  bool Head = false;              // the writer is at this variant
  bool Spilling = false;          // a piece is on its way into Spill
  bool Done = false;
  TSpillFile Spill;
};

// Pieces of 64 KiB waiting for the writer; a variant that has handed on more waits.
constexpr size_t kMaxPieces = 4;

// Thrown out of a variant whose sweep stopped for another's failure.
struct TSweepStopped {};

void RunVariant(const THeadlessOptions &options, const std::string &model, long long run,
                const std::function<void(std::string &rows)> &hand) {
  TVariantRun variant(options, TPictures::None);
  // The variants already share the cores; the kernel's own split of a large model's tick
  // gives the same values on one thread.
  variant.Editor().PinKernelThreads(1);
  const std::vector<double> values = SweepValuesOf(options.Sweeps, run);
  std::string error;
  if (!variant.Read(model).Ok() || !variant.Apply(options.Sets, options.Sweeps, values, error))
    throw std::runtime_error(Fill(Tr("HeadlessRun", "a variante %1 não pôde ser preparada: %2"),
                                  {std::to_string(run + 1), error}));
  std::string rows;
  variant.Animate(RowPrefix(run, values), &rows, [&] { hand(rows); });
  hand(rows);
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

void RunSweep(const THeadlessOptions &options, const std::string &model,
              const std::string &spillFolder,
              const std::function<void(const std::string &rows)> &write,
              const std::function<void(long long done, long long total)> &progress) {
  const long long total = ShardRunCount(options);
  const int threads = static_cast<int>(std::min<long long>(SweepJobs(options), total));
  const long long ahead = 2LL * threads;

  std::mutex mutex;
  std::condition_variable changed;
  long long next = 0, written = 0;
  std::map<long long, std::unique_ptr<TVariantRows>> live;
  std::exception_ptr failure;
  bool stop = false;

  // A variant's rows, emptied: to the writer when it is at the variant, else to the disk.
  auto hand = [&](TVariantRows &to, std::string &rows) {
    std::unique_lock lock(mutex);
    if (stop)
      throw TSweepStopped();
    if (to.Head) {
      to.Pieces.push_back(std::move(rows));
      changed.notify_all();
      changed.wait(lock, [&] { return stop || to.Pieces.size() < kMaxPieces; });
    } else {
      to.Spilling = true;
      lock.unlock();
      std::exception_ptr spillFailure;
      try {
        to.Spill.Append(rows);
      } catch (...) {
        spillFailure = std::current_exception();
      }
      lock.lock();
      to.Spilling = false;
      changed.notify_all();
      if (spillFailure)
        std::rethrow_exception(spillFailure);
    }
    rows.clear();
  };

  auto work = [&] {
    for (;;) {
      TVariantRows *rows;
      long long run;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || next >= total || next < written + ahead; });
        if (stop || next >= total)
          return;
        run = next++;
        rows = live.emplace(run, std::make_unique<TVariantRows>(spillFolder)).first->second.get();
      }
      changed.notify_all(); // the writer may be waiting for this very variant
      try {
        RunVariant(options, model, ShardRun(options, run),
                   [&](std::string &piece) { hand(*rows, piece); });
        std::lock_guard lock(mutex);
        rows->Done = true;
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!failure)
          failure = std::current_exception();
        stop = true;
      }
      changed.notify_all();
    }
  };

  // Writes variant `written` whole; false when the sweep stopped first.
  auto writeNext = [&] {
    TVariantRows *rows;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock,
                   [&] { return stop || (live.count(written) > 0 && !live[written]->Spilling); });
      if (stop)
        return false;
      rows = live[written].get();
      rows->Head = true;
    }
    rows->Spill.Drain(write);
    for (bool done = false; !done;) {
      std::deque<std::string> pieces;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || !rows->Pieces.empty() || rows->Done; });
        if (stop)
          return false;
        pieces.swap(rows->Pieces);
        done = rows->Done;
      }
      changed.notify_all();
      for (const std::string &piece : pieces)
        write(piece);
    }
    {
      std::lock_guard lock(mutex);
      live.erase(written);
      ++written;
    }
    changed.notify_all();
    return true;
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
    while (written < total && writeNext())
      if (progress)
        progress(written, total);
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace causim
