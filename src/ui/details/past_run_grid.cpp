#include "ui/details/past_run_grid.hpp"

#include <QHeaderView>
#include <array>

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
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollMode(ScrollPerPixel);

  QHeaderView* columns = horizontalHeader();
  columns->setFixedHeight(kRowHeight);
  columns->setDefaultAlignment(Qt::AlignCenter);
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setHighlightSections(false);
  columns->setMinimumSectionSize(kMinimumColumnWidth);
  for (int c = 0; c < kPastRunColumns; ++c) setColumnWidth(c, kColumnWidths[static_cast<size_t>(c)]);

  QHeaderView* rows = verticalHeader();
  rows->setFixedWidth(kRowHeaderWidth);
  rows->setDefaultAlignment(Qt::AlignCenter);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setMinimumSectionSize(kRowHeight);
  rows->setDefaultSectionSize(kRowHeight);
  rows->setHighlightSections(false);
}

void PastRunGrid::Show(const PastRunModel::Rows& rows) {
  model_.SetRows(rows);
  clearSelection();
  setCurrentIndex({});
}

}  // namespace orvane::ui
