#pragma once
// The printed map: one page laid out in millimetres from the top left of the
// printable area: the race's title lines and front-runner label, the chart
// 140 mm square, then the legend rows 5 mm apart.
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "ui/map/map_legend.hpp"

class QPainter;

namespace orvane::ui {

struct MapPrintout {
  QString title1;
  QString title2;
  QString frontRunners;  // 逃げ頭数⇒n頭
  std::vector<MapLegendRow> legend;
  std::function<void(QPainter&, const QRectF&)> paintChart;
};

// Millimetres as device pixels at `dpi` dots per inch, to the nearest pixel.
int MillimetresToPixels(double millimetres, int dpi);

// Paints the page; `dpi` is the device's horizontal resolution, used for both directions.
void PaintMapPrintout(QPainter& painter, int dpi, const MapPrintout& printout);

}  // namespace orvane::ui
