// The table of a recorded run.
#include "forms/ResultsTableModel.h"

#include "editor/ObjectDescription.h"
#include "editor/ResultsStore.h"
#include "platform/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <climits>

namespace causim {

TResultsTableModel::TResultsTableModel(const TResultsStore &store, QObject *parent)
    : QAbstractTableModel(parent), store_(store), separator_(SystemDecimalSeparator()) {
  Reset();
}

const TRecordedRun *TResultsTableModel::Run() const {
  if (run_ < 0)
    return &store_.Live();
  if (static_cast<std::size_t>(run_) < store_.Kept().size())
    return &store_.Kept()[static_cast<std::size_t>(run_)];
  return nullptr;
}

void TResultsTableModel::ShowRun(int run) {
  run_ = run;
  beginResetModel();
  Reset();
  endResetModel();
}

void TResultsTableModel::Reset() {
  const TRecordedRun *run = Run();
  rows_ = run ? int(std::min<std::size_t>(run->Rows(), INT_MAX)) : 0;
  columns_ = run ? 1 + int(run->Series().size()) : 1;
  resets_ = store_.Resets();
  keptCount_ = store_.Kept().size();
}

void TResultsTableModel::Refresh() {
  const TRecordedRun *run = Run();
  const bool sameShape = run && resets_ == store_.Resets() && keptCount_ == store_.Kept().size() &&
                         columns_ == 1 + int(run->Series().size()) &&
                         run->Rows() >= std::size_t(rows_);
  if (!sameShape) {
    if (!run)
      run_ = -1;
    beginResetModel();
    Reset();
    endResetModel();
    return;
  }
  const int rows = int(std::min<std::size_t>(run->Rows(), INT_MAX));
  if (rows == rows_)
    return;
  beginInsertRows({}, rows_, rows - 1);
  rows_ = rows;
  endInsertRows();
}

int TResultsTableModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : rows_;
}

int TResultsTableModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant TResultsTableModel::data(const QModelIndex &index, int role) const {
  const TRecordedRun *run = Run();
  if (!run || !index.isValid() || std::size_t(index.row()) >= run->Rows())
    return {};
  const std::size_t row = std::size_t(index.row());
  if (role == Qt::TextAlignmentRole)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (index.column() == 0) {
    if (role == Qt::DisplayRole)
      return QLocale().toString(qlonglong(run->Tick(row)));
    if (role == Qt::UserRole)
      return QString::number(run->Tick(row));
    return {};
  }
  const std::size_t series = std::size_t(index.column() - 1);
  if (series >= run->Series().size())
    return {};
  if (role == Qt::DisplayRole)
    return QString::fromStdString(FormatForDisplay(run->Value(row, series), separator_));
  if (role == Qt::UserRole)
    return QString::fromStdString(FormatRealC17(run->Value(row, series)));
  return {};
}

QVariant TResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole)
    return {};
  if (orientation == Qt::Vertical)
    return section + 1;
  if (section == 0)
    return tr("Tempo");
  const TRecordedRun *run = Run();
  if (!run || std::size_t(section - 1) >= run->Series().size())
    return {};
  return QString::fromStdString(run->Series()[std::size_t(section - 1)].Name);
}

} // namespace causim
