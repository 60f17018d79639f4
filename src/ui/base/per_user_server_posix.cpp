// The single-instance guard's platform calls on every system but Windows.
#ifndef _WIN32
#include <QLatin1Char>

#include "ui/base/per_user_server.hpp"
#include "ui/base/runtime_folder.hpp"

namespace orvane::ui {

QString PerUserServerName(const QString& name) {
  // The shared temporary folder would let another user take the name first.
  const QString folder = PerUserRuntimeFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

// Nobody else can bind a socket in the user's owner-only runtime folder.
bool ServedBySameUser(const QLocalSocket&) { return true; }

}  // namespace orvane::ui
#endif
