#include "ui/sheet/race_sheet.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/output/print_title.hpp"
#include "ui/art/artwork.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/sheet/rank_hint.hpp"
#include "ui/view/cell_text.hpp"

namespace orvane::ui {
namespace {

// The grid's print settings: both the cells and the heading row in
// "ＭＳ ゴシック" 12 px, the title in the header font of 15 px.
constexpr int kCellPixelSize = 12;
constexpr int kTitlePixelSize = 15;
constexpr int kHeadingHeight = 18;
constexpr int kRowHeight = 41;
constexpr qreal kTitleGap = 8;  // between the title block and the grid
const QColor kGridLine(0xA0, 0xA0, 0xA0);
const QColor kHeadingBackground(0xF0, 0xF0, 0xF0);

QColor ColourOf(const std::optional<Rgb>& rgb, const QColor& otherwise) {
  return rgb ? QColor(rgb->r, rgb->g, rgb->b) : otherwise;
}

}  // namespace

RaceSheet::RaceSheet(const RaceView& view, std::span<const int> rowOrder, bool show3Sou, QSizeF area)
    : titleFont_(FixedFont(kTitlePixelSize)), cellFont_(FixedFont(kCellPixelSize)) {
  for (const int horse : rowOrder) {
    if (horse >= 1 && static_cast<size_t>(horse) <= view.Rows.size()) {
      rows_.push_back(&view.Rows[static_cast<size_t>(horse - 1)]);
    }
  }
  const auto& columns = RaceGridColumns();
  for (int c = 0; c < PrintedColumnCount(show3Sou); ++c) columnWidths_.push_back(columns[static_cast<size_t>(c)].width);
  titleLines_ = QStringFromCp932(PrintTitleText(view)).split(QStringLiteral("\r\n"));
  // Where the bets would be, the manual mode's race without ranks says why there are none.
  if (AwaitsRanks(view)) titleLines_ << EnterRanksHint();

  const int gridWidth = std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0);
  scale_ = std::min<qreal>(1, area.width() / gridWidth);
  const qreal pageHeight = area.height() / scale_;

  // Every page holds at least one row, so a page too short for one still ends.
  const auto rowsFitting = [&](qreal top) {
    return std::max<size_t>(1, static_cast<size_t>(std::floor((pageHeight - top - kHeadingHeight) / kRowHeight)));
  };
  size_t row = 0;
  qreal top = TitleHeight();
  do {
    const size_t count = std::min(rowsFitting(top), rows_.size() - row);
    pages_.push_back({row, count});
    row += count;
    top = 0;
  } while (row < rows_.size());
}

qreal RaceSheet::TitleHeight() const {
  return titleLines_.size() * QFontMetricsF(titleFont_).lineSpacing() + kTitleGap;
}

void RaceSheet::PaintPage(QPainter& painter, int page) const {
  const Page& range = pages_.at(static_cast<size_t>(page));
  painter.save();
  painter.scale(scale_, scale_);
  qreal top = 0;
  if (page == 0) {
    PaintTitle(painter);
    top = TitleHeight();
  }
  PaintHeading(painter, top);
  top += kHeadingHeight;
  for (size_t r = range.firstRow; r < range.firstRow + range.rowCount; ++r) {
    PaintRow(painter, *rows_[r], top);
    top += kRowHeight;
  }
  painter.restore();
}

void RaceSheet::PaintTitle(QPainter& painter) const {
  painter.setFont(titleFont_);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(titleFont_);
  for (qsizetype i = 0; i < titleLines_.size(); ++i) {
    painter.drawText(QPointF(0, i * metrics.lineSpacing() + metrics.ascent()), titleLines_[i]);
  }
}

void RaceSheet::PaintHeading(QPainter& painter, qreal top) const {
  const auto& columns = RaceGridColumns();
  painter.setFont(cellFont_);
  int left = 0;
  for (size_t c = 0; c < columnWidths_.size(); ++c) {
    const QRectF cell(left, top, columnWidths_[c], kHeadingHeight);
    painter.fillRect(cell, kHeadingBackground);
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignCenter, QStringFromCp932(columns[c].header));
    painter.setPen(kGridLine);
    painter.drawRect(cell);
    left += columnWidths_[c];
  }
}

void RaceSheet::PaintRow(QPainter& painter, const RaceGridRow& row, qreal top) const {
  int left = 0;
  for (size_t c = 0; c < columnWidths_.size(); ++c) {
    const QRect cell(left, static_cast<int>(top), columnWidths_[c], kRowHeight);
    const CellColours& colours = row.PrintColours[c];
    painter.fillRect(cell, ColourOf(colours.Background, Qt::white));
    if (c == kTypeColumn && row.TypePicture) art::DrawTypePicture(painter, *row.TypePicture, cell);
    if (!row.Cells[c].empty()) {
      CellText(QStringFromCp932(row.Cells[c]), cellFont_, cell.width()).Draw(painter, cell, ColourOf(colours.Font, Qt::black));
    }
    painter.setPen(kGridLine);
    painter.drawRect(QRectF(cell));
    left += columnWidths_[c];
  }
}

}  // namespace orvane::ui
