#pragma once
// Glyphs gathered from the cells of a page and drawn as one run per font and
// colour: on a PDF one text object and one colour setting each, instead of a
// text object, a colour and a graphics state per line of every cell.
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRgb>
#include <vector>

class QPainter;

namespace orvane::ui {

class GlyphBatch {
 public:
  // Adds the glyphs of `run` moved by `offset`, to be drawn in `colour`.
  void Add(const QGlyphRun& run, QPointF offset, QRgb colour);
  // Draws every glyph added; the painter's pen is left as it was.
  void Draw(QPainter& painter) const;

 private:
  struct Run {
    QRawFont font;
    QRgb colour;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };

  std::vector<Run> runs_;
};

}  // namespace orvane::ui
