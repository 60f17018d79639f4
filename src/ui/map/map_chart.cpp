/*
 * Builds the map chart as a graphics view over a scene holding three stacked items: the drawn
 * background below, the transparent QChart with its one scatter series on two hidden 0 to 11 axes,
 * and a labels item above. Show fills the series with the placed points, colours each one, and
 * hands the same values to the labels item, then shows either the squares or the labels. Both
 * overlay items read the chart's plot area only when they paint, so they stay aligned with the
 * series after any layout. Render paints the whole 550-pixel square into a target, for example for
 * the printed page.
 */
#include "ui/map/map_chart.hpp"

#include <QChart>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/map/map_background.hpp"

namespace orvane::ui {
namespace {

constexpr qreal kMarkerSize = 10;
// In axis units: when the 11 units span 550 pixels, a unit is 50 pixels, so 0.4 is the 20 pixels
// the header promises.
constexpr double kEdgeInset = 0.4;
constexpr int kLabelPixels = 11;
constexpr qreal kLabelPadding = 2;
// Below the chart, and above it with its own items stacked below 10.
constexpr qreal kBackgroundZ = -1;
constexpr qreal kLabelsZ = 10;
// The bounding rectangle of both overlay items and the source square of Render, so every plot area
// the chart lays out lies inside what they repaint.
const QRectF kWholeChart(0, 0, MapChart::kSide, MapChart::kSide);

// The drawn background, below the transparent chart.
class MapBackgroundItem : public QGraphicsItem {
 public:
  // Keeps a reference only: the chart must outlive this item, and both belong to the same scene.
  explicit MapBackgroundItem(const QChart& chart) : chart_(chart) { setZValue(kBackgroundZ); }
  QRectF boundingRect() const override { return kWholeChart; }
  // On the plot area as laid out, so the picture's axes meet the points' values.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    PaintMapBackground(*painter, chart_.plotArea());
  }

 private:
  const QChart& chart_;
};

// The axis is parented to the chart and added to it before the series attaches, so mapToPosition
// and the series both use this 0 to kMapAxisMax range.
QValueAxis* HiddenAxis(QChart& chart, Qt::Alignment alignment) {
  auto* axis = new QValueAxis(&chart);
  axis->setRange(0, kMapAxisMax);
  axis->setVisible(false);
  chart.addAxis(axis, alignment);
  return axis;
}

// A value on the axes stays where it is; only one beyond them moves, to just
// inside the edge, where its whole marker shows.
double OnAxis(double value) {
  // Each side is handled on its own: -3 becomes 0.4 and 12.5 becomes 10.6, while exactly 0 or 11
  // stays on the edge.
  if (value < 0) return kEdgeInset;
  if (value > kMapAxisMax) return kMapAxisMax - kEdgeInset;
  return value;
}

}  // namespace

// The coordinates are clamped independently, so (-1, 5) is drawn at (0.4, 5).
QPointF PlacedOnChart(const MapPosition& position) { return {OnAxis(position.X), OnAxis(position.Y)}; }

// The point labels on white, each centred on its point. They are placed when
// painted, so they follow the chart's plot area whenever it is laid out.
class MapLabelsItem : public QGraphicsItem {
 public:
  // `value` is already the placed position in axis units, the same value appended to the series.
  struct Label {
    QPointF value;
    QString text;
  };

  MapLabelsItem(QChart& chart, QScatterSeries& series) : chart_(chart), series_(series) { setZValue(kLabelsZ); }

  // Taken by value and moved in; update schedules a repaint, which places the new labels.
  void SetLabels(std::vector<Label> labels) {
    labels_ = std::move(labels);
    update();
  }
  const std::vector<Label>& Labels() const { return labels_; }

  QRectF boundingRect() const override { return kWholeChart; }
  // Per label: maps the axis value to scene pixels through the series' axes, sizes a box to the
  // text's advance plus kLabelPadding each side and one line tall, centres it on the point, then
  // draws a white box and the text centred in it. A 30 x 14 text gives a 34 x 14 box.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    painter->setFont(ProportionalFont(kLabelPixels));
    const QFontMetricsF metrics(painter->font());
    for (const Label& label : labels_) {
      const QPointF at = chart_.mapToPosition(label.value, &series_);
      QRectF box(QPointF(), QSizeF(metrics.horizontalAdvance(label.text), metrics.height()));
      box.adjust(-kLabelPadding, 0, kLabelPadding, 0);
      box.moveCenter(at);
      // Width 0 is a cosmetic pen, one device pixel whatever the scale, so the outline stays thin
      // when rendered to paper.
      painter->setPen(QPen(Qt::gray, 0));
      painter->setBrush(Qt::white);
      painter->drawRect(box);
      painter->setPen(Qt::black);
      painter->drawText(box, Qt::AlignCenter, label.text);
    }
  }

 private:
  QChart& chart_;
  QScatterSeries& series_;
  std::vector<Label> labels_;
};

