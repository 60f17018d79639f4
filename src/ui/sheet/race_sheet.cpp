#include "ui/sheet/race_sheet.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numeric>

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
// Draws the borders of `rects` in one go; the painter is left as it was.
template <typename Rect>
void DrawBorders(QPainter& painter, const QList<Rect>& rects) {
  painter.save();
  painter.setPen(kGridLine);
  painter.setBrush(Qt::NoBrush);
  painter.drawRects(rects);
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
  DrawBorders(painter, cells);
}

void RaceSheet::PaintRows(QPainter& painter, const Page& range, qreal top) const {
  std::vector<Cell> cells;
  for (size_t r = range.firstRow; r < range.firstRow + range.rowCount; ++r) {
    int left = 0;
    for (size_t c = 0; c < columnWidths_.size(); ++c) {
      cells.push_back({QRect(left, static_cast<int>(top), columnWidths_[c], kRowHeight), rows_[r], c});
      left += columnWidths_[c];
    }
    top += kRowHeight;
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
    if (cell.column == kTypeColumn && cell.row->TypePicture)
      art::DrawTypePicture(painter, *cell.row->TypePicture, cell.rect);
  }
  PaintTexts(painter, cells);

  QList<QRectF> borders;
  for (const Cell& cell : cells) borders.append(QRectF(cell.rect));
  DrawBorders(painter, borders);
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
