/*
 * Holds the race grid's rows for a Qt table view. SetRows replaces every row in one model reset
 * and converts each cell text from code page 932 once, through a cache that is emptied whole when
 * full. ArrangeRows reorders the rows as a vertical layout change, and persistent indexes follow
 * their horses. data and headerData then only hand out what was stored, per role. flags adds
 * editing to the popularity column only while the editable switch is on.
 */
#include "ui/view/race_grid_model.hpp"

#include <QColor>

#include "core/race/grid_headers.hpp"
#include "ui/base/text.hpp"

namespace orvane::ui {
namespace {

QVariant ColourOf(const std::optional<Rgb>& rgb) {
  // An absent colour gives an empty QVariant, so the role is left unset and the view keeps its own
  // colour for that cell.
  if (!rgb) return {};
  return QColor(rgb->r, rgb->g, rgb->b);
}

}  // namespace

RaceGridModel::RaceGridModel(size_t rememberedCells, QObject* parent)
    : QAbstractTableModel(parent), rememberedCells_(rememberedCells) {
  // Titles and hints are converted once here, so headerData only returns stored strings on every
  // repaint.
  for (int c = 0; c < kRaceGridColumns; ++c) {
    headers_[static_cast<size_t>(c)] = QStringFromCp932(RaceGridColumns()[static_cast<size_t>(c)].header);
    hints_[static_cast<size_t>(c)] = QStringFromCp932(HeaderHint(c));
  }
}

void RaceGridModel::SetRows(const std::vector<RaceGridRow>& rows) {
  // The view listens for this reset to remember the current cell and put the cursor back on the
  // same row and column afterwards.
  beginResetModel();
  rows_.clear();
  rows_.reserve(rows.size());
  for (const RaceGridRow& row : rows) {
    ShownRow& shown = rows_.emplace_back(ShownRow{row, {}});
    // Every row must carry at least kRaceGridColumns cells. A text met before, in this race or an
    // earlier one, is served from utf8Cells_ without converting it again.
    for (size_t c = 0; c < shown.html.size(); ++c) shown.html[c] = Utf8Cell(row.Cells[c]);
  }
  endResetModel();
}

QString RaceGridModel::Utf8Cell(const std::string& cell) {
  if (const auto known = utf8Cells_.find(cell); known != utf8Cells_.end()) return known->second;
  // The cache is emptied all at once, not trimmed. With a limit of 8192, the 8193rd distinct text
  // empties it and starts it again with that one text. A limit of 0 empties it on every miss, so
  // it never holds more than one text.
  if (utf8Cells_.size() >= rememberedCells_) utf8Cells_.clear();
  return utf8Cells_.emplace(cell, QStringFromCp932(cell)).first->second;
}

void RaceGridModel::ArrangeRows(const std::vector<int>& horseNumbers) {
  // With the same order nothing is emitted and nothing repaints.
  if (horseNumbers == HorseOrder()) return;
  // Rows move, columns stay: with this hint the column header keeps its
  // sections as they are instead of hiding 3走前 anew, which would repaint
  // the grid a second time.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<ShownRow> arranged;
  arranged.reserve(rows_.size());
  // newRowOf maps each old row to its new row. -1 means the row has not been taken yet.
  std::vector<int> newRowOf(rows_.size(), -1);
  const auto take = [&](size_t i) {
    newRowOf[i] = static_cast<int>(arranged.size());
    arranged.push_back(std::move(rows_[i]));
  };
  // Each number takes the first untaken row with that horse number. Numbers with no row are
  // skipped, and a repeated number takes the next row with that number. Example: rows for horses
  // 1, 2, 3, 4 and the order {3, 1} give 3, 1, 2, 4, with newRowOf {1, 2, 0, 3}.
  for (const int horse : horseNumbers) {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (newRowOf[i] < 0 && rows_[i].data.HorseNumber == horse) {
        take(i);
        break;
      }
    }
  }
  // The rows left over keep their previous relative order after the named ones.
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (newRowOf[i] < 0) take(i);
  }
  rows_ = std::move(arranged);
  // The cursor and selection follow their horses to the rows they move to.
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  // Every old row has been taken by now, so each persistent index gets a valid new row. this-> is
  // needed because the loop variable shadows index().
  for (const QModelIndex& index : from) to << this->index(newRowOf[static_cast<size_t>(index.row())], index.column());
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::vector<int> RaceGridModel::HorseOrder() const {
  std::vector<int> order;
  order.reserve(rows_.size());
  for (const auto& row : rows_) order.push_back(row.data.HorseNumber);
  return order;
}

int RaceGridModel::HorseNumberAt(int row) const {
  // Out-of-range rows give 0, and that 0 is what the view then reports as the horse number.
  return row >= 0 && row < rowCount() ? rows_[static_cast<size_t>(row)].data.HorseNumber : 0;
}

int RaceGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RaceGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kRaceGridColumns; }

QVariant RaceGridModel::data(const QModelIndex& index, int role) const {
  // The column is not checked here. It is taken to be below kRaceGridColumns, as every index this
  // model hands out is.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const ShownRow& shown = rows_[static_cast<size_t>(index.row())];
  const RaceGridRow& row = shown.data;
  const auto column = static_cast<size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return shown.html[column];
    case Qt::BackgroundRole:
      return ColourOf(ShownBackground(row.Colours[column]));
    case Qt::ForegroundRole:
      return ColourOf(row.Colours[column].Font);
    case TypePictureRole:
      return index.column() == kTypeColumn && row.TypePicture ? QVariant(*row.TypePicture) : QVariant();
    case RestBorderRole:
      // Past-run columns read RestBorder by their offset from kPastRun1Column, so kPastRun1Column
      // itself reads element 0. Earlier columns give false rather than an empty QVariant.
      return index.column() >= kPastRun1Column && row.RestBorder[column - kPastRun1Column];
    case PopularityRankRole:
      // An empty popularity cell reports rank 0.
      return index.column() == kPopularityColumn ? QVariant(row.PopularityEntry.value_or(0)) : QVariant();
    default:
      return {};
  }
}

Qt::ItemFlags RaceGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (popularityEditable_ && index.column() == kPopularityColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

QVariant RaceGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kRaceGridColumns) return {};
  const auto column = static_cast<size_t>(section);
  switch (role) {
    case Qt::DisplayRole:
      return headers_[column];
    case Qt::ToolTipRole:
      // An empty hint gives no QVariant at all, so the header falls back to its default hint
      // handling.
      return hints_[column].isEmpty() ? QVariant() : QVariant(hints_[column]);
    default:
      return {};
  }
}

}  // namespace orvane::ui
