#pragma once
// What the requests to the data service are made with: the proxy of the
// options dialog (in memory only) and two stored settings beside it, the
// address of the service's settings file and an extra CA file to trust (a
// company proxy that inspects HTTPS, or the fake service).
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "core/service/http.hpp"
#include "ui/service/proxy_settings.hpp"

namespace orvane::ui {

struct ServiceOptions {
  QString settingsUrl;  // the service's own address unless the user set another
  QString caFile;       // empty: the system's certificates only
};

// From the section "Data"; a missing or blank address is the service's own.
ServiceOptions ReadServiceOptions();
// A blank address is stored as the service's own.
void WriteServiceOptions(const ServiceOptions& options);

HttpSettings ServiceHttpSettings(const ProxySettings& proxy, const ServiceOptions& options);

// The hosts of another site than the settings file's that the user allowed
// to have the credentials of `provider`, one list per provider.
std::vector<std::string> ReadTrustedHosts(std::string_view provider);
void WriteTrustedHosts(std::string_view provider, const std::vector<std::string>& hosts);

}  // namespace orvane::ui
