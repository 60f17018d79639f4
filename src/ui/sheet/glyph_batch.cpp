/*
 * Gathers glyph runs into one entry per raw font and colour, moving positions by each cell's
 * offset, and draws each entry as a single glyph run.
 */
#include "ui/sheet/glyph_batch.hpp"

#include <QPainter>
#include <algorithm>

namespace orvane::ui {

void GlyphBatch::Add(const QGlyphRun& run, QPointF offset, QRgb colour) {
  const QRawFont font = run.rawFont();
  // The first run of a font and colour fixes that entry's place in the drawing order.
  auto found = std::ranges::find_if(runs_, [&](const Run& r) { return r.colour == colour && r.font == font; });
  if (found == runs_.end()) found = runs_.insert(runs_.end(), Run{font, colour, {}, {}});
  found->glyphs.append(run.glyphIndexes());
  for (const QPointF& position : run.positions()) found->positions.append(position + offset);
}

void GlyphBatch::Draw(QPainter& painter) const {
  const QPen pen = painter.pen();
  for (const Run& run : runs_) {
    QGlyphRun glyphs;
    glyphs.setRawFont(run.font);
    glyphs.setGlyphIndexes(run.glyphs);
    glyphs.setPositions(run.positions);
    painter.setPen(QColor::fromRgba(run.colour));
    // The positions already include the offsets, so the run is drawn at the origin.
    painter.drawGlyphRun(QPointF(), glyphs);
  }
  painter.setPen(pen);
}

}  // namespace orvane::ui
