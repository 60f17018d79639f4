#include "ui/base/window_position.hpp"

#include "ui/base/screen.hpp"
#include "ui/base/user_settings.hpp"

namespace orvane::ui {

QPoint StoredPosition(const QString& section, QSize size) {
  const SettingsSection settings(section);
  const QPoint centred = CentredOnScreen(size);
  const int top = settings.ReadInteger(QStringLiteral("Top"), centred.y());
  return {settings.ReadInteger(QStringLiteral("Left"), centred.x()), top};
}

void StorePosition(const QString& section, QPoint position) {
  SettingsSection settings(section);
  settings.WriteInteger(QStringLiteral("Left"), position.x());
  settings.WriteInteger(QStringLiteral("Top"), position.y());
}

}  // namespace orvane::ui
