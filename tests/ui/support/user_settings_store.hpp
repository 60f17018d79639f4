#pragma once
// The user settings the windows read and write, as a test inspects or clears them.
#include <QSettings>

namespace orvane::ui::test {

inline QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
}

}  // namespace orvane::ui::test
