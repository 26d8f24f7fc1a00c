// The results window's table: one row per recorded tick of a run, the clock and each
// plotted variable's value. Display text has four decimals in the user's locale; the
// UserRole holds the value exactly as the CSV writes it.
#pragma once

#include <QAbstractTableModel>

namespace causim {

class TRecordedRun;
class TResultsStore;

class TResultsTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TResultsTableModel(const TResultsStore &store, QObject *parent = nullptr);

  // The run shown: -1 the live run, else the index of a kept run.
  void ShowRun(int run);
  int ShownRun() const { return run_; }
  // Follows the store: appends the new rows, or starts over after rows were rewritten.
  void Refresh();

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

private:
  const TRecordedRun *Run() const;
  // Rows and columns as the view last heard of them.
  void Reset();

  const TResultsStore &store_;
  char separator_;
  int run_ = -1;
  int rows_ = 0;
  int columns_ = 0;
  unsigned long long resets_ = 0;
  std::size_t keptCount_ = 0;
};

} // namespace causim
