#pragma once
// Lays out a grid cell's mini-HTML (<BR>, <P ALIGN>, <font color>, <B>,
// <A HREF>) so that runs of blanks are kept and three lines fit a 41-pixel row.
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextDocument>
#include <memory>

class QPainter;

namespace orvane::ui {

inline constexpr int kCellLineHeight = 13;

std::unique_ptr<QTextDocument> LayOutCell(const QString& html, const QFont& font, int width);

// Where the laid-out text of a cell drawn in `rect` starts: it stands in the
// middle of the cell.
QPointF CellTextOrigin(const QTextDocument& document, const QRect& rect);

// Draws the laid-out text in the cell `rect`, centred vertically and cut at
// the cell's edges; `colour` is the text's where its HTML sets none.
void DrawCellText(QPainter& painter, const QTextDocument& document, const QRect& rect, const QColor& colour);

}  // namespace orvane::ui
