#include "ui/service/service_options.hpp"

#include "core/service/sign_in.hpp"
#include "ui/app/main_window.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/user_settings.hpp"

namespace orvane::ui {
namespace {

const QString kSection = QStringLiteral("Data");
const QString kSettingsUrl = QStringLiteral("SettingsUrl");
const QString kCaFile = QStringLiteral("CaFile");

QString AddressOrDefault(const QString& address) {
  const QString trimmed = address.trimmed();
  return trimmed.isEmpty() ? QString::fromLatin1(kDefaultSettingsUrl) : trimmed;
}

}  // namespace

ServiceOptions ReadServiceOptions() {
  const SettingsSection settings(kSection);
  return {AddressOrDefault(settings.ReadText(kSettingsUrl)), settings.ReadText(kCaFile)};
}

void WriteServiceOptions(const ServiceOptions& options) {
  SettingsSection settings(kSection);
  settings.WriteText(kSettingsUrl, AddressOrDefault(options.settingsUrl));
  settings.WriteText(kCaFile, options.caFile);
}

HttpSettings ServiceHttpSettings(const ProxySettings& proxy, const ServiceOptions& options) {
  HttpSettings settings;
  settings.Proxy = {proxy.server.toStdString(), proxy.port, proxy.user.toStdString(), proxy.password.toStdString()};
  if (!options.caFile.isEmpty()) settings.CaFile = PathFromQString(options.caFile);
  return settings;
}

}  // namespace orvane::ui
