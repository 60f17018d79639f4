#pragma once
// The rows of the details window's past-run grid as the core filled them: the
// cell texts (turned into UTF-8 here, at the boundary), the colour of a row
// away from the JRA courses or without a time, and the alignment of each
// column. Model column c is the grid's data column c + 1; the row headers
// (5走前 .. 1走前) are the vertical header.
#include <QAbstractTableModel>
#include <QString>
#include <array>

#include "core/data/horse_layout.hpp"
#include "core/engine/past_run_row.hpp"

namespace orvane::ui {

class PastRunModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using Rows = std::array<PastRunRow, horse_field::kPastRuns>;

  using QAbstractTableModel::QAbstractTableModel;

  void SetRows(const Rows& rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct ShownRow {
    std::array<QString, kPastRunColumns> cells;
    RowKind kind = RowKind::Normal;
  };
  std::array<ShownRow, horse_field::kPastRuns> rows_;
};

}  // namespace orvane::ui
