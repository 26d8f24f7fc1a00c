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

// Runs one variant, handing its rows on; `hand` answers false when the sweep stopped (for
// another variant's failure, or its own rows could not be kept), and the variant ends there.
// The model and every value were checked before the sweep began, so a variant that cannot
// be prepared is the program's own fault.
TResult RunVariant(const THeadlessOptions &options, const std::string &model, long long run,
                   const std::function<bool(std::string &rows)> &hand) {
  TVariantRun variant(options, TPictures::None);
  // The variants already share the cores; the kernel's own split of a large model's tick
  // gives the same values on one thread.
  variant.Editor().PinKernelThreads(1);
  const std::vector<double> values = SweepValuesOf(options.Sweeps, run);
  TResult prepared = variant.Read(model);
  if (prepared.Ok())
    prepared = variant.Apply(options.Sets, options.Sweeps, values);
  if (!prepared.Ok())
    return TResult::Failure(TResultKind::Unexpected,
                            Fill(Tr("HeadlessRun", "a variante %1 não pôde ser preparada: %2"),
                                 {std::to_string(run + 1), prepared.Message()}));
  std::string rows;
  variant.Animate(RowPrefix(run, values), &rows, [&] { return hand(rows); });
  hand(rows);
  return TResult::Success();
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

TResult RunSweep(const THeadlessOptions &options, const std::string &model,
                 const std::string &spillFolder,
                 const std::function<TResult(const std::string &rows)> &write,
                 const std::function<void(long long done, long long total)> &progress) {
  const long long total = ShardRunCount(options);
  const int threads = static_cast<int>(std::min<long long>(SweepJobs(options), total));
  const long long ahead = 2LL * threads;

  std::mutex mutex;
  std::condition_variable changed;
  long long next = 0, written = 0;
  std::map<long long, std::unique_ptr<TVariantRows>> live;
  TResult failed;                // the first failure; it stops the sweep
  std::exception_ptr unexpected; // an exception out of a variant, rethrown
  bool stop = false;
  // With the mutex held.
  auto fail = [&](TResult result) {
    if (failed.Ok())
      failed = std::move(result);
    stop = true;
  };

  // A variant's rows, emptied: to the writer when it is at the variant, else to the disk.
  // False when the sweep stopped.
  auto hand = [&](TVariantRows &to, std::string &rows) {
    std::unique_lock lock(mutex);
    if (stop)
      return false;
    if (to.Head) {
      to.Pieces.push_back(std::move(rows));
      changed.notify_all();
      changed.wait(lock, [&] { return stop || to.Pieces.size() < kMaxPieces; });
    } else {
      to.Spilling = true;
      lock.unlock();
      TResult spilled = to.Spill.Append(rows);
      lock.lock();
      to.Spilling = false;
      if (!spilled.Ok())
        fail(std::move(spilled));
      changed.notify_all();
    }
    rows.clear();
    return !stop;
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
        TResult ran = RunVariant(options, model, ShardRun(options, run),
                                 [&](std::string &piece) { return hand(*rows, piece); });
        std::lock_guard lock(mutex);
        if (!ran.Ok())
          fail(std::move(ran));
        rows->Done = true;
      } catch (...) {
        std::lock_guard lock(mutex);
        if (!unexpected)
          unexpected = std::current_exception();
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
    TResult output = TResult::Success(); // the output's first failed write
    const auto put = [&](const std::string &piece) {
      if (output.Ok())
        output = write(piece);
    };
    const auto stopOnFailure = [&](TResult result) {
      if (result.Ok())
        return false;
      std::lock_guard lock(mutex);
      fail(std::move(result));
      return true;
    };
    if (stopOnFailure(rows->Spill.Drain(put)) || stopOnFailure(output))
      return false;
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
        put(piece);
      if (stopOnFailure(output))
        return false;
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
  if (unexpected)
    std::rethrow_exception(unexpected);
  return failed;
}

} // namespace causim
