#include "ui/base/screen.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace orvane::ui {

QPoint CentredOnScreen(QSize size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize area = screen ? screen->geometry().size() : QSize(1024, 768);
  return {area.width() / 2 - size.width() / 2, area.height() / 2 - size.height() / 2};
}

}  // namespace orvane::ui
