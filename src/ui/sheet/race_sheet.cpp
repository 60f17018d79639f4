#include "ui/sheet/race_sheet.hpp"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/output/print_title.hpp"
#include "ui/art/artwork.hpp"
#include "ui/base/text.hpp"
#include "ui/sheet/glyph_batch.hpp"
#include "ui/sheet/rank_hint.hpp"

namespace orvane::ui {
namespace {

constexpr int kHeadingHeight = 18;
constexpr int kRowHeight = 41;
constexpr qreal kTitleGap = 8;  // between the title block and the grid
const QColor kGridLine(0xA0, 0xA0, 0xA0);
const QColor kHeadingBackground(0xF0, 0xF0, 0xF0);

QColor ColourOf(const std::optional<Rgb>& rgb, const QColor& otherwise) {
  return rgb ? QColor(rgb->r, rgb->g, rgb->b) : otherwise;
}

// Fills `rects` with `colour` in one go; the painter is left as it was.
template <typename Rect>
void FillRects(QPainter& painter, const QList<Rect>& rects, const QColor& colour) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRects(rects);
  painter.restore();
}

// The borders of a block of cells, each drawn once: the block's outline, then
// a line along each inner row and column edge, ending flat where it meets the
// outline. They cover exactly what the cells' outlines covered, corners
// included. The painter is left as it was.
void DrawGridLines(QPainter& painter, std::span<const qreal> columnEdges, std::span<const qreal> rowEdges) {
  QList<QLineF> inner;
  for (const qreal y : rowEdges.subspan(1, rowEdges.size() - 2)) {
    inner.append(QLineF(columnEdges.front(), y, columnEdges.back(), y));
  }
  for (const qreal x : columnEdges.subspan(1, columnEdges.size() - 2)) {
    inner.append(QLineF(x, rowEdges.front(), x, rowEdges.back()));
  }
  painter.save();
  painter.setPen(kGridLine);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(
      QRectF(QPointF(columnEdges.front(), rowEdges.front()), QPointF(columnEdges.back(), rowEdges.back())));
  painter.setPen(QPen(kGridLine, 1, Qt::SolidLine, Qt::FlatCap));
  painter.drawLines(inner);
  painter.restore();
}

}  // namespace

RaceSheet::RaceSheet(const RaceView& view, std::span<const int> rowOrder, bool show3Sou, QSizeF area,
                     std::shared_ptr<SheetTexts> texts)
    : texts_(std::move(texts)) {
  for (const int horse : rowOrder) {
    if (horse >= 1 && static_cast<size_t>(horse) <= view.Rows.size()) {
      rows_.push_back(&view.Rows[static_cast<size_t>(horse - 1)]);
    }
  }
  const auto& columns = RaceGridColumns();
  columnEdges_.push_back(0);
  for (int c = 0; c < PrintedColumnCount(show3Sou); ++c) {
    columnWidths_.push_back(columns[static_cast<size_t>(c)].width);
    columnEdges_.push_back(columnEdges_.back() + columnWidths_.back());
  }
  titleLines_ = QStringFromCp932(PrintTitleText(view)).split(QStringLiteral("\r\n"));
  // Where the bets would be, the manual mode's race without ranks says why there are none.
  if (AwaitsRanks(view)) titleLines_ << EnterRanksHint();

  scale_ = std::min<qreal>(1, area.width() / columnEdges_.back());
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

qreal RaceSheet::TitleHeight() const { return titleLines_.size() * texts_->TitleLineSpacing() + kTitleGap; }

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
  PaintRows(painter, range, top + kHeadingHeight);
  painter.restore();
}

void RaceSheet::PaintTitle(QPainter& painter) const {
  painter.setFont(texts_->TitleFont());
  painter.setPen(Qt::black);
  for (qsizetype i = 0; i < titleLines_.size(); ++i) {
    painter.drawText(QPointF(0, i * texts_->TitleLineSpacing() + texts_->TitleAscent()), titleLines_[i]);
  }
}

// The cells are painted layer by layer: backgrounds, pictures, texts, then
// every border. Each layer stays inside its cells (a text that would reach
// out is cut at its cell), so the page looks as if painted cell by cell,
// with far fewer changes of pen, brush and clip.
void RaceSheet::PaintHeading(QPainter& painter, qreal top) const {
  const auto& columns = RaceGridColumns();
  QList<QRectF> cells;
  int left = 0;
  for (const int width : columnWidths_) {
    cells.append(QRectF(left, top, width, kHeadingHeight));
    left += width;
  }
  FillRects(painter, cells, kHeadingBackground);
  painter.setFont(texts_->CellFont());
  painter.setPen(Qt::black);
  for (size_t c = 0; c < columnWidths_.size(); ++c) {
    painter.drawText(cells[static_cast<qsizetype>(c)], Qt::AlignCenter, QStringFromCp932(columns[c].header));
  }
  DrawGridLines(painter, columnEdges_, std::array{top, top + kHeadingHeight});
}

void RaceSheet::PaintRows(QPainter& painter, const Page& range, qreal top) const {
  if (range.rowCount == 0) return;  // a race without runners has its heading only
  std::vector<Cell> cells;
  std::vector<qreal> rowEdges{std::floor(top)};
  for (size_t r = range.firstRow; r < range.firstRow + range.rowCount; ++r) {
    int left = 0;
    for (size_t c = 0; c < columnWidths_.size(); ++c) {
      cells.push_back({QRect(left, static_cast<int>(top), columnWidths_[c], kRowHeight), rows_[r], c});
      left += columnWidths_[c];
    }
    top += kRowHeight;
    rowEdges.push_back(rowEdges.back() + kRowHeight);
  }

  // Backgrounds, one fill per colour.
  std::vector<std::pair<QColor, QList<QRect>>> fills;
  for (const Cell& cell : cells) {
    const QColor colour = ColourOf(cell.row->PrintColours[cell.column].Background, Qt::white);
    auto fill = std::ranges::find(fills, colour, &std::pair<QColor, QList<QRect>>::first);
    if (fill == fills.end()) fill = fills.insert(fills.end(), {colour, {}});
    fill->second.append(cell.rect);
  }
  for (const auto& [colour, rects] : fills) FillRects(painter, rects, colour);

  for (const Cell& cell : cells) {
    if (cell.column == kTypeColumn && cell.row->TypePicture) {
      art::DrawTypePicture(painter, *cell.row->TypePicture, cell.rect);
    }
  }
  PaintTexts(painter, cells);
  DrawGridLines(painter, columnEdges_, rowEdges);
}

void RaceSheet::PaintTexts(QPainter& painter, const std::vector<Cell>& cells) const {
  GlyphBatch batch;
  for (const Cell& cell : cells) {
    const std::string& html = cell.row->Cells[cell.column];
    if (html.empty()) continue;
    const QColor colour = ColourOf(cell.row->PrintColours[cell.column].Font, Qt::black);
    const SheetCellText& text = texts_->Cell(html, cell.rect.width());
    if (!text.AddTo(batch, cell.rect, colour)) text.Draw(painter, cell.rect, colour);
  }
  batch.Draw(painter);
}

}  // namespace orvane::ui
