#include "ui/view/cell_text.hpp"

#include <QPainter>
#include <QTextCharFormat>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "ui/view/cell_markup.hpp"

namespace orvane::ui {
namespace {

constexpr int kMargin = 1;
// Line geometry in 1/64 pixel, the text engine's unit, so that lines land
// where it puts them: a fixed-height line has its baseline at 4/5 of its height.
constexpr int kUnits = 64;
constexpr int kLineUnits = kCellLineHeight * kUnits;
constexpr int kBaselineUnits = kLineUnits * 4 / 5;

int Units(qreal pixels) { return static_cast<int>(std::lround(pixels * kUnits)); }

bool Decorated(const QTextCharFormat& format) {
  return format.isAnchor() || format.fontUnderline() || format.fontOverline() || format.fontStrikeOut();
}

std::optional<QColor> ForegroundOf(const QTextCharFormat& format) {
  if (format.foreground().style() == Qt::NoBrush) return std::nullopt;
  return format.foreground().color();
}

// The runs of `layout`'s characters [from, from + length), placed relative to the text's origin.
void AppendGlyphRuns(const QTextLayout& layout, int from, int length, std::optional<QColor> colour,
                     std::vector<CellGlyphRun>& runs) {
  // Line by line: the layout's own merging of the lines' runs costs more than it saves here.
  for (int l = 0; l < layout.lineCount(); ++l) {
    const QTextLine line = layout.lineAt(l);
    const int start = std::max(from, line.textStart());
    const int end = std::min(from + length, line.textStart() + line.textLength());
    if (start >= end) continue;
    for (QGlyphRun& run : line.glyphRuns(start, end - start)) {
      QList<QPointF> positions = run.positions();
      for (QPointF& position : positions) position += layout.position();
      run.setPositions(positions);
      runs.push_back({std::move(run), colour});
    }
  }
}

}  // namespace

CellText::CellText(QStringView html, const QFont& font, int width) {
  qreal top = kMargin;
  for (CellParagraph& paragraph : ParseCellMarkup(html)) {
    auto layout = std::make_unique<QTextLayout>(paragraph.text, font);
    QTextOption option(paragraph.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setFormats(paragraph.formats);
    layout->setCacheEnabled(true);  // drawing reuses the shaped glyphs
    layout->setPosition(QPointF(kMargin, top));
    int lineTop = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width - 2 * kMargin);
      const int raise = Units(line.ascent() + std::max<qreal>(line.leading(), 0)) - kBaselineUnits;
      line.setPosition(QPointF(0, static_cast<qreal>(lineTop - raise) / kUnits));
      lineTop += kLineUnits;
    }
    layout->endLayout();
    top += static_cast<qreal>(lineTop) / kUnits;
    paragraphs_.push_back(std::move(layout));
  }
  height_ = top + kMargin;
}

QPointF CellText::Origin(const QRect& rect) const {
  const qreal spare = rect.height() - height_;
  // A text that fills the cell (three lines in a row) starts a pixel lower:
  // its glyphs reach above its first line and would touch the top border.
  return {static_cast<qreal>(rect.left()), rect.top() + (spare > 0 ? spare / 2 : kMargin)};
}

void CellText::Draw(QPainter& painter, const QRect& rect, const QColor& colour) const {
  const QPointF origin = Origin(rect);
  const QRectF visible(origin, QSizeF(rect.width(), rect.bottom() - origin.y() + 1));
  // Glyphs reach a pixel beyond their lines: a text that fills the cell is cut at its edges.
  const bool cut = height_ >= rect.height();
  if (cut) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
  }
  const QPen pen = painter.pen();
  painter.setPen(colour);
  for (const auto& layout : paragraphs_) layout->draw(&painter, origin, {}, visible);
  painter.setPen(pen);
  if (cut) painter.restore();
}

QString CellText::AnchorAt(const QRect& rect, QPointF pos) const {
  const QPointF at = pos - Origin(rect);
  for (const auto& layout : paragraphs_) {
    const QPointF inside = at - layout->position();
    for (int l = 0; l < layout->lineCount(); ++l) {
      const QTextLine line = layout->lineAt(l);
      const qreal top = l * kCellLineHeight;
      if (inside.y() < top || inside.y() >= top + kCellLineHeight) continue;
      const int lineEnd = line.textStart() + line.textLength();
      for (const QTextLayout::FormatRange& range : layout->formats()) {
        if (!range.format.isAnchor()) continue;
        const int from = std::max(range.start, line.textStart());
        const int to = std::min(range.start + range.length, lineEnd);
        if (from >= to) continue;
        // By value: std::minmax of two temporaries returns references to them.
        const qreal a = line.cursorToX(from);
        const qreal b = line.cursorToX(to);
        if (inside.x() >= std::min(a, b) && inside.x() < std::max(a, b)) return range.format.anchorHref();
      }
    }
  }
  return {};
}

std::optional<std::vector<CellGlyphRun>> CellText::GlyphRuns() const {
  std::vector<CellGlyphRun> runs;
  for (const auto& layout : paragraphs_) {
    // The styled runs are in text order and apart; the text between them has the drawing colour.
    int done = 0;
    for (const QTextLayout::FormatRange& range : layout->formats()) {
      if (Decorated(range.format)) return std::nullopt;
      AppendGlyphRuns(*layout, done, range.start - done, std::nullopt, runs);
      AppendGlyphRuns(*layout, range.start, range.length, ForegroundOf(range.format), runs);
      done = range.start + range.length;
    }
    AppendGlyphRuns(*layout, done, static_cast<int>(layout->text().size()) - done, std::nullopt, runs);
  }
  return runs;
}

}  // namespace orvane::ui
