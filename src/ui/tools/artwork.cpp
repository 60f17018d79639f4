// orvane-artwork DIR
// Draws the pictures with lettering in a serif face (the About picture, which
// is also the splash, and the product mark of the header) into DIR as PNG
// files; the program ships them in its resources. Drawn at every start, that
// face alone cost a font load nothing else needs. Each file is read back and
// compared with what was drawn, so a picture never changes on the way.
#include "ui/art/artwork.hpp"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <iostream>

#include "ui/art/palette.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/skin.hpp"

namespace {

using namespace orvane::ui;
using namespace orvane::ui::art;

const QColor kTransparentColour(0xFF, 0x00, 0xFF);
constexpr QPointF kEmblemCentre(84, 82);
constexpr qreal kEmblemRadius = 76;

void PaintBody(QPainter& p) {
  QPainterPath body;
  body.addRoundedRect(QRectF(40, 22, kAboutSize.width() - 41, 120), 18, 18);
  QLinearGradient fill(0, 22, 0, 142);
  fill.setColorAt(0, kTurf);
  fill.setColorAt(1, kNight);
  p.setPen(QPen(kGold, 2));
  p.setBrush(fill);
  p.drawPath(body);
}

void PaintEmblem(QPainter& p) {
  QRadialGradient disc(kEmblemCentre, kEmblemRadius, kEmblemCentre - QPointF(20, 24));
  disc.setColorAt(0, kTurf.lighter(125));
  disc.setColorAt(1, kTurfDark);
  p.setPen(QPen(kGold, 5));
  p.setBrush(disc);
  p.drawEllipse(kEmblemCentre, kEmblemRadius - 3, kEmblemRadius - 3);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(kEmblemCentre, kEmblemRadius - 11, kEmblemRadius - 11);

  // A horseshoe, open side down, with its nail holes.
  const QRectF shoe(kEmblemCentre.x() - 32, kEmblemCentre.y() - 38, 64, 70);
  QPainterPath arc;
  arc.arcMoveTo(shoe, -38);
  arc.arcTo(shoe, -38, 256);
  QLinearGradient metal(0, shoe.top(), 0, shoe.bottom());
  metal.setColorAt(0, kGoldLight);
  metal.setColorAt(1, kGold.darker(115));
  p.setPen(QPen(QBrush(metal), 15, Qt::SolidLine, Qt::FlatCap));
  p.drawPath(arc);
  p.setPen(Qt::NoPen);
  p.setBrush(kTurfDark);
  for (int i = 0; i < 8; ++i) {
    const qreal angle = -26 + i * (232.0 / 7);
    QPainterPath hole;
    hole.arcMoveTo(shoe, angle);
    p.drawEllipse(hole.currentPosition(), 2.2, 2.2);
  }
}

void PaintTitle(QPainter& p) {
  QFont name;
  name.setFamilies(SerifTitleFamilies());
  name.setPixelSize(50);
  name.setBold(true);
  name.setItalic(true);
  QPainterPath text;
  text.addText(178, 84, name, QStringLiteral("Orvane"));
  QLinearGradient gold(0, 44, 0, 86);
  gold.setColorAt(0, kGoldLight);
  gold.setColorAt(1, kGold);
  p.setPen(QPen(QColor(0, 0, 0, 90), 3));
  p.drawPath(text.translated(1.5, 2));
  p.setPen(Qt::NoPen);
  p.setBrush(gold);
  p.drawPath(text);

  p.setPen(QColor(255, 255, 255, 215));
  p.setFont(ProportionalFont(13));
  p.drawText(QPointF(182, 106), QStringLiteral("JRA 競馬予想支援ソフトウェア"));
}

// Antialiased edges are blended onto the dark frame colour, never onto the
// transparent colour, so the shaped window shows no coloured fringe.
QImage KeyOut(const QImage& argb) {
  QImage out(argb.size(), QImage::Format_RGB32);
  const QColor edge = kTurfDark;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      const int alpha = qAlpha(pixel);
      if (alpha < 128) {
        out.setPixel(x, y, kTransparentColour.rgb());
        continue;
      }
      const auto mix = [alpha](int front, int back) { return (front * alpha + back * (255 - alpha)) / 255; };
      out.setPixel(
          x, y, qRgb(mix(qRed(pixel), edge.red()), mix(qGreen(pixel), edge.green()), mix(qBlue(pixel), edge.blue())));
    }
  }
  return out;
}

// The About picture on its transparent colour (magenta, its bottom-left pixel).
QImage DrawAboutPicture() {
  QImage argb(kAboutSize, QImage::Format_ARGB32);
  argb.fill(Qt::transparent);
  QPainter p(&argb);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  PaintBody(p);
  PaintEmblem(p);
  PaintTitle(p);
  p.end();
  return KeyOut(argb);
}

// The product mark: a horseshoe emblem, then the name, on a transparent ground.
QImage DrawHomePageLink() {
  QPixmap pixmap(kHomePageLinkSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  QPainterPath shoe;
  shoe.arcMoveTo(QRectF(4, 5, 24, 26), -40);
  shoe.arcTo(QRectF(4, 5, 24, 26), -40, 260);
  p.setPen(QPen(kGold, 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(shoe);
  p.setPen(Qt::NoPen);
  p.setBrush(kTurfDark);
  for (const QPointF dot : {QPointF(7.5, 15), QPointF(16, 6.8), QPointF(24.5, 15)}) p.drawEllipse(dot, 0.9, 0.9);

  QFont name(QStringLiteral("serif"));
  name.setFamilies(SerifTitleFamilies());
  name.setPixelSize(22);
  name.setBold(true);
  name.setItalic(true);
  QLinearGradient gold(0, 4, 0, 30);
  gold.setColorAt(0, kGoldLight);
  gold.setColorAt(1, kGold);
  QPainterPath text;
  text.addText(34, 24, name, QStringLiteral("Orvane"));
  p.setBrush(gold);
  p.drawPath(text);

  p.setPen(QColor(255, 255, 255, 170));
  p.setFont(ProportionalFont(9));
  p.drawText(QPointF(36, 34), QStringLiteral("競馬予想支援ソフト"));
  p.end();
  return pixmap.toImage();
}

// Written, read back and compared in the picture's own pixel format.
bool Save(const QImage& picture, const QString& path) {
  if (!picture.save(path, "PNG")) {
    std::cerr << "orvane-artwork: cannot write " << path.toStdString() << "\n";
    return false;
  }
  if (QImage(path).convertToFormat(picture.format()) != picture) {
    std::cerr << "orvane-artwork: " << path.toStdString() << " does not read back as drawn\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments().mid(1);
  if (args.size() != 1) {
    std::cerr << "usage: orvane-artwork DIR\n";
    return 1;
  }
  // Drawn under the program's skin, as the windows would draw them.
  ApplySkin(app);
  const QDir dir(args.first());
  const bool saved = Save(DrawAboutPicture(), dir.filePath(QStringLiteral("about.png"))) &&
                     Save(DrawHomePageLink(), dir.filePath(QStringLiteral("home_page_link.png")));
  return saved ? 0 : 2;
}
