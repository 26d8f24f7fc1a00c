// The table of one recorded run or of all of them.
#include "forms/ResultsTableModel.h"

#include "editor/ObjectDescription.h"
#include "editor/ResultsCsv.h"
#include "editor/ResultsStore.h"
#include "platform/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace causim {

// Keeps a reference to the store, which must outlive the model. Reset is called bare here because
// no view can be attached yet; later callers put it between beginResetModel and endResetModel.
TResultsTableModel::TResultsTableModel(const TResultsStore &store, QString liveName,
                                       QObject *parent)
    : QAbstractTableModel(parent), store_(store), liveName_(std::move(liveName)),
      separator_(SystemDecimalSeparator()) {
  Reset();
}

// A negative number means the live run, others index the kept runs; null when there is no such
// kept run. Callers look the run up again each time instead of holding the pointer, as the kept
// runs can change.
const TRecordedRun *TResultsTableModel::RunAt(int run) const {
  if (run < 0)
    return &store_.Live();
  if (static_cast<std::size_t>(run) < store_.Kept().size())
    return &store_.Kept()[static_cast<std::size_t>(run)];
  return nullptr;
}

void TResultsTableModel::ShowRun(int run) {
  run_ = run;
  beginResetModel();
  Reset();
  endResetModel();
}

void TResultsTableModel::ShowAllRuns(bool all) {
  all_ = all;
  beginResetModel();
  Reset();
  endResetModel();
}

void TResultsTableModel::Reset() {
  // The chosen run may be gone from the store; the table then falls back to the live run, which
  // RunAt finds whatever is kept.
  if (!RunAt(run_))
    run_ = -1;
  std::vector<int> runs;
  if (all_) {
    for (std::size_t i = 0; i < store_.Kept().size(); ++i)
      runs.push_back(int(i));
    // Last on purpose: Refresh can then add its new rows at the end of the table without moving
    // other rows.
    if (!store_.Live().Empty())
      runs.push_back(-1);
  } else {
    runs.push_back(run_);
  }
  // A column for each plotted name, in the order the runs first give them.
  names_.clear();
  // Runs share a column by name: one plotting A and B and another plotting B and C give the
  // columns A, B, C.
  for (int r : runs)
    for (const TSeriesInfo &s : RunAt(r)->Series())
      if (s.Plotted && std::find(names_.begin(), names_.end(), s.Name) == names_.end())
        names_.push_back(s.Name);
  shown_.clear();
  long long rows = 0;
  for (int r : runs) {
    const TRecordedRun &run = *RunAt(r);
    TShownRun shown;
    shown.Run = r;
    // Runs are stacked: with 100 and 50 rows in two kept runs, they start at rows 0 and 100 and
    // the live run at 150. Qt counts rows in int, so starts and counts are capped to keep the
    // total within INT_MAX.
    shown.FirstRow = int(std::min<long long>(rows, INT_MAX));
    shown.Rows = int(std::min<std::size_t>(run.Rows(), std::size_t(INT_MAX - shown.FirstRow)));
    for (const std::string &name : names_) {
      // The run's own index for this column's name, or -1 if it plots no such series, which leaves
      // the cell blank. The first plotted series of that name is taken.
      int series = -1;
      for (std::size_t s = 0; s < run.Series().size() && series < 0; ++s)
        if (run.Series()[s].Plotted && run.Series()[s].Name == name)
          series = int(s);
      shown.Series.push_back(series);
    }
    rows += shown.Rows;
    shown_.push_back(std::move(shown));
  }
  rows_ = int(std::min<long long>(rows, INT_MAX));
  // What the store looked like at this layout; Refresh compares against it to tell whether the
  // layout still holds.
  resets_ = store_.Resets();
  keptCount_ = store_.Kept().size();
  livePlotted_ = LivePlotted();
}

std::vector<bool> TResultsTableModel::LivePlotted() const {
  std::vector<bool> plotted;
  for (const TSeriesInfo &s : store_.Live().Series())
    plotted.push_back(s.Plotted);
  return plotted;
}

// Brings the table up to date with the store. Added live rows are announced as an insertion, which
// lets views keep their selection and scroll position; a change to the runs or columns needs a
// full reset.
void TResultsTableModel::Refresh() {
  // Rows only ever grow at the end, in the live run, which comes last.
  const TRecordedRun &live = store_.Live();
  const bool liveShown = !shown_.empty() && shown_.back().Run == -1;
  // The live run was empty at the last Reset and so left out of the list of all runs; now it needs
  // a place.
  const bool liveAppears = all_ && !liveShown && !live.Empty();
  if (resets_ != store_.Resets() || keptCount_ != store_.Kept().size() ||
      livePlotted_ != LivePlotted() || liveAppears ||
      (liveShown && live.Rows() < std::size_t(shown_.back().Rows))) {
    beginResetModel();
    Reset();
    endResetModel();
    return;
  }
  if (!liveShown)
    return;
  TShownRun &last = shown_.back();
  const int rows = int(std::min<std::size_t>(live.Rows(), std::size_t(INT_MAX - last.FirstRow)));
  // Nothing new, or the INT_MAX cap is reached; an insertion of no rows must not be announced.
  if (rows == last.Rows)
    return;
  // With the live run starting at row 150 and 10 of its rows shown, rows_ is 160; if it now has
  // 14, rows 160 to 163 are inserted. The counts may change only between the begin and end calls.
  beginInsertRows({}, rows_, last.FirstRow + rows - 1);
  last.Rows = rows;
  rows_ = last.FirstRow + rows;
  endInsertRows();
}

