/*
 * Lays out the printed map page in millimetres, turned into device pixels at one resolution for
 * both directions. PaintMapPrintout writes the three title lines, lets the printout's paintChart
 * callback draw the chart inside a saved painter state, and then draws the legend rows from a
 * reset canvas. Each row is a grey shadow square, the coloured square drawn over it, and the text.
 */
#include "ui/map/map_printout.hpp"

#include <QPainter>
#include <cmath>

#include "ui/base/fonts.hpp"

namespace orvane::ui {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kFontPoints = 10;
constexpr double kLeft = 15;
constexpr double kTitle1Top = 15;
constexpr double kTitle2Top = 20;
constexpr double kFrontRunnersTop = 28;
constexpr double kChartTop = 38;
constexpr double kChartRight = 155;
constexpr double kChartBottom = 178;
constexpr double kLegendTop = 183;
constexpr double kLegendRowHeight = 5;
constexpr double kShadowOffset = 0.3;
constexpr double kLegendTextLeft = 19;
const QColor kShadow(0xCC, 0xCC, 0xCC);
const QString kSquare = QStringLiteral("■");

// The canvas as the page starts it: black "ＭＳ Ｐゴシック" 10 point.
void ResetCanvas(QPainter& painter) {
  QFont font = ProportionalFont(kFontPoints);
  // The size is set in points here, so the text scales with the device's resolution.
  font.setPointSize(kFontPoints);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
}

}  // namespace

// At 300 dpi, 15 mm is 300 × 15 / 25.4 = 177.17, which rounds to 177 pixels.
int MillimetresToPixels(double millimetres, int dpi) {
  return static_cast<int>(std::lround(dpi * millimetres / kMillimetresPerInch));
}

void PaintMapPrintout(QPainter& painter, int dpi, const MapPrintout& printout) {
  const auto px = [dpi](double millimetres) { return MillimetresToPixels(millimetres, dpi); };
  // Text placed by the top left of its line, as a canvas writes it.
  const auto text = [&painter](int x, int y, const QString& line) {
    // The rectangle runs from (x, y) to the device's full size with top alignment, so y is the top
    // of the line and not its baseline.
    painter.drawText(QRect(x, y, painter.device()->width(), painter.device()->height()), Qt::AlignLeft | Qt::AlignTop,
                     line);
  };
  ResetCanvas(painter);
  text(px(kLeft), px(kTitle1Top), printout.title1);
  text(px(kLeft), px(kTitle2Top), printout.title2);
  text(px(kLeft), px(kFrontRunnersTop), printout.frontRunners);

  // Whatever pen, font or transform the chart callback sets is undone before the legend is drawn.
  painter.save();
  // From (15, 38) to (155, 178) mm: the 140 mm square.
  printout.paintChart(painter, QRectF(QPoint(px(kLeft), px(kChartTop)), QPoint(px(kChartRight), px(kChartBottom))));
  painter.restore();

  ResetCanvas(painter);
  const int rowHeight = px(kLegendRowHeight);
  for (size_t k = 0; k < printout.legend.size(); ++k) {
    // Rows step by the rounded row height, not by rounded millimetres: at 300 dpi, 5 mm is 59
    // pixels, so row 3 sits 177 pixels below the first.
    const int offset = static_cast<int>(k) * rowHeight;
    const MapLegendRow& row = printout.legend[k];
    painter.setPen(kShadow);
    // Drawn first, 0.3 mm right and down, so the coloured square covers all but an edge of it and
    // a white square still shows.
    text(px(kLeft + kShadowOffset), px(kLegendTop + kShadowOffset) + offset, kSquare);
    painter.setPen(row.colour);
    text(px(kLeft), px(kLegendTop) + offset, kSquare);
    painter.setPen(Qt::black);
    text(px(kLegendTextLeft), px(kLegendTop) + offset, row.text);
  }
}

}  // namespace orvane::ui
