#include <QLinearGradient>
#include <QPainter>

#include "ui/art/artwork.hpp"
#include "ui/art/palette.hpp"
#include "ui/base/resources.hpp"

namespace orvane::ui::art {
namespace {

// Faint rails of a racecourse bend, sweeping in from the right.
void PaintRails(QPainter& p, QSize size) {
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    QColor rail(255, 255, 255, 26 - i * 3);
    p.setPen(QPen(rail, i == 0 ? 2.0 : 1.0));
    const qreal r = 260 + i * 34;
    const QPointF centre(size.width() + 40, size.height() + 170);
    p.drawEllipse(centre, r * 1.9, r);
  }
}

}  // namespace

QPixmap Banner(QSize size) {
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0.0, kTurfDark);
  sky.setColorAt(0.55, kTurf.darker(130));
  sky.setColorAt(1.0, kNight);
  p.fillRect(pixmap.rect(), sky);
  PaintRails(p, size);

  // A soft light along the top and a gold rule along the bottom edge.
  QLinearGradient shine(0, 0, 0, 24);
  shine.setColorAt(0, QColor(255, 255, 255, 34));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRect(0, 0, size.width(), 24), shine);
  QLinearGradient rule(0, 0, size.width(), 0);
  rule.setColorAt(0, kGold);
  rule.setColorAt(1, kGold.darker(160));
  p.fillRect(QRect(0, size.height() - 2, size.width(), 2), rule);
  return pixmap;
}

QPixmap HomePageLink() {
  LoadProgramResources();
  return QPixmap(QStringLiteral(":/art/home_page_link.png"));
}

}  // namespace orvane::ui::art
