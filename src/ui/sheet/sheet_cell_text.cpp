/*
 * Lays out a cell's HTML once and keeps only the glyphs that leave ink, together with the union of
 * their boxes. For each cell, AddTo decides whether those glyphs can join the page's glyph batch,
 * and Draw is the fallback when it declines.
 */
#include "ui/sheet/sheet_cell_text.hpp"

#include <QRawFont>

#include "ui/sheet/glyph_batch.hpp"

namespace orvane::ui {

SheetCellText::SheetCellText(QStringView html, const QFont& font, int width) : text_(html, font, width) {
  std::optional<std::vector<CellGlyphRun>> runs = text_.GlyphRuns();
  // When there are no glyph runs, inked_ stays unset and every AddTo call returns false, so the
  // cell is always drawn by Draw.
  if (!runs) return;
  inked_.emplace();
  for (const CellGlyphRun& run : *runs) {
    const QRawFont rawFont = run.glyphs.rawFont();
    const QList<quint32> glyphs = run.glyphs.glyphIndexes();
    const QList<QPointF> positions = run.glyphs.positions();
    QList<quint32> inkedGlyphs;
    QList<QPointF> inkedPositions;
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
      const QRectF box = rawFont.boundingRect(glyphs[g]);
      if (box.isEmpty()) continue;  // a blank draws nothing
      inkedGlyphs.append(glyphs[g]);
      inkedPositions.append(positions[g]);
      // The ink box is the union of every inked glyph's box at its own position. It is relative to
      // the text's origin, so it is placed in the cell later.
      ink_ |= box.translated(positions[g]);
    }
    if (inkedGlyphs.isEmpty()) continue;
    QGlyphRun inked = run.glyphs;
    inked.setGlyphIndexes(inkedGlyphs);
    inked.setPositions(inkedPositions);
    inked_->push_back({std::move(inked), run.colour});
  }
}

bool SheetCellText::AddTo(GlyphBatch& batch, const QRect& rect, const QColor& colour) const {
  if (!inked_) return false;
  const QPointF origin = text_.Origin(rect);
  // A cell with only blanks has an empty box and passes. Otherwise the box, moved to the text's
  // origin in `rect`, must lie wholly inside the cell, so Draw's clip would cut nothing.
  if (!ink_.isEmpty() && !QRectF(rect).contains(ink_.translated(origin))) return false;
  for (const CellGlyphRun& run : *inked_) batch.Add(run.glyphs, origin, run.colour.value_or(colour).rgba());
  return true;
}

void SheetCellText::Draw(QPainter& painter, const QRect& rect, const QColor& colour) const {
  text_.Draw(painter, rect, colour);
}

}  // namespace orvane::ui
