#include "ui/base/window_position.hpp"

#include "ui/base/screen.hpp"
#include "ui/base/user_settings.hpp"

namespace orvane::ui {

QPoint StoredPosition(const QString& section, QSize size) {
  const SettingsSection settings(section);
  const QPoint centred = CentredOnScreen(size);
  const int top = settings.ReadInteger(QStringLiteral("Top"), centred.y());
  // A place kept on a larger screen comes back on this one.
  return StoredPlaceOnScreen({settings.ReadInteger(QStringLiteral("Left"), centred.x()), top}, size);
}

void StorePosition(const QString& section, QPoint position) {
  SettingsSection settings(section);
  settings.WriteInteger(QStringLiteral("Left"), position.x());
  settings.WriteInteger(QStringLiteral("Top"), position.y());
}

QSize StoredSize(const QString& section, QSize smallest) {
  const SettingsSection settings(section);
  return QSize(settings.ReadInteger(QStringLiteral("Width"), smallest.width()),
               settings.ReadInteger(QStringLiteral("Height"), smallest.height()))
      .expandedTo(smallest);
}

void StoreSize(const QString& section, QSize size) {
  SettingsSection settings(section);
  settings.WriteInteger(QStringLiteral("Width"), size.width());
  settings.WriteInteger(QStringLiteral("Height"), size.height());
}

}  // namespace orvane::ui
