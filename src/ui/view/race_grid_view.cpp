#include "ui/view/race_grid_view.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/race/grid_headers.hpp"
#include "ui/base/fonts.hpp"

namespace orvane::ui {

RaceGridView::RaceGridView(QWidget* parent) : QTableView(parent), header_(new RaceGridHeader(this)) {
  setObjectName(QStringLiteral("Grid1"));
  setHorizontalHeader(header_);
  setModel(&model_);
  setItemDelegate(&delegate_);
  setFrameShape(QFrame::NoFrame);  // the window fits the grid's cells, nothing around them
  setSelectionMode(QAbstractItemView::NoSelection);
  // Only the 人気 cells of the manual mode are editable (the model says so);
  // Enter and typing open them too (keyPressEvent).
  setEditTriggers(QAbstractItemView::EditKeyPressed);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setWordWrap(false);
  // The cells keep the room of the grid lines (showGrid), which paintEvent draws.
  setGridStyle(Qt::NoPen);

  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setMinimumSectionSize(kRowHeight);

  header_->setFont(ProportionalFont(12));
  header_->setFixedHeight(kHeaderHeight);
  header_->setSectionResizeMode(QHeaderView::Fixed);
  header_->setHighlightSections(false);
  header_->setSectionsClickable(true);
  header_->setMinimumSectionSize(1);
  // The grid never sorts by itself: a click is a request that the main window answers.
  connect(header_, &QHeaderView::sectionClicked, this, &RaceGridView::HeaderClicked);
  connect(&model_, &QAbstractItemModel::modelAboutToBeReset, this, &RaceGridView::RememberCursor);
  connect(&model_, &QAbstractItemModel::modelReset, this, &RaceGridView::RestoreCursor);
  connect(&delegate_, &RaceGridDelegate::PopularityChosen, this, [this](const QModelIndex& index, int rank) {
    if (index.isValid()) emit PopularityChosen(model_.HorseNumberAt(index.row()), rank);
  });
  for (int c = 0; c < kRaceGridColumns; ++c) setColumnWidth(c, RaceGridColumns()[static_cast<size_t>(c)].width);
  SetSortMark(kHorseNumberColumn, false);
}

void RaceGridView::SetLastPastColumnShown(bool shown) {
  setColumnHidden(kPastRun3Column, !shown);
  if (shown) setColumnWidth(kPastRun3Column, RaceGridColumns()[kPastRun3Column].width);
}

bool RaceGridView::LastPastColumnShown() const { return !isColumnHidden(kPastRun3Column); }

QSize RaceGridView::FittingSize() const {
  const int frame = 2 * frameWidth();
  return {header_->length() + frame, kHeaderHeight + model_.rowCount() * kRowHeight + frame};
}

void RaceGridView::RememberCursor() {
  const QModelIndex current = currentIndex();
  cursor_ = current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
}

void RaceGridView::RestoreCursor() {
  if (cursor_.y() < 0 || model_.rowCount() == 0) return;
  const QModelIndex cell = model_.index(std::min(cursor_.y(), model_.rowCount() - 1), cursor_.x());
  selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
}

void RaceGridView::SetPopularityEditable(bool on) {
  if (!on) {
    if (QWidget* editor = indexWidget(currentIndex())) closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  model_.SetPopularityEditable(on);
}

void RaceGridView::SetSortMark(int column, bool descending) { header_->SetSortMark(column, descending); }

QString RaceGridView::AnchorAt(QPoint pos) const {
  const QModelIndex index = indexAt(pos);
  if (!index.isValid()) return {};
  return delegate_.AnchorAt(index, visualRect(index), pos);
}

void RaceGridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!showGrid() || model_.rowCount() == 0) return;
  QPainter painter(viewport());
  PaintGridLines(painter);
}

void RaceGridView::PaintGridLines(QPainter& painter) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QColor colour =
      QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  // The lines end with the last row and column; the paint event's region clips them.
  const int right = header_->length() - header_->offset() - 1;
  const int bottom = verticalHeader()->length() - verticalHeader()->offset() - 1;
  for (int row = 0; row < model_.rowCount(); ++row) {
    const int y = rowViewportPosition(row) + rowHeight(row) - 1;
    if (y >= 0 && y <= bottom) painter.fillRect(QRect(0, y, right + 1, 1), colour);
  }
  for (int column = 0; column < kRaceGridColumns; ++column) {
    if (isColumnHidden(column)) continue;
    const int x = columnViewportPosition(column) + columnWidth(column) - 1;
    if (x >= 0 && x <= right) painter.fillRect(QRect(x, 0, 1, bottom + 1), colour);
  }
}

void RaceGridView::mouseMoveEvent(QMouseEvent* event) {
  viewport()->setCursor(AnchorAt(event->position().toPoint()).isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  QTableView::mouseMoveEvent(event);
}

void RaceGridView::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool typed = !event->text().isEmpty() && event->text().front().isPrint();
  if ((enter || typed) && state() != EditingState && (model_.flags(currentIndex()) & Qt::ItemIsEditable)) {
    edit(currentIndex());
    // A typed key searches the list that just dropped down, as it would once
    // open; the combo box itself would take the first match as the choice.
    if (auto* editor = qobject_cast<QComboBox*>(indexWidget(currentIndex())); editor && typed) {
      QCoreApplication::sendEvent(editor->view(), event);
    }
    return;
  }
  QTableView::keyPressEvent(event);
}

void RaceGridView::mousePressEvent(QMouseEvent* event) {
  QTableView::mousePressEvent(event);
  // The first click into an editable cell opens its editor (the view's own
  // mouse triggers want a second click).
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && (model_.flags(index) & Qt::ItemIsEditable)) {
    edit(index, AllEditTriggers, event);
  }
}

void RaceGridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (const QString href = AnchorAt(event->position().toPoint()); !href.isEmpty()) emit AnchorClicked(href);
}

}  // namespace orvane::ui
