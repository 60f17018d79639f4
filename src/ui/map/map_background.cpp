#include "ui/map/map_background.hpp"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "ui/base/fonts.hpp"

namespace orvane::ui {
namespace {

// The type boundaries: win points 5 split the plane upwards, return points 5
// and 8 across.
constexpr double kCross = 5;
constexpr double kSsFrom = 8;
constexpr int kFirstTick = 1;
constexpr int kLastTick = 10;

// Pixel sizes at the 550-pixel map; the picture scales with its square.
constexpr double kDesignSide = 550;
constexpr double kTickLength = 4;
constexpr double kArrowLength = 8;
// The window shows the middle of the picture, not its outer 10 pixels: the
// arrows and captions keep clear of them.
constexpr double kEdgeRoom = 14;
constexpr int kNumberPixels = 11;
constexpr int kCaptionPixels = 13;
constexpr int kLetterPixels = 64;

struct Region {
  double left, bottom, right, top;  // in points
  QColor fill;
  const char* letter;  // none for the region without a type
  QColor letterColour;
};

// M yellow, S light green, SS dark green, D blue-violet, and grey where both are below 5.
const std::array<Region, 5> kRegions = {{
    {0, 0, kCross, kCross, QColor(0xD4, 0xD4, 0xD4), nullptr, {}},
    {0, kCross, kCross, kMapAxisMax, QColor(0xFF, 0xF1, 0x9A), "M", QColor(0xD9, 0xB8, 0x1C)},
    {kCross, kCross, kSsFrom, kMapAxisMax, QColor(0xBF, 0xE5, 0xA6), "S", QColor(0x6F, 0xB0, 0x4C)},
    {kSsFrom, kCross, kMapAxisMax, kMapAxisMax, QColor(0x3E, 0x8E, 0x4E), "SS", QColor(0x9C, 0xD3, 0xA5)},
    {kCross, 0, kMapAxisMax, kCross, QColor(0xA8, 0x9C, 0xE4), "D", QColor(0x6E, 0x5F, 0xC2)},
}};

const QColor kAxisColour(0x33, 0x33, 0x33);

// Maps points to the painter's coordinates.
class Plane {
 public:
  explicit Plane(const QRectF& plot) : plot_(plot) {}
  QPointF At(double x, double y) const {
    return {plot_.left() + plot_.width() * x / kMapAxisMax, plot_.bottom() - plot_.height() * y / kMapAxisMax};
  }
  QRectF Span(double left, double bottom, double right, double top) const {
    return QRectF(At(left, top), At(right, bottom));
  }
  // A design pixel at the picture's size.
  double Pixel(double pixels) const { return pixels * plot_.width() / kDesignSide; }
  QFont Font(int pixels, bool bold) const {
    QFont font = ProportionalFont(pixels);
    font.setPixelSize(std::max(1, qRound(Pixel(pixels))));
    font.setBold(bold);
    return font;
  }

 private:
  QRectF plot_;
};

void PaintRegions(QPainter& painter, const Plane& plane) {
  painter.setPen(Qt::NoPen);
  for (const Region& region : kRegions) {
    const QRectF area = plane.Span(region.left, region.bottom, region.right, region.top);
    painter.fillRect(area, region.fill);
    if (!region.letter) continue;
    painter.setFont(plane.Font(kLetterPixels, true));
    painter.setPen(region.letterColour);
    painter.drawText(area, Qt::AlignCenter, QString::fromLatin1(region.letter));
  }
}

void PaintArrowHead(QPainter& painter, QPointF tip, QPointF back, QPointF side) {
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(back + side);
  head.lineTo(back - side);
  head.closeSubpath();
  painter.fillPath(head, kAxisColour);
}

void PaintAxes(QPainter& painter, const Plane& plane) {
  const double tick = plane.Pixel(kTickLength);
  const double arrow = plane.Pixel(kArrowLength);
  painter.setPen(QPen(kAxisColour, plane.Pixel(1.2)));
  const double room = plane.Pixel(kEdgeRoom);
  const QPointF left = plane.At(0, kCross), right = plane.At(kMapAxisMax, kCross) - QPointF(room, 0);
  const QPointF bottom = plane.At(kCross, 0), top = plane.At(kCross, kMapAxisMax) + QPointF(0, room);
  painter.drawLine(left, right - QPointF(arrow, 0));
  painter.drawLine(bottom, top + QPointF(0, arrow));
  PaintArrowHead(painter, right, right - QPointF(arrow, 0), QPointF(0, arrow / 2));
  PaintArrowHead(painter, top, top + QPointF(0, arrow), QPointF(arrow / 2, 0));

  painter.setFont(plane.Font(kNumberPixels, false));
  const double box = plane.Pixel(2 * kNumberPixels);
  for (int value = kFirstTick; value <= kLastTick; ++value) {
    const QPointF across = plane.At(value, kCross);
    painter.drawLine(across - QPointF(0, tick), across + QPointF(0, tick));
    painter.drawText(QRectF(across.x() - box / 2, across.y() + tick, box, box / 2 + tick), Qt::AlignCenter,
                     QString::number(value));
    const QPointF upwards = plane.At(kCross, value);
    painter.drawLine(upwards - QPointF(tick, 0), upwards + QPointF(tick, 0));
    // The crossing is numbered once, below it.
    if (value == kCross) continue;
    painter.drawText(QRectF(upwards.x() - tick - box, upwards.y() - box / 2, box, box),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
  }
}

// 勝利ポイント written downwards beside the top of the upward axis, 回収ポイント
// above the right end of the axis across.
void PaintCaptions(QPainter& painter, const Plane& plane) {
  painter.setFont(plane.Font(kCaptionPixels, true));
  painter.setPen(kAxisColour);
  const double gap = plane.Pixel(8);
  const double room = plane.Pixel(kEdgeRoom);
  const QPointF top = plane.At(kCross, kMapAxisMax) + QPointF(0, room);
  const QString win = QStringLiteral("勝利ポイント");
  const double line = painter.fontMetrics().height();
  for (qsizetype c = 0; c < win.size(); ++c) {
    const QRectF cell(top.x() + gap, top.y() + gap + line * static_cast<double>(c), line, line);
    painter.drawText(cell, Qt::AlignCenter, win.mid(c, 1));
  }
  const QPointF right = plane.At(kMapAxisMax, kCross) - QPointF(room, 0);
  const QRectF across(right.x() - plane.Pixel(200) - gap, right.y() - gap - line, plane.Pixel(200), line);
  painter.drawText(across, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("回収ポイント"));
}

}  // namespace

void PaintMapBackground(QPainter& painter, const QRectF& plot) {
  const Plane plane(plot);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintRegions(painter, plane);
  PaintAxes(painter, plane);
  PaintCaptions(painter, plane);
  painter.restore();
}

}  // namespace orvane::ui
