// Animation and CSV rows of one headless run.
#include "cli/VariantRun.h"

#include "cli/ModelOverride.h"
#include "editor/LineSource.h"
#include "editor/ResultsCsv.h"
#include "editor/ResultsStore.h"
#include "platform/NumberFormat.h"

#include <algorithm>

namespace causim {

namespace {

// Compared after a whole row is appended, so a flush gets complete rows and the buffer can exceed
// this by up to one row.
constexpr size_t kFlushBytes = 65536;

// Adds no comma after the tick or between variables, so AppendValueLevel has to bring the
// separators. Columns follow the order of editor.Variables, as in Header.
void AppendRow(std::string &rows, const std::string &prefix, long long tick,
               const TEditor &editor) {
  rows += prefix;
  rows += std::to_string(tick);
  for (auto &v : editor.Variables)
    AppendValueLevel(rows, v->Value, v->Level);
  rows += kCsvLineEnd;
}

// The lowest and highest level of each variable over every tick, the start included.
class TLevelRange {
public:
  explicit TLevelRange(const TEditor &editor) {
    for (auto &v : editor.Variables) {
      low_.push_back(v->Level);
      high_.push_back(v->Level);
    }
  }
  void Take(const TEditor &editor) {
    for (size_t i = 0; i < editor.Variables.size(); ++i) {
      // A variable that starts at level 50 and then goes to 40 and 70 ends with low 40 and high
      // 70.
      low_[i] = std::min(low_[i], editor.Variables[i]->Level);
      high_[i] = std::max(high_[i], editor.Variables[i]->Level);
    }
  }
  void AppendRow(std::string &rows, const std::string &prefix, const TEditor &editor) const {
    rows += prefix;
    for (size_t i = 0; i < editor.Variables.size(); ++i) {
      const TVariavel &v = *editor.Variables[i];
      // The summary has no tick column, so the first variable follows the prefix directly; a
      // prefix that isn't empty must end with its own comma.
      if (i > 0)
        rows += ',';
      rows += FormatRealC17(v.Value) + ',' + FormatRealC17(v.Level) + ',' + FormatRealC17(low_[i]) +
              ',' + FormatRealC17(high_[i]);
    }
    rows += kCsvLineEnd;
  }

private:
  // Indexed by position in editor.Variables, so that list must keep its size and order from
  // construction to the last use.
  std::vector<Extended> low_, high_;
};

} // namespace

// Keeps a reference to `options`, which must outlive this object. The host and surfaces are
// declared before the editor, so they are destroyed after it.
TVariantRun::TVariantRun(const THeadlessOptions &options, TPictures pictures)
    : options_(options), editor_(host_) {
  if (pictures == TPictures::None)
    return;
  area_.emplace(options.AreaWidth, options.AreaHeight);
  graph_.emplace(options.GraphWidth, options.GraphHeight);
  editor_.AttachCanvas(&*area_);
  editor_.PointGraphAt(&*graph_);
  editor_.ResetGraph();
}

TResult TVariantRun::Read(const std::string &lines) {
  TKeptLines source(lines);
  return editor_.ReadModel(source);
}

// Stops at the first failure without undoing the values already applied. `sweepValues` needs at
// least one value per sweep, as its size isn't checked.
TResult TVariantRun::Apply(const std::vector<TOverride> &sets, const std::vector<TSweep> &sweeps,
                           const std::vector<double> &sweepValues) {
  for (const TOverride &set : sets)
    if (TResult applied = ApplyOverride(editor_, set.Parameter, set.Value); !applied.Ok())
      return applied;
  for (size_t i = 0; i < sweeps.size(); ++i)
    if (TResult applied = ApplyOverride(editor_, sweeps[i].Parameter, sweepValues[i]);
        !applied.Ok())
      return applied;
  // The level marks are drawn where the levels stand before the animation moves them.
  if (area_ && (!sets.empty() || !sweeps.empty()))
    editor_.Repaint();
  return TResult::Success();
}

std::string TVariantRun::Header(const std::string &prefix) const {
  std::vector<std::string> names;
  for (auto &v : editor_.Variables)
    names.push_back(v->Name);
  names = ColumnNames(names);
  std::string header = prefix;
  if (!options_.Summary) {
    header += "tick";
    for (const std::string &name : names)
      AppendValueLevelColumns(header, name);
    return header + kCsvLineEnd;
  }
  // Two variables give eight columns and seven commas here, since the prefix brings its own
  // separator.
  bool first = true;
  for (const std::string &name : names)
    for (const char *column : {".value", ".level", ".level.min", ".level.max"}) {
      if (!first)
        header += ',';
      first = false;
      header += CsvField(name + column);
    }
  return header + kCsvLineEnd;
}

// Rows still under the flush threshold at the end stay in `rows`, so the caller must write them
// out after this returns.
void TVariantRun::Animate(const std::string &prefix, std::string *rows,
                          const std::function<bool()> &flush) {
  TRunController &run = editor_.Run;
  if (options_.Method)
    run.SetMethod(*options_.Method);
  const bool everyTick = rows && !options_.Summary;
  // False when the rows could not be handed on: the run ends there.
  auto endRow = [&] { return !flush || rows->size() < kFlushBytes || flush(); };
  bool going = true;
  // Only --graph-svg reads the recorded run; sweeps and plain runs skip the recording.
  if (options_.GraphSvgPath)
    run.Listen(editor_.Results);
  else
    run.StopListening(editor_.Results);
  run.Start();
  TLevelRange range(editor_);
  if (everyTick) {
    AppendRow(*rows, prefix, 0, editor_);
    going = endRow();
  }
  if (OnTick)
    OnTick(0);
  // Ticks = 3 writes rows 0 to 3. A Stop called from OnTick is seen here, before the next tick
  // begins.
  for (long long tick = 1; going && !stopped_ && tick <= options_.Ticks; ++tick) {
    run.Tick();
    if (everyTick) {
      AppendRow(*rows, prefix, tick, editor_);
      going = endRow();
    } else if (rows) {
      range.Take(editor_);
    }
    if (OnTick)
      OnTick(tick);
  }
  run.Stop();
  // A run cut short gets no summary row, as its range would cover only some of the ticks.
  if (going && !stopped_ && rows && options_.Summary)
    range.AppendRow(*rows, prefix, editor_);
}

} // namespace causim