int TResultsTableModel::rowCount(const QModelIndex &parent) const {
  // A table has no child rows, so a valid parent has none.
  return parent.isValid() ? 0 : rows_;
}

int TResultsTableModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : FixedColumns() + int(names_.size());
}

const TResultsTableModel::TShownRun *TResultsTableModel::Locate(int row, std::size_t &inRun) const {
  // Finds the first run starting after the row; the one before it holds the row. With starts 0,
  // 100 and 150, row 120 gives the run at 100 and inRun 20. An empty run shares its start with the
  // next one and is passed over.
  auto it = std::upper_bound(shown_.begin(), shown_.end(), row,
                             [](int r, const TShownRun &s) { return r < s.FirstRow; });
  if (it == shown_.begin())
    return nullptr;
  const TShownRun &shown = *(it - 1);
  if (row - shown.FirstRow >= shown.Rows)
    return nullptr;
  inRun = std::size_t(row - shown.FirstRow);
  return &shown;
}

// `exact`: every digit, as the CSV and the clipboard want them; else as the table shows.
QString TResultsTableModel::Cell(int row, int column, bool exact) const {
  std::size_t inRun = 0;
  const TShownRun *shown = Locate(row, inRun);
  const TRecordedRun *run = shown ? RunAt(shown->Run) : nullptr;
  // The store may have changed since the last Refresh, so the row is checked against the run
  // itself; a stale one reads as blank.
  if (!run || inRun >= run->Rows())
    return {};
  if (all_ && column == 0)
    return shown->Run < 0 ? liveName_ : QString::fromStdString(run->Name);
  // After this shift 0 is the tick and 1 onwards are the series, whether or not the run names take
  // a column. headerData shifts the same way, and the two must agree.
  column -= FixedColumns() - 1;
  if (column == 0)
    return exact ? QString::number(run->Tick(inRun))
                 : QLocale().toString(qlonglong(run->Tick(inRun)));
  if (column < 1 || std::size_t(column - 1) >= shown->Series.size())
    return {};
  const int series = shown->Series[std::size_t(column - 1)];
  if (series < 0 || std::size_t(series) >= run->Series().size())
    return {};
  const Extended value = run->Value(inRun, std::size_t(series));
  return QString::fromStdString(exact ? FormatRealC17(value) : FormatForDisplay(value, separator_));
}

QVariant TResultsTableModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid())
    return {};
  if (role == Qt::TextAlignmentRole)
    return int((all_ && index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  if (role == Qt::DisplayRole)
    return Cell(index.row(), index.column(), false);
  // The full-precision text, for callers that need more than the rounded display.
  if (role == Qt::UserRole)
    return Cell(index.row(), index.column(), true);
  return {};
}

QVariant TResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Vertical)
    return section + 1;
  if (all_ && section == 0)
    return tr("Execução");
  section -= FixedColumns() - 1;
  if (section == 0)
    return tr("Tempo");
  if (section < 1 || std::size_t(section - 1) >= names_.size())
    return {};
  return QString::fromStdString(names_[std::size_t(section - 1)]);
}

QString TResultsTableModel::TabSeparated(const std::vector<int> &rows,
                                         const std::vector<int> &columns) const {
  // An empty list of columns means all of them, as an empty list of rows does below; given ones
  // are written in the caller's order.
  std::vector<int> across = columns;
  if (across.empty())
    for (int c = 0; c < columnCount(); ++c)
      across.push_back(c);
  // A field keeps to its cell; a name pastes as text, the way the CSV writes it.
  auto field = [](QString text) {
    for (const char c : {'\t', '\r', '\n'})
      text.replace(QLatin1Char(c), QLatin1Char(' '));
    return text;
  };
  auto name = [&](const QString &text) {
    return field(QString::fromStdString(SpreadsheetText(text.toStdString())));
  };
  QString text;
  for (std::size_t i = 0; i < across.size(); ++i)
    text += (i ? QStringLiteral("\t") : QString()) +
            name(headerData(across[i], Qt::Horizontal).toString());
  text += QStringLiteral("\r\n");
  const QChar point = QLatin1Char(separator_);
  auto line = [&](int row) {
    for (std::size_t i = 0; i < across.size(); ++i) {
      QString cell = Cell(row, across[i], true);
      // Only numbers get the system's decimal separator: with a comma, 1.5 is written 1,5, while a
      // run named "Teste 1.5" keeps its point.
      if (all_ && across[i] == 0)
        cell = name(cell);
      else
        cell = field(cell.replace(QLatin1Char('.'), point));
      text += (i ? QStringLiteral("\t") : QString()) + cell;
    }
    text += QStringLiteral("\r\n");
  };
  if (rows.empty())
    for (int row = 0; row < rows_; ++row)
      line(row);
  else
    for (int row : rows)
      line(row);
  return text;
}

} // namespace causim
