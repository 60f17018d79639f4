#pragma once
// A grid cell's text as the sheet prints it: laid out once, and kept as its
// inked glyphs (blanks left out) with the box their ink fills, so that the
// cells of a page go into one glyph batch instead of a text item per line.
#include <QColor>
#include <QRect>
#include <QRectF>
#include <QStringView>
#include <optional>
#include <vector>

#include "ui/view/cell_text.hpp"

class QFont;
class QPainter;

namespace orvane::ui {

class GlyphBatch;

class SheetCellText {
 public:
  SheetCellText(QStringView html, const QFont& font, int width);

  // Adds the text of a cell drawn in `rect` to `batch` (`colour` where its
  // HTML sets none) when its glyphs look there exactly as Draw draws them: a
  // text without anchors whose ink stays inside the cell, so that Draw would
  // cut nothing. False, adding nothing, otherwise.
  bool AddTo(GlyphBatch& batch, const QRect& rect, const QColor& colour) const;
  void Draw(QPainter& painter, const QRect& rect, const QColor& colour) const;

 private:
  CellText text_;
  std::optional<std::vector<CellGlyphRun>> inked_;  // none for a text with anchors
  QRectF ink_;                                      // relative to the text's origin; empty without ink
};

}  // namespace orvane::ui
