#include "ui/details/past_run_grid.hpp"

#include <array>

#include "ui/details/past_run_header.hpp"

namespace orvane::ui {
namespace {

// The data columns' widths at creation, in pixels.
constexpr std::array<int, kPastRunColumns> kColumnWidths = {80, 84, 56, 68, 43, 36, 34, 34,
                                                            46, 36, 64, 60, 34, 34, 34, 112};

// Below the narrowest width set at creation, so the user can narrow them too.
constexpr int kMinimumColumnWidth = 8;

}  // namespace

PastRunGrid::PastRunGrid(QWidget* parent) : QTableView(parent) {
  setObjectName(QStringLiteral("Grid2"));
  setModel(&model_);
  setShowGrid(false);
  setWordWrap(false);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(SingleSelection);
  setCornerButtonEnabled(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(ScrollPerPixel);
  // A text wider than its column is cut at the edge, as in the fixed cells.
  setTextElideMode(Qt::ElideNone);

  auto* columns = new PastRunHeader(Qt::Horizontal, this);
  setHorizontalHeader(columns);
  columns->setFixedHeight(kRowHeight);
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setMinimumSectionSize(kMinimumColumnWidth);
  for (int c = 0; c < kPastRunColumns; ++c) setColumnWidth(c, kColumnWidths[static_cast<size_t>(c)]);

  auto* rows = new PastRunHeader(Qt::Vertical, this);
  setVerticalHeader(rows);
  rows->setFixedWidth(kRowHeaderWidth);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setMinimumSectionSize(kRowHeight);
  rows->setDefaultSectionSize(kRowHeight);
}

void PastRunGrid::Show(const PastRunModel::Rows& rows) {
  model_.SetRows(rows);
  clearSelection();
  setCurrentIndex({});
}

}  // namespace orvane::ui
