#include "ui/base/screen.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/base/desktop.hpp"

namespace orvane::ui {
namespace {

// The frame and caption the window sizes of the form were measured with.
constexpr QSize kDesignFrame{16, 35};

int KeptInside(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

QPoint CentredOnScreen(QSize size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize area = screen ? screen->geometry().size() : QSize(1024, 768);
  return {area.width() / 2 - size.width() / 2, area.height() / 2 - size.height() / 2};
}

QPoint KeptInside(const QRect& frame, const QRect& area) {
  return {KeptInside(frame.left(), frame.width(), area.left(), area.width()),
          KeptInside(frame.top(), frame.height(), area.top(), area.height())};
}

QSize FrameExtra(const QWidget& window) {
  const QSize extra = window.frameGeometry().size() - window.size();
  return extra.width() > 0 || extra.height() > 0 ? extra : kDesignFrame;
}

QSize ClientRoom(const QWidget& window) { return TheDesktop().AvailableArea(&window).size() - FrameExtra(window); }

void KeepOnScreen(QWidget& window) {
  const QSize room = ClientRoom(window);
  if (window.width() > room.width() || window.height() > room.height()) {
    window.resize(window.size().boundedTo(room));
  }
  const QRect frame(window.pos(), window.size() + FrameExtra(window));
  const QPoint kept = KeptInside(frame, TheDesktop().AvailableArea(&window));
  if (kept != window.pos()) window.move(kept);
}

QPoint StoredPlaceOnScreen(QPoint topLeft, QSize size) {
  return KeptInside(QRect(topLeft, size + kDesignFrame), TheDesktop().AvailableArea(nullptr));
}

}  // namespace orvane::ui
