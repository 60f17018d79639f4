#pragma once
// A grid cell's mini-HTML laid out and drawn by Qt's rich text engine, set up
// as a cell asks (blanks kept, no paragraph spacing, 13-pixel lines): what the
// grid's own cell text must look like, pixel for pixel.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

namespace orvane::ui::test {

// Draws `html` in the cell `rect` with its first line's top margin at `origin`, cut at the cell's edges.
void DrawRichTextCell(QPainter& painter, const QString& html, const QFont& font, const QRect& rect, QPointF origin,
                      const QColor& colour);

// The height of the laid-out text, margins included.
qreal RichTextCellHeight(const QString& html, const QFont& font, int width);

}  // namespace orvane::ui::test