// The view is fixed to `visible`, without scroll bars or interaction. The scene, owned by the
// view, holds the chart, the background and the labels; their z values, not the order they are
// added, decide the stacking.
MapChart::MapChart(QSize visible, QWidget* parent) : QGraphicsView(parent) {
  setObjectName(QStringLiteral("Chart1"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHint(QPainter::Antialiasing);
  setInteractive(false);
  setFixedSize(visible);

  auto* scene = new QGraphicsScene(this);
  chart_ = new QChart;
  chart_->setAnimationOptions(QChart::NoAnimation);
  chart_->setBackgroundVisible(false);
  chart_->setPlotAreaBackgroundVisible(false);
  chart_->setBackgroundRoundness(0);
  chart_->setMargins(QMargins());
  chart_->layout()->setContentsMargins(0, 0, 0, 0);
  chart_->legend()->hide();
  // The chart fills the 550 square, so its plot area falls inside the overlays' bounding
  // rectangle.
  chart_->setGeometry(kWholeChart);
  scene->addItem(chart_);
  scene->addItem(new MapBackgroundItem(*chart_));

  s1_ = new QScatterSeries(chart_);
  s1_->setObjectName(QStringLiteral("s1"));
  s1_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  s1_->setMarkerSize(kMarkerSize);
  s1_->setBorderColor(Qt::white);
  chart_->addSeries(s1_);
  // The series is added to the chart before the axes are attached, as QChart expects.
  s1_->attachAxis(HiddenAxis(*chart_, Qt::AlignBottom));
  s1_->attachAxis(HiddenAxis(*chart_, Qt::AlignLeft));

  // The labels need the chart and series so mapToPosition uses the series' axes.
  labels_ = new MapLabelsItem(*chart_, *s1_);
  scene->addItem(labels_);

  // The map window passes 544 x 531, so the shown rectangle starts at (3, 9.5): 3 pixels are
  // trimmed on the left and right, and 9.5 at the top and bottom.
  setScene(scene);
  // No scrolling: the view's scene is exactly the centred part it shows.
  setSceneRect(
      QRectF(QPointF(), QSizeF(visible)).translated((kSide - visible.width()) / 2.0, (kSide - visible.height()) / 2.0));
}

// Rebuilds the series and the labels from `points` in order, keeping them index for index. Only
// one of the two is visible afterwards, chosen by `showPattern`.
void MapChart::Show(const std::vector<MapPoint>& points, bool showPattern) {
  s1_->clear();
  // Point colours are stored by index, so stale ones would otherwise colour the new points at the
  // same indices.
  s1_->clearPointsConfiguration();
  std::vector<MapLabelsItem::Label> labels;
  for (const MapPoint& point : points) {
    // A point without a position gets neither a marker nor a label.
    if (!point.Position) continue;
    const QPointF value = PlacedOnChart(*point.Position);
    s1_->append(value);
    // count() - 1 is the index of the point just appended.
    s1_->setPointConfiguration(s1_->count() - 1, QXYSeries::PointConfiguration::Color,
                               QColor(point.Colour.r, point.Colour.g, point.Colour.b));
    labels.push_back({value, QStringFromCp932(point.Label)});
  }
  labels_->SetLabels(std::move(labels));
  s1_->setVisible(!showPattern);
  labels_->setVisible(showPattern);
}

// The source is the whole 550 square, not only the centred part the view shows. The scene's render
// keeps the aspect ratio by default, so the square target of the printout is filled exactly.
void MapChart::Render(QPainter& painter, const QRectF& target) { scene()->render(&painter, target, kWholeChart); }

// Returned even while the labels are hidden.
QStringList MapChart::Labels() const {
  QStringList texts;
  for (const MapLabelsItem::Label& label : labels_->Labels()) texts << label.text;
  return texts;
}

bool MapChart::LabelsShown() const { return labels_->isVisible(); }

}  // namespace orvane::ui
