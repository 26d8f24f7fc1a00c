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

// The shared state of a sweep's threads. With `mutex_` held, always:
// - written_ <= next_ <= total_, and next_ < written_ + ahead_ whenever a worker takes
//   variant next_: the workers run at most `ahead_` variants past the writer;
// - live_ holds the variants taken and not yet written, [written_, next_), each with its
//   rows; only live_[written_] may be Head, and a Head variant hands its rows to Pieces
//   (at most kMaxPieces of them), never to its spill file;
// - stop_, once set, stays set; failed_ is the first failure, unexpected_ the first
//   exception out of a variant.
// Every change is followed by changed_.notify_all().
class TSweepPool {
public:
  TSweepPool(const THeadlessOptions &options, const std::string &model,
             const std::string &spillFolder,
             const std::function<TResult(const std::string &rows)> &write)
      : options_(options), model_(model), spillFolder_(spillFolder), write_(write),
        total_(ShardRunCount(options)),
        threads_(static_cast<int>(std::min<long long>(SweepJobs(options), total_))),
        ahead_(2LL * threads_) {}

  TResult Run(const std::function<void(long long done, long long total)> &progress) {
    try {
      for (int i = 0; i < threads_; ++i)
        pool_.emplace_back([this] { Work(); });
      while (written_ < total_ && WriteNext())
        if (progress)
          progress(written_, total_);
    } catch (...) {
      Finish();
      throw;
    }
    Finish();
    if (unexpected_)
      std::rethrow_exception(unexpected_);
    return failed_;
  }

private:
  // With the mutex held.
  void Fail(TResult result) {
    if (failed_.Ok())
      failed_ = std::move(result);
    stop_ = true;
  }

  // A variant's rows, emptied: to the writer when it is at the variant, else to the disk.
  // False when the sweep stopped.
  bool Hand(TVariantRows &to, std::string &rows) {
    std::unique_lock lock(mutex_);
    if (stop_)
      return false;
    if (to.Head) {
      to.Pieces.push_back(std::move(rows));
      changed_.notify_all();
      changed_.wait(lock, [&] { return stop_ || to.Pieces.size() < kMaxPieces; });
    } else {
      to.Spilling = true;
      lock.unlock();
      TResult spilled = to.Spill.Append(rows);
      lock.lock();
      to.Spilling = false;
      if (!spilled.Ok())
        Fail(std::move(spilled));
      changed_.notify_all();
    }
    rows.clear();
    return !stop_;
  }

  // A worker: takes the next variant and runs it, until there is none or the sweep stops.
  void Work() {
    for (;;) {
      TVariantRows *rows;
      long long run;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || next_ >= total_ || next_ < written_ + ahead_; });
        if (stop_ || next_ >= total_)
          return;
        run = next_++;
        rows = live_.emplace(run, std::make_unique<TVariantRows>(spillFolder_)).first->second.get();
      }
      changed_.notify_all(); // the writer may be waiting for this very variant
      try {
        TResult ran = RunVariant(options_, model_, ShardRun(options_, run),
                                 [&](std::string &piece) { return Hand(*rows, piece); });
        std::lock_guard lock(mutex_);
        if (!ran.Ok())
          Fail(std::move(ran));
        rows->Done = true;
      } catch (...) {
        std::lock_guard lock(mutex_);
        if (!unexpected_)
          unexpected_ = std::current_exception();
        stop_ = true;
      }
      changed_.notify_all();
    }
  }

  // On the caller's thread: writes variant written_ whole, what waited on the disk first;
  // false when the sweep stopped first.
  bool WriteNext() {
    TVariantRows *rows;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(
          lock, [&] { return stop_ || (live_.count(written_) > 0 && !live_[written_]->Spilling); });
      if (stop_)
        return false;
      rows = live_[written_].get();
      rows->Head = true;
    }
    TResult output = TResult::Success(); // the output's first failed write
    const auto put = [&](const std::string &piece) {
      if (output.Ok())
        output = write_(piece);
    };
    const auto stopOnFailure = [&](TResult result) {
      if (result.Ok())
        return false;
      std::lock_guard lock(mutex_);
      Fail(std::move(result));
      return true;
    };
    if (stopOnFailure(rows->Spill.Drain(put)) || stopOnFailure(output))
      return false;
    for (bool done = false; !done;) {
      std::deque<std::string> pieces;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || !rows->Pieces.empty() || rows->Done; });
        if (stop_)
          return false;
        pieces.swap(rows->Pieces);
        done = rows->Done;
      }
      changed_.notify_all();
      for (const std::string &piece : pieces)
        put(piece);
      if (stopOnFailure(output))
        return false;
    }
    {
      std::lock_guard lock(mutex_);
      live_.erase(written_);
      ++written_;
    }
    changed_.notify_all();
    return true;
  }

  // Stops the workers and waits for them.
  void Finish() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    for (std::thread &t : pool_)
      t.join();
    pool_.clear();
  }

  const THeadlessOptions &options_;
  const std::string &model_;
  const std::string &spillFolder_;
  const std::function<TResult(const std::string &rows)> &write_;
  const long long total_;
  const int threads_;
  const long long ahead_;

  std::mutex mutex_;
  std::condition_variable changed_;
  long long next_ = 0, written_ = 0;
  std::map<long long, std::unique_ptr<TVariantRows>> live_;
  TResult failed_;
  std::exception_ptr unexpected_;
  bool stop_ = false;
  std::vector<std::thread> pool_;
};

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
  return TSweepPool(options, model, spillFolder, write).Run(progress);
}

} // namespace causim
