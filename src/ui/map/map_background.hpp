#pragma once
// The picture behind the map: the four type regions in their colours with
// their letters, the axes crossing at (5, 5) with ticks 1 to 10, and the axis
// captions. Painted as lines and text, so it stays sharp on paper.
#include <QRectF>

class QPainter;

namespace orvane::ui {

// Both axes of the map run from 0 to this.
inline constexpr double kMapAxisMax = 11;

// Paints the picture into `plot`, the square that the values 0 to 11 span
// (return points across, win points upwards).
void PaintMapBackground(QPainter& painter, const QRectF& plot);

}  // namespace orvane::ui
