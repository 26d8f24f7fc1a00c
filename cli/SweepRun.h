// The variants of a sweep, run on a pool of threads and written in run order.
#pragma once

#include "cli/HeadlessOptions.h"
#include "platform/Result.h"

#include <functional>
#include <string>
#include <vector>

namespace causim {

// The sweep values of variant `run` (0-based), the first sweep varying slowest.
std::vector<double> SweepValuesOf(const std::vector<TSweep> &sweeps, long long run);
long long SweepRunCount(const std::vector<TSweep> &sweeps);

// The variants of options.Sweeps that options.Shard makes: how many, and the i-th one's
// run (0-based, of the whole sweep).
long long ShardRunCount(const THeadlessOptions &options);
long long ShardRun(const THeadlessOptions &options, long long i);

// "run" and "set:" before each swept parameter as written ("set:Chuva.level": a name of its
// own, not the run's column of the same value), the columns before a single run's.
std::string SweepColumns(const std::vector<TSweep> &sweeps);

// The threads a sweep asks for: options.Jobs, or one per core when that is 0.
int SweepJobs(const THeadlessOptions &options);

// Runs every variant of options.Sweeps in options.Shard on SweepJobs threads (no more than there
// are variants), each in its own editor, reading the model from `model` (lines as TKeepingLines
// keeps them) and applying the --set values and its sweep values (checked beforehand). Each
// variant's CSV rows, prefixed by its run number (from 1) and sweep values, go to `write` in run
// order, as they come, so the output is the same for any number of threads; the rows of a variant
// further on wait in an unnamed file in `spillFolder`. `progress` is told after each, out of the
// shard's variants. The first failure (rows that cannot wait on the disk, or that `write`
// answers with: the output's first failed write) ends the sweep and is the answer; an
// exception in a variant, a fault, ends it too and is rethrown.
TResult RunSweep(const THeadlessOptions &options, const std::string &model,
                 const std::string &spillFolder,
                 const std::function<TResult(const std::string &rows)> &write,
                 const std::function<void(long long done, long long total)> &progress);

} // namespace causim
