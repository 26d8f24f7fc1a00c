// The results window's table: one row per recorded tick, the clock and each plotted
// variable's value, for one run or for every run one after the other (then with a first
// column naming the run). Display text has four decimals in the user's locale; the UserRole
// holds the value exactly as the CSV writes it.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

namespace causim {

class TRecordedRun;
class TResultsStore;

class TResultsTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  TResultsTableModel(const TResultsStore &store, QString liveName, QObject *parent = nullptr);

  // The run shown: -1 the live run, else the index of a kept run.
  void ShowRun(int run);
  int ShownRun() const { return run_; }
  // Every kept run in order, then the live run.
  void ShowAllRuns(bool all);
  bool ShowsAllRuns() const { return all_; }
  // Follows the store: appends the new rows, or starts over after rows were rewritten.
  void Refresh();

  // The whole table as tab-separated text, a header line first and CR LF after every
  // line, numbers with every digit in the user's decimal separator: what a spreadsheet
  // pastes. Names paste as text, as the CSV writes them (SpreadsheetText), with tabs and
  // line breaks as blanks. Only the given rows and columns when some are given.
  QString TabSeparated(const std::vector<int> &rows = {},
                       const std::vector<int> &columns = {}) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

private:
  // A run by its number here: -1 the live run, else a kept run; null when it is gone.
  const TRecordedRun *RunAt(int run) const;
  // Rows and columns as the view last heard of them.
  void Reset();
  // The runs the table shows and where each one's rows start.
  struct TShownRun {
    int Run = -1;
    int FirstRow = 0;
    int Rows = 0;
    // The series under each variable column, or -1 where the run has none of that name.
    std::vector<int> Series;
  };
  // The shown run of a table row and the row within that run.
  const TShownRun *Locate(int row, std::size_t &inRun) const;
  // The columns before the variables': the run's name (every run shown) and the clock.
  int FixedColumns() const { return all_ ? 2 : 1; }
  QString Cell(int row, int column, bool exact) const;
  // Which of the live run's series are plotted: a change there changes the columns.
  std::vector<bool> LivePlotted() const;

  const TResultsStore &store_;
  QString liveName_;
  char separator_;
  int run_ = -1;
  bool all_ = false;
  int rows_ = 0;
  std::vector<TShownRun> shown_;
  std::vector<std::string> names_; // the variable columns
  unsigned long long resets_ = 0;
  std::size_t keptCount_ = 0;
  std::vector<bool> livePlotted_;
};

} // namespace causim
