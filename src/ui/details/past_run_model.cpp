/*
 * Keeps five rows of past-run cells, converted from CP932 when SetRows copies them in, together
 * with each row's kind. It serves them to the view by role: text, a foreground colour chosen by
 * row kind, and an alignment chosen by column. Header texts come from two fixed tables.
 */
#include "ui/details/past_run_model.hpp"

#include <QColor>

#include "ui/base/text.hpp"

namespace orvane::ui {
namespace {

using Col = PastRunColumn;

// The headers of the data columns; three carry a trailing full-width blank.
constexpr std::array<const char*, kPastRunColumns> kColumnHeaders = {
    "開催日", "レース", "条件",     "距離",     "タイム", "頭数",   "人気",   "着順",
    "騎手",   "斤量",   "ペース/F", "通過順位", "体重　", "馬番　", "着差　", "1（2）着馬",
};

// The most recent run is the bottom row.
constexpr std::array<const char*, horse_field::kPastRuns> kRowHeaders = {"5走前", "4走前", "3走前", "2走前", "1走前"};

// Times, counts, weights and the margin line up on the right.
bool RightAligned(Col column) {
  switch (column) {
    case Col::Time:
    case Col::Runners:
    case Col::Popularity:
    case Col::Finish:
    case Col::Carried:
    case Col::Pace:
    case Col::Corners:
    case Col::BodyWeight:
    case Col::HorseNumber:
    case Col::Margin:
      return true;
    default:
      return false;
  }
}

// For any other kind, an empty QVariant leaves the view's default text colour.
QVariant TextColour(RowKind kind) {
  switch (kind) {
    case RowKind::NotJra:
      return QColor(128, 0, 0);  // maroon
    case RowKind::NoTime:
      return QColor(128, 128, 128);  // grey
    default:
      return {};
  }
}

}  // namespace

void PastRunModel::SetRows(const Rows& rows) {
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].Cells.size(); ++c) rows_[r].cells[c] = QStringFromCp932(rows[r].Cells[c]);
    rows_[r].kind = rows[r].Kind;
  }
  // The row and column counts never change, so one dataChanged over the whole table from (0, 0) to
  // its last cell repaints every cell without a model reset.
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int PastRunModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PastRunModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kPastRunColumns; }

QVariant PastRunModel::data(const QModelIndex& index, int role) const {
  // Rejects indexes that are out of range or belong to another model, before `index.row()` is used
  // to index `rows_`.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const ShownRow& row = rows_[static_cast<size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return row.cells[static_cast<size_t>(index.column())];
    case Qt::ForegroundRole:
      return TextColour(row.kind);
    case Qt::TextAlignmentRole:
      return static_cast<int>(Qt::AlignVCenter |
                              (RightAligned(static_cast<Col>(index.column())) ? Qt::AlignRight : Qt::AlignLeft));
    default:
      return {};
  }
}

QVariant PastRunModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  if (orientation == Qt::Horizontal && section < kPastRunColumns) {
    return QString::fromUtf8(kColumnHeaders[static_cast<size_t>(section)]);
  }
  // rowCount() is always kPastRuns, so any section that passes this check is a valid index into
  // kRowHeaders.
  if (orientation == Qt::Vertical && section < rowCount()) {
    return QString::fromUtf8(kRowHeaders[static_cast<size_t>(section)]);
  }
  return {};
}

}  // namespace orvane::ui
