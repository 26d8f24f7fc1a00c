// The results store: recording rows, thinning long runs, keeping runs.
#include "editor/ResultsStore.h"

#include "editor/MadeOrder.h"
#include "editor/uEditor.h"

#include <algorithm>
#include <cstring>

namespace causim {

namespace {

// Rows are allocated a block at a time: large enough that a tick almost never allocates,
// small enough that a short run stays small.
constexpr std::size_t kBlockBytes = std::size_t(1) << 20;
// A run always holds at least this many rows, whatever its budget.
constexpr std::size_t kMinimumRows = 16;

} // namespace

// Records the model's variables row by row into a live run of bounded size and keeps copies of it
// on request. RecordStart and RecordTick both go through Record, which restarts the live run when
// it no longer fits the model or the clock, then appends a row; the loop scores are fed after that
// from the same run. Restart sets a run's row width and limits, so it comes before the Append
// calls that rely on them. revision_ and resets_ tell a view what has changed.
TRecordedRun::TRecordedRun(std::size_t budgetBytes) : budgetBytes_(budgetBytes) {}

// A kept copy: only the blocks the rows use.
TRecordedRun::TRecordedRun(const TRecordedRun &other)
    : Name(other.Name), Shown(other.Shown), budgetBytes_(other.budgetBytes_),
      series_(other.series_), rowsPerBlock_(other.rowsPerBlock_), maxRows_(other.maxRows_),
      rows_(other.rows_), thinnings_(other.thinnings_) {
  if (other.LoopScores)
    LoopScores = std::make_unique<TRecordedRun>(*other.LoopScores);
  // Rounded up: 10 rows at 4 per block need 3 blocks. Spare blocks left over from a thinning are
  // not copied.
  const std::size_t used = (rows_ + rowsPerBlock_ - 1) / rowsPerBlock_;
  const std::size_t blockSlots = rowsPerBlock_ * Stride();
  for (std::size_t b = 0; b < used; ++b) {
    // Full-size blocks even for a partly filled last one, because Slot and Append count on every
    // block holding rowsPerBlock_ rows.
    blocks_.push_back(std::make_unique_for_overwrite<Extended[]>(blockSlots));
    std::memcpy(blocks_.back().get(), other.blocks_[b].get(), blockSlots * sizeof(Extended));
  }
}

std::size_t TRecordedRun::AllocatedBytes() const {
  return blocks_.size() * rowsPerBlock_ * Stride() * sizeof(Extended);
}

void TRecordedRun::Restart(std::vector<TSeriesInfo> series) {
  LoopScores.reset();
  series_ = std::move(series);
  blocks_.clear();
  rows_ = 0;
  thinnings_ = 0;
  const std::size_t rowBytes = Stride() * sizeof(Extended);
  // With rows of 656 bytes, a 64 MiB budget gives 102300 rows in blocks of 1598. The minimum wins
  // over the budget, so a budget of zero still holds 16 rows; the lower bound of 1 below serves
  // rows wider than a block.
  maxRows_ = std::max(kMinimumRows, budgetBytes_ / rowBytes);
  rowsPerBlock_ = std::clamp<std::size_t>(kBlockBytes / rowBytes, 1, maxRows_);
}

void TRecordedRun::Append(long long tick, const Extended *values, const Extended *levels) {
  // Thinning comes first because it lowers rows_, which decides both whether a block is needed and
  // where the row goes.
  if (rows_ == maxRows_)
    ThinOlderHalf();
  if (rows_ == blocks_.size() * rowsPerBlock_)
    blocks_.push_back(std::make_unique_for_overwrite<Extended[]>(rowsPerBlock_ * Stride()));
  Extended *row = Slot(rows_);
  // Two series are laid out as tick, value 0, level 0, value 1, level 1, the order Tick, Value and
  // Level read back.
  row[0] = static_cast<Extended>(tick);
  for (std::size_t s = 0; s < series_.size(); ++s) {
    row[1 + 2 * s] = values[s];
    row[2 + 2 * s] = levels[s];
  }
  ++rows_;
}

// The blocks stay allocated: the rows freed here are filled again by the next ticks.
void TRecordedRun::ThinOlderHalf() {
  // Made even so that steps of two from row 2 land exactly on the boundary. With 16 rows it is 8:
  // rows 0, 2, 4, 6 and 8 to 15 stay, 12 in all. `to` stays behind `from`, so no row is
  // overwritten before it is read.
  const std::size_t older = maxRows_ / 2 & ~std::size_t(1);
  const std::size_t stride = Stride();
  std::size_t to = 1;
  for (std::size_t from = 2; from < rows_; ++to) {
    std::copy_n(Slot(from), stride, Slot(to));
    from += from < older ? 2 : 1;
  }
  rows_ = to;
  ++thinnings_;
}

TResultsStore::TResultsStore(std::size_t runBudgetBytes) : live_(runBudgetBytes) {}

// The series follow the order the variables were made in, which a click does not change.
// The list is walked every tick; it is sorted again only when it changed.
bool TResultsStore::GatherVariables(const TEditor &editor) {
  listed_.clear();
  for (const auto &v : editor.Variables)
    listed_.push_back(v.get());
  if (listed_ != sortedFrom_) {
    sortedFrom_ = listed_;
    const TMadeOrder order(editor);
    variables_.assign(order.Variables.begin(), order.Variables.end());
  }
  return variables_ == sources_;
}

void TResultsStore::ForgetVariables() {
  variables_.clear();
  sortedFrom_.clear();
}

// Takes its series from variables_: callers fill it first, or clear it to leave a run without
// series.
void TResultsStore::RestartLive() {
  sources_ = variables_;
  std::vector<TSeriesInfo> series;
  for (const TVariavel *v : sources_)
    series.push_back({v->Name, v->Color, v->PlotInGraph});
  live_.Restart(std::move(series));
  values_.resize(sources_.size());
  levels_.resize(sources_.size());
  ++resets_;
}

// Reads through sources_, so it must follow the check in Record that these are the editor's
// current variables.
bool TResultsStore::FollowPlotted() {
  bool changed = false;
  for (std::size_t s = 0; s < sources_.size(); ++s)
    if (live_.Series()[s].Plotted != sources_[s]->PlotInGraph) {
      live_.SetPlotted(s, sources_[s]->PlotInGraph);
      changed = true;
    }
  return changed;
}

// GatherVariables runs first in the condition, so variables_ is current if a restart follows. An
// equal tick does not restart the run; a lower one does, such as 12 after 40.
void TResultsStore::Record(const TEditor &editor, long long tick, bool start) {
  // Other variables, or a clock that went back (a model file's clock), start anew.
  if (!GatherVariables(editor) || (!live_.Empty() && tick < live_.Tick(live_.Rows() - 1)))
    RestartLive();
  if (sources_.empty())
    return;
  if (FollowPlotted())
    ++revision_;
  for (std::size_t s = 0; s < sources_.size(); ++s) {
    values_[s] = sources_[s]->Value;
    levels_[s] = sources_[s]->Level;
  }
  // Only a start can skip its row; one changed value or level is enough to add a second row with
  // the same tick.
  if (start && !live_.Empty()) {
    const std::size_t last = live_.Rows() - 1;
    bool same = live_.Tick(last) == tick;
    for (std::size_t s = 0; same && s < sources_.size(); ++s)
      same = live_.Value(last, s) == values_[s] && live_.Level(last, s) == levels_[s];
    if (same)
      return;
  }
  const std::size_t rows = live_.Rows();
  const int thinnings = live_.Thinnings();
  live_.Append(tick, values_.data(), levels_.data());
  // A thinning moves rows already recorded, so a view cannot just append: a full run of 16 ends up
  // with 13.
  if (live_.Thinnings() != thinnings || live_.Rows() != rows + 1)
    ++resets_;
  ++revision_;
}

void TResultsStore::RecordStart(const TEditor &editor, long long tick) {
  Record(editor, tick, true);
  loopScores_.Start(editor, live_);
}

void TResultsStore::RecordTick(const TEditor &editor, long long tick) {
  Record(editor, tick, false);
  if (loopScores_.Tick(editor, live_, tick))
    ++revision_;
}

void TResultsStore::ZeroClock(const TEditor &editor) {
  ForgetVariables();
  RestartLive();
  if (editor.Run.State() != TRunState::Editing) {
    Record(editor, 0, true);
    loopScores_.Start(editor, live_);
  }
  ++revision_;
}

void TResultsStore::Clear() {
  ForgetVariables();
  RestartLive();
  kept_.clear();
  loopScores_.Forget();
  ++revision_;
}

bool TResultsStore::KeepLive(const std::string &name) {
  if (live_.Empty())
    return false;
  // A deep copy, so later ticks and restarts of the live run leave the kept one alone.
  kept_.push_back(live_);
  kept_.back().Name = name;
  kept_.back().Shown = true;
  ++revision_;
  return true;
}

// An index past the end is ignored and leaves the revision as it was.
void TResultsStore::RemoveKept(std::size_t index) {
  if (index >= kept_.size())
    return;
  kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(index));
  ++revision_;
}

} // namespace causim
