/*
 * Shows a frameless about picture cut to its own outline, with the version written over it. It
 * fades in, then closes on a left click or when it loses activation. ShapeOf turns the picture
 * into a window mask. The constructor sizes, masks and centres the window. StartFadeIn and the
 * timer's FadeStep then raise the opacity. The dialog deletes itself once closed.
 */
#include "ui/app/about_window.hpp"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "ui/art/artwork.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/screen.hpp"

namespace orvane::ui {
namespace {

constexpr int kFadeIntervalMs = 1;
constexpr int kFadeStep = 20;
constexpr int kFadeEnd = 235;
constexpr int kVersionTop = 124;

}  // namespace

QRegion ShapeOf(const QImage& picture) {
  if (picture.isNull()) return {};
  // Read row by row: the splash is shaped at every start.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  // The bottom-left pixel's colour is the transparent one: every pixel of exactly that colour,
  // anywhere in the picture, is left out of the shape.
  const QRgb transparent = argb.pixel(0, argb.height() - 1);
  QRegion shape;
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    int x = 0;
    // Each run of other pixels in a row adds a one-pixel-high rectangle to the shape.
    while (x < argb.width()) {
      while (x < argb.width() && row[x] == transparent) ++x;
      const int start = x;
      while (x < argb.width() && row[x] != transparent) ++x;
      if (x > start) shape += QRect(start, y, x - start, 1);
    }
  }
  // A picture made only of that colour leaves the shape empty, and then the whole rectangle is
  // used.
  return shape.isEmpty() ? QRegion(argb.rect()) : shape;
}

TfrmAbout::TfrmAbout(QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog), picture_(art::AboutPicture()) {
  setObjectName(QStringLiteral("TfrmAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(picture_.size());
  setMask(ShapeOf(picture_));
  move(CentredOnScreen(size()));

  auto* version = new QLabel(QStringLiteral("Version 1.01"), this);
  version->setObjectName(QStringLiteral("lblVersion"));
  version->setFont(ProportionalFont(12));
  version->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  version->setAlignment(Qt::AlignCenter);
  // Spans the full width at a fixed top, so the centred text sits over the middle of the picture.
  version->setGeometry(0, kVersionTop, width(), 18);
  // Clicks pass through the label, so a click on the version also closes the dialog.
  version->setAttribute(Qt::WA_TransparentForMouseEvents);

  fade_.setInterval(kFadeIntervalMs);
  connect(&fade_, &QTimer::timeout, this, &TfrmAbout::FadeStep);
}

void TfrmAbout::StartFadeIn() {
  alpha_ = 0;
  setWindowOpacity(0);
  fade_.start();
}

void TfrmAbout::FadeStep() {
  // Steps of 20 from 0 reach 240 after twelve ticks, past 235; the thirteenth tick sets 255 and
  // stops the timer.
  if (alpha_ < kFadeEnd) {
    alpha_ += kFadeStep;
  } else {
    alpha_ = 255;
    fade_.stop();
  }
  setWindowOpacity(alpha_ / 255.0);
}

void TfrmAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) close();
}

void TfrmAbout::changeEvent(QEvent* event) {
  // A click on another window closes it; the isVisible test keeps activation changes before
  // showing from closing it.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) close();
  QDialog::changeEvent(event);
}

}  // namespace orvane::ui
