// The results of the animation: every variable's value and level at every tick of the
// clock since the last "Zerar relógio" (the live run), and the runs the user kept for
// comparison. The series are the variables in the order they were made, which a click does
// not change. Each series says whether its variable was plotted, which is what the chart
// and the table show; the CSV holds them all. Fed by the window's tick; the results window only
// draws and exports it.
//
// Rows go into flat blocks allocated one at a time, so a tick never copies what was
// recorded before. A run holds at most a fixed number of bytes: when it is full, the older
// half keeps only every second row, so a long run keeps its whole span at a coarser step.
#pragma once

#include "editor/LoopScoreRecorder.h"
#include "editor/RunListener.h"
#include "platform/Color.h"
#include "platform/Extended.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace causim {

class TEditor;
class TVariavel;

struct TSeriesInfo {
  std::string Name;
  TColor Color = 0;
  bool Plotted = true;
};

class TRecordedRun {
public:
  explicit TRecordedRun(std::size_t budgetBytes = 0);
  TRecordedRun(const TRecordedRun &other);
  TRecordedRun &operator=(const TRecordedRun &) = delete;
  TRecordedRun(TRecordedRun &&) = default;
  TRecordedRun &operator=(TRecordedRun &&) = default;

  std::string Name;
  // Whether the results window draws it (kept runs only).
  bool Shown = true;
  // The feedback loops' scores over the run, when someone asked for them: a series per loop
  // named as the loop, its relative score as the value and its loop score as the level.
  std::unique_ptr<TRecordedRun> LoopScores;

  const std::vector<TSeriesInfo> &Series() const { return series_; }
  std::size_t Rows() const { return rows_; }
  bool Empty() const { return rows_ == 0; }
  long long Tick(std::size_t row) const { return static_cast<long long>(Slot(row)[0]); }
  Extended Value(std::size_t row, std::size_t series) const { return Slot(row)[1 + 2 * series]; }
  Extended Level(std::size_t row, std::size_t series) const { return Slot(row)[2 + 2 * series]; }

  // How many times the older half was thinned: the oldest rows are 2^Thinnings ticks apart.
  int Thinnings() const { return thinnings_; }
  // Bytes held by the row blocks.
  std::size_t AllocatedBytes() const;

  // Forgets the rows (and the loop scores) and takes new series.
  void Restart(std::vector<TSeriesInfo> series);
  // Whether a series is plotted; the rows stay.
  void SetPlotted(std::size_t series, bool plotted) { series_[series].Plotted = plotted; }
  // Appends a row: `values` and `levels` have one entry per series.
  void Append(long long tick, const Extended *values, const Extended *levels);

private:
  std::size_t Stride() const { return 1 + 2 * series_.size(); }
  const Extended *Slot(std::size_t row) const {
    return blocks_[row / rowsPerBlock_].get() + (row % rowsPerBlock_) * Stride();
  }
  Extended *Slot(std::size_t row) {
    return blocks_[row / rowsPerBlock_].get() + (row % rowsPerBlock_) * Stride();
  }
  // Keeps every second row of the older half (the first row included); the blocks stay
  // allocated for the rows to come.
  void ThinOlderHalf();

  std::size_t budgetBytes_;
  std::vector<TSeriesInfo> series_;
  std::vector<std::unique_ptr<Extended[]>> blocks_;
  std::size_t rowsPerBlock_ = 1;
  std::size_t maxRows_ = 2;
  std::size_t rows_ = 0;
  int thinnings_ = 0;
};

// The run's first listener: it records the start and every tick.
class TResultsStore : public TRunListener {
public:
  // 64 MiB: 20 plotted variables keep about 100,000 ticks (17 minutes at the fastest
  // speed) before the older half is thinned.
  static constexpr std::size_t kDefaultRunBudget = std::size_t(64) << 20;

  explicit TResultsStore(std::size_t runBudgetBytes = kDefaultRunBudget);

  // The state right after "Animar" at the clock's `tick`: a new row, unless the last one
  // already holds this tick with the same values (a stop and a start with nothing changed).
  void RecordStart(const TEditor &editor, long long tick);
  // The state after a tick; the clock shows `tick`.
  void RecordTick(const TEditor &editor, long long tick);

  void RunStarted(const TEditor &editor, long long tick) override { RecordStart(editor, tick); }
  void RunTicked(const TEditor &editor, long long tick) override { RecordTick(editor, tick); }
  // The run's rows stay, for a later start to go on from.
  void RunStopped(const TEditor &) override {}
  // "Zerar relógio": the live run starts again; while animating, at tick 0 with the
  // current state.
  void ZeroClock(const TEditor &editor);
  // A new or opened model: no live run, no kept runs.
  void Clear();

  // "Guardar execução": a copy of the live run under this name; false when it is empty.
  bool KeepLive(const std::string &name);
  void RemoveKept(std::size_t index);

  const TRecordedRun &Live() const { return live_; }
  const std::vector<TRecordedRun> &Kept() const { return kept_; }
  std::vector<TRecordedRun> &Kept() { return kept_; }

  // Grows with every change; Resets() only when rows were removed or rewritten (a
  // restart, a thinning, a clear), so a view appends rows while Resets() stays the same.
  unsigned long long Revision() const { return revision_; }
  unsigned long long Resets() const { return resets_; }

  // The loops' scores beside the live run, while anyone asks for them.
  TLoopScoreRecorder &LoopScores() { return loopScores_; }
  const TLoopScoreRecorder &LoopScores() const { return loopScores_; }

private:
  void Record(const TEditor &editor, long long tick, bool start);
  // The model's variables into variables_, in the order they were made; true when they
  // are the live run's series.
  bool GatherVariables(const TEditor &editor);
  void ForgetVariables();
  void RestartLive();
  // The live run's series follow the variables' "Desenhar"; true when one changed.
  bool FollowPlotted();

  TRecordedRun live_;
  std::vector<TRecordedRun> kept_;
  // The variables behind the live run's series, compared (never dereferenced) to see
  // whether the model's variables changed.
  std::vector<const TVariavel *> sources_;
  std::vector<const TVariavel *> variables_;
  // The editor's list as last seen, and as variables_ was sorted from.
  std::vector<const TVariavel *> listed_, sortedFrom_;
  std::vector<Extended> values_, levels_;
  TLoopScoreRecorder loopScores_;
  unsigned long long revision_ = 0;
  unsigned long long resets_ = 0;
};

} // namespace causim
