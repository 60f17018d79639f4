#pragma once
// Chart1 of the map window: a 550 x 550 chart of return points (across) and
// win points (upwards), both from 0 to 11, over the drawn background; no
// title, legend, visible axes, margins, zoom or panning. One point series, s1:
// square markers with a white outline, each point in its runner's colour; with
// the pattern display its labels on white show in place of the squares.
#include <QGraphicsView>
#include <QString>
#include <vector>

#include "core/race/map_points.hpp"

class QChart;
class QScatterSeries;

namespace orvane::ui {

class MapLabelsItem;

// Where a point is drawn: at its position while it lies on the axes (0 to
// 11), a value beyond them 20 pixels inside their edge, so every runner stays
// on the map.
QPointF PlacedOnChart(const MapPosition& position);

class MapChart : public QGraphicsView {
  Q_OBJECT
 public:
  static constexpr int kSide = 550;

  // `visible` is the part of the chart the view shows, centred on it.
  MapChart(QSize visible, QWidget* parent);

  void Show(const std::vector<MapPoint>& points, bool showPattern);
  // The whole chart, scaled into `target`.
  void Render(QPainter& painter, const QRectF& target);

  QChart* Chart() const { return chart_; }
  QScatterSeries* Series() const { return s1_; }
  // The labels as shown at the points, in the points' order.
  QStringList Labels() const;
  bool LabelsShown() const;

 private:
  QChart* chart_ = nullptr;
  QScatterSeries* s1_ = nullptr;
  MapLabelsItem* labels_ = nullptr;
};

}  // namespace orvane::ui
