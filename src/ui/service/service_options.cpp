/*
 * Reads and writes the service options and the per-provider trusted host lists in the settings
 * section "Data", and combines them with the proxy into a request's HTTP settings. A blank or
 * whitespace-only address falls back to kDefaultSettingsUrl both on read and on write, so callers
 * never get an empty address. Each provider's trusted hosts are one value, separated by spaces.
 */
#include "ui/service/service_options.hpp"

#include <QStringList>

#include "core/service/sign_in.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/user_settings.hpp"

namespace orvane::ui {
namespace {

const QString kSection = QStringLiteral("Data");
const QString kSettingsUrl = QStringLiteral("SettingsUrl");
const QString kCaFile = QStringLiteral("CaFile");

// "TrustedHosts_BIGLOBE", "TrustedHosts_nifty": letters only in the name.
QString TrustedHostsValue(std::string_view provider) {
  QString name = QStringLiteral("TrustedHosts_");
  for (const char c : provider) {
    // Keeps ASCII letters only, so "nifty" gives "TrustedHosts_nifty"; a provider with no letters
    // at all uses the bare "TrustedHosts_".
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) name += QLatin1Char(c);
  }
  return name;
}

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
  // An empty CA file leaves CaFile untouched, so the system's certificates alone apply.
  if (!options.caFile.isEmpty()) settings.CaFile = PathFromQString(options.caFile);
  return settings;
}

std::vector<std::string> ReadTrustedHosts(std::string_view provider) {
  std::vector<std::string> hosts;
  const QString stored = SettingsSection(kSection).ReadText(TrustedHostsValue(provider));
  // SkipEmptyParts drops the pieces left by repeated or outer spaces, so a missing or empty value
  // gives no hosts.
  for (const QString& host : stored.split(QLatin1Char(' '), Qt::SkipEmptyParts)) hosts.push_back(host.toStdString());
  return hosts;
}

void WriteTrustedHosts(std::string_view provider, const std::vector<std::string>& hosts) {
  QStringList list;
  for (const std::string& host : hosts) list << QString::fromStdString(host);
  // Joined with single spaces, the form ReadTrustedHosts splits again.
  SettingsSection(kSection).WriteText(TrustedHostsValue(provider), list.join(QLatin1Char(' ')));
}

}  // namespace orvane::ui
