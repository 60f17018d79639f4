#pragma once
// A grid cell's text, read once from its mini-HTML and laid out line by line
// as the rich text engine lays out a cell: a 1-pixel margin, every line
// kCellLineHeight pixels high with the baseline at four fifths of it, runs
// of blanks kept, paragraphs aligned, long lines wrapped at the cell's width.
// Drawing keeps the shaped glyphs; it cuts the text at the cell's edges only
// when the text fills the cell.
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace orvane::ui {

inline constexpr int kCellLineHeight = 13;

// Glyphs of one font and one colour, placed relative to the text's origin.
struct CellGlyphRun {
  QGlyphRun glyphs;
  std::optional<QColor> colour;  // none: the colour the text is drawn in
};

class CellText {
 public:
  CellText(QStringView html, const QFont& font, int width);

  // The laid-out height, margins included.
  qreal Height() const { return height_; }
  // Where the text of a cell drawn in `rect` starts: it stands in the middle
  // of the cell, or a pixel below its top when it fills the cell.
  QPointF Origin(const QRect& rect) const;
  // `colour` is the text's where its HTML sets none.
  void Draw(QPainter& painter, const QRect& rect, const QColor& colour) const;
  // The HREF of the anchor under `pos` (painter coordinates of the cell drawn
  // in `rect`); empty when there is none.
  QString AnchorAt(const QRect& rect, QPointF pos) const;
  // The glyphs Draw draws, where it draws them, blanks included; none for a
  // text with anchors or lines along its runs, which only Draw draws.
  std::optional<std::vector<CellGlyphRun>> GlyphRuns() const;

 private:
  std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
  qreal height_ = 0;
};

}  // namespace orvane::ui
